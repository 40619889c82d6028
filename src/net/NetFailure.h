// Why hosting, joining or a network game failed: a kind and its details (a port, an address, a
// version ...), so that the windows can say it in the player's language while net.htm keeps its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net {

/// The details a kind carries are named in brackets, in the order they fill %1, %2, %3.
enum class FailureKind : int16_t {
    kNone,
    kNetworkUnavailable,  // the network library did not start
    kPortTaken,           // [port] the game's port is in use
    kListPortTaken,       // [port] the port of the session list is in use
    kNoSocket,            // no UDP socket could be opened
    kUnknownAddress,      // [address]
    kNoConnection,        // [address] no connection could be started
    kNoAnswer,            // [address:port, seconds] no game answered the session query
    kOtherVersion,        // [address, its version, this version] the session found runs another version
    kBadSessionName,      // [session name] it names no map, mode and frag limit
    kGameNotHere,         // [map, mode] the host's map or mode is missing here
    kMapNameWithDash,     // [map] a hosted map whose name the joining machines could not read
    kRefusedOtherVersion, // [this version] the host refused the connection: another version
    kRefusedFull,         // the host refused the connection: the game is full
    kHostClosed,          // the host closed the game
    kConnectionLost,      // the connection to the host was lost
    kNotAdmitted,         // [seconds] the host did not admit this machine in time
};
/// The last kind: the language files have one text for each kind from kNetworkUnavailable on.
inline constexpr FailureKind kLastFailureKind = FailureKind::kNotAdmitted;

struct Failure {
    FailureKind Kind = FailureKind::kNone;
    std::vector<std::string> Details;

    bool Failed() const { return Kind != FailureKind::kNone; }
    /// The line net.htm keeps for it (in English, as the log always had it).
    std::string LogText() const;
};

/// The pattern with %1 ... %9 replaced by the details (a missing detail by nothing).
std::string FillDetails(std::string_view pattern, const std::vector<std::string>& details);

}  // namespace net
