// The log lines of the network's failures and how their details fill a text.
#include "net/NetFailure.h"

#include <array>

namespace net {

namespace {
// kKinds counts kNone as well, so the table's first entry, the empty line, belongs to kNone and
// each later entry sits at its kind's value.
constexpr size_t kKinds = static_cast<size_t>(kLastFailureKind) + 1;
// net.htm's line for each kind, in the order of FailureKind.
constexpr std::array<const char*, kKinds> kLogPatterns{
    "",
    "ENet cannot start",
    "UDP port %1 cannot be opened (is another game running on it?)",
    "UDP port %1 cannot be opened for the session list",
    "no UDP socket can be opened",
    "the address %1 is not known",
    "no connection to %1 can be started",
    "no game answers at %1 (waited %2 s)",
    "the game at %1 runs version %2 and this game is version %3; both must run the same version",
    "the session name \"%1\" does not name a map, a mode and a frag limit",
    "the host's game (map %1, mode %2) is not in this game's data",
    "the map name \"%1\" holds \"-\", so the joining machines could not read it",
    "the host refused this game: it runs another version (this is %1)",
    "the host refused this game: the game is full",
    "the host has closed the game",
    "the connection to the host was lost",
    "the host did not admit this machine within %1 s",
};
}  // namespace

// at() throws std::out_of_range for a Kind whose value lies outside 0 through kKinds - 1.
std::string Failure::LogText() const { return FillDetails(kLogPatterns.at(static_cast<size_t>(Kind)), Details); }

std::string FillDetails(std::string_view pattern, const std::vector<std::string>& details) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read, so %10 gives detail 1 followed by "0". A % before anything other
        // than 1 to 9, or at the very end, is kept as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto detail = static_cast<size_t>(next - '1');
            if (detail < details.size()) text += details[detail];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace net
