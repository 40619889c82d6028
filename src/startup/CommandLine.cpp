// Parsing of the command line options.
#include "startup/CommandLine.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace {

template <typename T>
T ParseWhole(const std::string& option, const std::string& value, T min, T max) {
    T result{};
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (ec != std::errc() || end != value.data() + value.size() || result < min || result > max) {
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + value + "\"");
    }
    return result;
}

constexpr int kMaxBots = 15;
constexpr int kMaxFragLimit = 32767;

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--headless") {
            line.Headless = true;
        } else if (option == "--windowed") {
            line.Windowed = true;
        } else if (option == "--fixed-step") {
            line.FixedStep = true;
        } else if (option == "--help" || option == "-h") {
            line.Help = true;
        } else if (option == "--seed") {
            line.Seed = ParseWhole<uint64_t>(option, value(), 0, std::numeric_limits<uint64_t>::max());
        } else if (option == "--frames") {
            line.Frames = ParseWhole<int64_t>(option, value(), 0, std::numeric_limits<int64_t>::max());
        } else if (option == "--map") {
            line.Map = value();
        } else if (option == "--bots") {
            line.Bots = ParseWhole<int>(option, value(), 0, kMaxBots);
        } else if (option == "--level") {
            line.Level = value();
        } else if (option == "--mode") {
            line.Mode = value();
        } else if (option == "--frag-limit") {
            line.FragLimit = ParseWhole<int>(option, value(), 1, kMaxFragLimit);
        } else if (option == "--dump-state") {
            line.DumpState = value();
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\" (see --help)");
        }
    }
    if (!line.Map && (line.Bots || line.Level || line.Mode || line.FragLimit)) {
        throw std::invalid_argument("--bots, --level, --mode and --frag-limit go with --map");
    }
    return line;
}

std::string CommandLineHelp() {
    return "Usage: korvel [options]\n"
           "With no option the game starts full screen with the main menu.\n"
           "\n"
           "  --headless           no window and no sound card (dummy drivers, software renderer)\n"
           "  --windowed           a window of the configured size instead of full screen\n"
           "  --fixed-step         each pass of the game loop is one logic tick (10 ms of play)\n"
           "  --seed N             seed of the random generator (repeatable runs)\n"
           "  --frames N           end a running game after N passes of its loop, then exit;\n"
           "                       with no game, exit after N passes of the menu (0: after start-up)\n"
           "  --map NAME           start a single-player game on this map at once\n"
           "  --bots N             with --map: number of computer players (0-15)\n"
           "  --level NAME         with --map: bot level (trotlik, american, blbec, prumer, chytrak, smrtak)\n"
           "  --mode NAME          with --map: game mode (a file in skripta/modes)\n"
           "  --frag-limit N       with --map: frags that win the game\n"
           "  --dump-state FILE    at exit, write the state of the last game as JSON\n"
           "  --help               this text\n";
}
