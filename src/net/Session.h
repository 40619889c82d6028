// What a hosted game tells the machines looking for one: its session name, the game's identity and
// protocol version, and how the session query and its answer are written.
//
//   session name   ModeIndex "-" MapName "-" FragLimit "-" title
//   query          GUID ";" protocol ";"
//   answer         GUID ";" protocol ";" session name ";" max players ";" players ";"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

/// Every session of this game carries this identity; nothing else answers the query.
inline constexpr const char* kApplicationGuid = "{AC330441-9B71-11D2-9AAB-0020781461AC}";
/// The game's UDP port when neither the command line nor config.cfg names one; the session query
/// is answered on the port after it.
inline constexpr uint16_t kDefaultPort = 23460;

/// The protocol version: the game's version, as machines of one version understand each other.
std::string ProtocolVersion();
/// The protocol version as the number a connection is opened with.
uint32_t ProtocolNumber(std::string_view version);

/// Why a connection was ended, sent along with its end.
enum DisconnectReason : uint32_t {
    kReasonNone = 0,
    kReasonLeft = 1,
    kReasonHostClosed = 2,
    kReasonOtherVersion = 3,
    kReasonFull = 4,
};

struct SessionName {
    int16_t ModeIndex = 0;
    std::string MapName;
    int16_t FragLimit = 0;
    std::string Title;
};

/// The session name of a hosted game.
std::string MakeSessionName(const SessionName& session);
/// The fields of a session name: only the first three "-" separate, so a title may hold "-" and a
/// map name may not. Empty when a number does not convert or a "-" is missing.
std::optional<SessionName> ParseSessionName(std::string_view name);

/// A session found by the query.
struct SessionInfo {
    std::string Address;
    std::string Protocol;
    std::string Name;
    int MaxPlayers = 0;
    int Players = 0;
    /// Whether this machine can join it (same protocol version).
    bool Compatible() const { return Protocol == ProtocolVersion(); }
};

std::string MakeSessionQuery();
/// Whether bytes are a query of this game (of any protocol version).
bool IsSessionQuery(std::string_view bytes);
std::string MakeSessionAnswer(const std::string& sessionName, int maxPlayers, int players);
/// The session in an answer; empty when the bytes are no answer of this game.
std::optional<SessionInfo> ParseSessionAnswer(std::string address, std::string_view bytes);

/// One entry per game: the query is sent more than once and a machine answers each, so a game
/// (its address and name) is kept once, in its first place, with its latest answer.
std::vector<SessionInfo> LatestAnswers(const std::vector<SessionInfo>& sessions);

/// The sessions found without the echoes of this machine's own game: a game hosted here answers a
/// query both from 127.0.0.1 and from its address on the network, and is listed once, by the latter.
std::vector<SessionInfo> WithoutLoopbackEchoes(std::vector<SessionInfo> sessions);

/// The line `--sessions` prints for a session: its name, ", Max. ", the maximum number of players,
/// and the players there now; a session of another version says so.
std::string DescribeSession(const SessionInfo& session);

}  // namespace net
