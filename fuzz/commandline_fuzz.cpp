// Fuzzes the command line: the input split at NUL bytes into arguments, parsed and then checked
// against the shipped maps and game modes.
#include <stdexcept>
#include <vector>

#include "FuzzFolder.h"
#include "startup/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string_view rest = fuzz::Bytes(data, size);
    while (!rest.empty()) {
        const size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    try {
        CheckCommandLine(ParseCommandLine(args), fuzz::ShippedGame());
    } catch (const std::invalid_argument&) {
        // A wrong command line is told to the player before start-up.
    }
    return 0;
}
