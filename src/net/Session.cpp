// Session names, the session query and its answer.
#include "net/Session.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Version.h"
#include "net/NetMessage.h"

namespace net {

std::string ProtocolVersion() { return version::kVersion; }

uint32_t ProtocolNumber(std::string_view version) {
    // FNV-1a: any change of the version text gives another number.
    constexpr uint32_t kOffset = 2166136261u;
    constexpr uint32_t kPrime = 16777619u;
    // An empty version text leaves hash at kOffset, 2166136261. Each byte is folded in by XOR and
    // then multiplied, wrapping modulo 2^32.
    uint32_t hash = kOffset;
    for (char c : version) {
        hash ^= static_cast<uint8_t>(c);
        hash *= kPrime;
    }
    // 0 is what a connection without data carries.
    return hash == 0 ? 1 : hash;
}

// Example: ModeIndex 1, map "arena", frag limit 20 and title "Hra - host" give "1-arena-20-Hra -
// host". A "-" in the map name would shift the fields ParseSessionName finds.
std::string MakeSessionName(const SessionName& session) {
    return std::to_string(session.ModeIndex) + "-" + session.MapName + "-" + std::to_string(session.FragLimit) + "-" +
           session.Title;
}

std::optional<SessionName> ParseSessionName(std::string_view name) {
    // Traced on "1-arena-20-Hra - host": p1 = 1, p2 = 7, p3 = 10, so the mode is "1", the map
    // "arena", the limit "20" and the title "Hra - host" with its dash.
    const auto p1 = name.find('-');
    if (p1 == std::string_view::npos) return std::nullopt;
    const auto p2 = name.find('-', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    const auto p3 = name.find('-', p2 + 1);
    if (p3 == std::string_view::npos) return std::nullopt;
    SessionName session;
    try {
        session.ModeIndex = CInt(name.substr(0, p1));
        session.FragLimit = CInt(name.substr(p2 + 1, p3 - p2 - 1));
    } catch (const GameError&) {
        return std::nullopt;
    }
    session.MapName = std::string(name.substr(p1 + 1, p2 - p1 - 1));
    session.Title = std::string(name.substr(p3 + 1));
    return session;
}

std::string MakeSessionQuery() { return PayloadBuilder().Text(kApplicationGuid).Text(ProtocolVersion()).Str(); }

bool IsSessionQuery(std::string_view bytes) {
    std::string rest(bytes);
    // A packet without any ";" holds no whole field and is refused before the compare. Only the
    // first field must be the identity, so a query of any version is answered, and the querying
    // machine judges the version.
    return rest.find(';') != std::string::npos && GetNr(rest) == kApplicationGuid;
}

std::string MakeSessionAnswer(const std::string& sessionName, int maxPlayers, int players) {
    return PayloadBuilder()
        .Text(kApplicationGuid)
        .Text(ProtocolVersion())
        .Text(sessionName)
        .Whole(maxPlayers)
        .Whole(players)
        .Str();
}

std::optional<SessionInfo> ParseSessionAnswer(std::string address, std::string_view bytes) {
    // Anything above the payload limit is no answer; the readers below check the rest field by
    // field.
    if (bytes.size() > kMaxPayload) return std::nullopt;
    FieldReader reader{std::string(bytes)};
    // Name() caps the identity and the version at kMaxNameBytes each. A fault there is only acted
    // on at the Ok() check at the end.
    if (reader.Name() != kApplicationGuid) return std::nullopt;
    SessionInfo info;
    info.Address = std::move(address);
    info.Protocol = reader.Name();
    std::string rest(bytes);
    // The session name may be longer than a player's name: it is read with the tokenizer itself.
    GetNr(rest);
    GetNr(rest);
    // Without a third ";" there is no session name, and the tokenizer would answer an empty one.
    if (rest.find(';') == std::string::npos) return std::nullopt;
    info.Name = GetNr(rest);
    FieldReader numbers{rest};
    // Both counts must fit a byte; a maximum of 300 faults the reader and drops the answer.
    info.MaxPlayers = numbers.Byte();
    info.Players = numbers.Byte();
    if (!reader.Ok() || !numbers.Ok()) return std::nullopt;
    return info;
}

std::vector<SessionInfo> LatestAnswers(const std::vector<SessionInfo>& sessions) {
    std::vector<SessionInfo> kept;
    for (const SessionInfo& session : sessions) {
        // Example: answers A with 2 players, then B, then A again with 3 players (same address and
        // name) leave A with 3 players, followed by B.
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const SessionInfo& k) {
            return k.Address == session.Address && k.Name == session.Name;
        });
        if (same == kept.end()) {
            kept.push_back(session);
        } else {
            *same = session;
        }
    }
    return kept;
}

std::vector<SessionInfo> WithoutLoopbackEchoes(std::vector<SessionInfo> sessions) {
    const auto loopback = [](const SessionInfo& s) { return s.Address.rfind("127.", 0) == 0; };
    const auto same = [](const SessionInfo& a, const SessionInfo& b) {
        return a.Protocol == b.Protocol && a.Name == b.Name && a.MaxPlayers == b.MaxPlayers && a.Players == b.Players;
    };
    // Only this machine answers from a loopback address; another machine's game is never dropped.
    std::vector<SessionInfo> kept;
    for (const SessionInfo& session : sessions) {
        const bool echo = loopback(session) && std::any_of(sessions.begin(), sessions.end(), [&](const SessionInfo& other) {
                              return !loopback(other) && same(session, other);
                          });
        if (!echo) kept.push_back(session);
    }
    return kept;
}

std::string DescribeSession(const SessionInfo& session) {
    std::string line = session.Name + ", Max. " + std::to_string(session.MaxPlayers) + " (" +
                       std::to_string(session.Players) + " players, " + session.Address + ")";
    // A session of another version gets " - version X, this game is Y" added, so the player sees
    // why it cannot be joined.
    if (!session.Compatible()) line += " - version " + session.Protocol + ", this game is " + ProtocolVersion();
    return line;
}

}  // namespace net
