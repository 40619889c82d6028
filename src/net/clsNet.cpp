// The session, the message queue and the senders.
#include "net/clsNet.h"

#include <chrono>
#include <thread>

#include "core/Convert.h"
#include "engine/Game.h"
#include "platform/Net.h"
#include "startup/Program.h"

namespace {
// A client waits this long between two session queries while it looks for its host.
constexpr auto kQueryRetry = std::chrono::milliseconds(250);
// The goodbyes of a closing session are waited for at most this long. A goodbye goes out only after
// everything still queued is acknowledged, so on a line that loses datagrams it may need a resend
// or two; one that is lost for good leaves the other machine waiting for its connection's time-out
// instead of hearing that the game was closed. Machines that answer end the wait at once.
constexpr int kGoodbyeWaitMs = 1000;
// Messages kept waiting beyond this many are dropped: a flood cannot take the memory.
constexpr size_t kMaxQueued = 4096;

// What a socket that did not open means for hosting or joining.
net::Failure OpenFailure(platform::OpenFault fault, net::FailureKind portTaken, uint16_t port, const std::string& address) {
    // kNoSocket and kNone both end as kNoSocket. portTaken lets the caller tell the game port from
    // the list port, and the address goes only into unknown-address and no-connection failures.
    switch (fault) {
        case platform::OpenFault::kNoLibrary: return {net::FailureKind::kNetworkUnavailable, {}};
        case platform::OpenFault::kPortTaken: return {portTaken, {std::to_string(port)}};
        case platform::OpenFault::kUnknownAddress: return {net::FailureKind::kUnknownAddress, {address}};
        case platform::OpenFault::kNoConnection: return {net::FailureKind::kNoConnection, {address}};
        case platform::OpenFault::kNoSocket:
        case platform::OpenFault::kNone: break;
    }
    return {net::FailureKind::kNoSocket, {}};
}

std::string FaultLine(net::Fault fault, int32_t type) {
    // The line carries the fault's words and the message type; a flood drop is reported with type
    // 0, as no message was decoded.
    return std::string("Zpráva zahozena (") + net::FaultText(fault) + "), typ " + std::to_string(type);
}
}  // namespace

clsNet::clsNet(Program& program) : m_program(program) {}

clsNet::~clsNet() { DestroyDirectPlay(); }

// CreateServer logs the first entry and CreateJoin the last.
std::vector<std::string> clsNet::Protocols() { return {"UDP/IP – místní síť", "UDP/IP – zadaná adresa"}; }

void clsNet::WriteLog(const std::string& text) const { m_program.LogWriter.WriteNetLog(text); }

void clsNet::Fail(net::Failure failure) {
    // DestroyDirectPlay leaves m_failure alone, so a reason recorded while or after a session ends
    // can still be read.
    m_failure = std::move(failure);
    WriteLog("Chyba: " + m_failure.LogText());
}

bool clsNet::CreateServer(const std::string& name, uint8_t maxPlayers, const net::SessionName& session, uint16_t port) {
    // Any earlier session is ended first. If an open below fails, the object stays with no host
    // and no role.
    DestroyDirectPlay();
    WriteLog("Inicializace sítě, Zvolený protokol=" + Protocols().front());
    WriteLog("Vytvářím server: " + name + ",maximum hráčů: " + std::to_string(maxPlayers) + ", " + session.Title);
    platform::OpenFault fault = platform::OpenFault::kNone;
    auto host = platform::NetHost::Listen(port, fault);
    if (!host) {
        Fail(OpenFailure(fault, net::FailureKind::kPortTaken, port, {}));
        return false;
    }
    // The session query is answered one port above the game port, where ListSessions sends it: a
    // game port of 23460 takes queries on 23461.
    const auto listPort = static_cast<uint16_t>(port + 1);
    auto responder = platform::SessionResponder::Open(listPort, fault);
    if (!responder) {
        Fail(OpenFailure(fault, net::FailureKind::kListPortTaken, listPort, {}));
        return false;
    }
    // Members are set only once both sockets have opened. When the second open fails, the first
    // socket stays in the local and is never stored.
    m_host = std::move(host);
    m_responder = std::move(responder);
    m_role = kRoleHost;
    m_maxPlayers = maxPlayers;
    m_session = session;
    // The host counts as admitted from the start; a client keeps the false that DestroyDirectPlay
    // set.
    m_admitted = true;
    return true;
}

bool clsNet::CreateJoin(const std::string& name, const std::string& address, uint16_t port) {
    DestroyDirectPlay();
    WriteLog("Inicializace sítě, Zvolený protokol=" + Protocols().back());
    WriteLog("Vytvářím klienta: " + name);
    // The host's session says which map, mode and frag limit the game has; it is asked until it
    // answers or the time for joining has run out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(kJoinTimeoutMs));
    std::optional<net::SessionInfo> found;
    // Each round queries the host, passing kQueryWaitMs to QuerySessions, then sleeps kQueryRetry.
    // When several sessions answer, the last in the list is taken.
    while (!found && std::chrono::steady_clock::now() < until) {
        for (const net::SessionInfo& session : ListSessions(address, port)) found = session;
        if (!found) std::this_thread::sleep_for(kQueryRetry);
    }
    if (!found) {
        Fail({net::FailureKind::kNoAnswer,
              {address + ":" + std::to_string(port), std::to_string(static_cast<int>(kJoinTimeoutMs / 1000))}});
        return false;
    }
    // The version is checked from the answer before any connection, so a mismatch gives
    // kOtherVersion with both version texts.
    if (!found->Compatible()) {
        Fail({net::FailureKind::kOtherVersion, {address, found->Protocol, net::ProtocolVersion()}});
        return false;
    }
    const auto session = net::ParseSessionName(found->Name);
    if (!session) {
        Fail({net::FailureKind::kBadSessionName, {found->Name}});
        return false;
    }
    platform::OpenFault fault = platform::OpenFault::kNone;
    // The protocol number travels as the connection's data; HostEvent compares it with its own.
    auto host = platform::NetHost::Connect(address, port, net::ProtocolNumber(net::ProtocolVersion()), fault);
    if (!host) {
        Fail(OpenFailure(fault, net::FailureKind::kPortTaken, port, address));
        return false;
    }
    m_host = std::move(host);
    // m_connected stays false until Poll delivers the Connected event.
    m_role = kRoleClient;
    m_session = *session;
    WriteLog("Připojuji se k " + address + ":" + std::to_string(port) + ", hra " + found->Name);
    return true;
}

std::vector<net::SessionInfo> clsNet::ListSessions(const std::string& address, uint16_t port) const {
    std::vector<net::SessionInfo> sessions;
    const auto replies =
        platform::QuerySessions(address, static_cast<uint16_t>(port + 1), net::MakeSessionQuery(), kQueryWaitMs);
    for (const platform::SessionReply& reply : replies) {
        if (auto info = net::ParseSessionAnswer(reply.From, reply.Bytes)) sessions.push_back(*info);
    }
    // Duplicates are merged first, so each game is kept once before its loopback echo is matched
    // against its network answer.
    return net::WithoutLoopbackEchoes(net::LatestAnswers(sessions));
}

void clsNet::DestroyDirectPlay() {
    if (m_host) {
        // The reason tells the other side whether the host closed the game or a client left.
        // HostEvent treats any reason other than kReasonLeft as a leave without goodbye.
        const auto reason = m_role == kRoleHost ? net::kReasonHostClosed : net::kReasonLeft;
        m_host->DisconnectAll(reason, kGoodbyeWaitMs);
        WriteLog(m_role == kRoleHost ? "Server ukončen" : "Odpojeno od serveru");
    }
    // Everything of the session is cleared, the queue and the peer bindings included; m_failure
    // and the set of reported faults are kept.
    m_host.reset();
    m_responder.reset();
    m_role = kRoleNone;
    m_connected = false;
    m_hostGone = false;
    m_admitted = false;
    m_queue.clear();
    m_peerPlayers.clear();
    m_departed.clear();
}

void clsNet::Poll() {
    if (!m_host) return;
    if (m_responder) {
        // Only a host has a responder. Each answer carries the current session name, the maximum
        // and Players.UpperBound().
        m_responder->Answer([this](const std::string& query) -> std::optional<std::string> {
            if (!net::IsSessionQuery(query)) return std::nullopt;
            const int players = m_program.Players.UpperBound();
            return net::MakeSessionAnswer(net::MakeSessionName(m_session), m_maxPlayers, players);
        });
    }
    for (platform::NetEvent& event : m_host->Service()) {
        if (event.Kind == platform::NetEvent::Type::Received) {
            // Beyond kMaxQueued waiting packets, new ones are dropped and logged through
            // ReportDropped.
            if (m_queue.size() >= kMaxQueued) {
                ReportDropped(net::Fault::kFlood, 0);
                continue;
            }
            m_queue.push_back({event.Peer, std::move(event.Bytes)});
            continue;
        }
        // Connected gives kind 1; any other event kind that is not Received is handled as a
        // disconnect.
        const int kind = event.Kind == platform::NetEvent::Type::Connected ? 1 : 0;
        if (m_role == kRoleHost) {
            HostEvent(event.Peer, kind, event.Data);
        } else {
            ClientEvent(kind, event.Data);
        }
    }
}

void clsNet::HostEvent(uint32_t peer, int kind, uint32_t data) {
    const std::string who = m_host->PeerAddress(peer);
    if (kind == 1) {
        // data is the number the client connected with. Another version is disconnected with
        // kReasonOtherVersion, which ClientEvent turns into kRefusedOtherVersion.
        if (data != net::ProtocolNumber(net::ProtocolVersion())) {
            WriteLog("Odmítnut klient " + who + ": jiná verze hry (tato je " + net::ProtocolVersion() + ")");
            m_host->Disconnect(peer, net::kReasonOtherVersion);
            return;
        }
        // Example: with m_maxPlayers 4 the peer is refused once ConnectedPeers() answers 4, as 4 +
        // 1 > 4; at 3 it is let in.
        if (m_host->ConnectedPeers() + 1 > m_maxPlayers) {
            WriteLog("Odmítnut klient " + who + ": hra je plná");
            m_host->Disconnect(peer, net::kReasonFull);
            return;
        }
        WriteLog("Připojen klient " + who);
        return;
    }
    WriteLog("Odpojen klient " + who + (data == net::kReasonLeft ? "" : " (bez rozloučení)"));
    // Only a peer that BindSenderTo bound to a player leaves a departure. Its flag is true when
    // the peer went without saying goodbye.
    const auto bound = m_peerPlayers.find(peer);
    if (bound == m_peerPlayers.end()) return;
    m_departed.emplace_back(bound->second, data != net::kReasonLeft);
    m_peerPlayers.erase(bound);
}

void clsNet::ClientEvent(int kind, uint32_t data) {
    if (kind == 1) {
        m_connected = true;
        WriteLog("Spojení se serverem navázáno");
        return;
    }
    m_hostGone = true;
    m_connected = false;
    // Reason 0 and any reason not listed become kConnectionLost.
    switch (data) {
        case net::kReasonOtherVersion:
            m_failure = {net::FailureKind::kRefusedOtherVersion, {net::ProtocolVersion()}};
            break;
        case net::kReasonFull: m_failure = {net::FailureKind::kRefusedFull, {}}; break;
        case net::kReasonHostClosed: m_failure = {net::FailureKind::kHostClosed, {}}; break;
        default: m_failure = {net::FailureKind::kConnectionLost, {}}; break;
    }
    WriteLog("Spojení se serverem ukončeno: " + m_failure.LogText());
}

// Hands over the departures and empties the list, so each one is taken once.
std::vector<std::pair<int, bool>> clsNet::TakeDeparted() { return std::exchange(m_departed, {}); }

void clsNet::SetMsg() {
    // m_current is reset first. With an empty queue it stays Type 0 with m_currentFault kNone; for
    // a packet Decode refuses, m_currentFault holds the reason.
    m_current = {};
    m_currentFault = net::Fault::kNone;
    if (m_queue.empty()) return;
    Packet packet = std::move(m_queue.front());
    m_queue.pop_front();
    // The sender is kept even when decoding fails, so the peer of a dropped message is still
    // known.
    m_currentPeer = packet.Peer;
    if (auto message = net::Decode(packet.Bytes, m_currentFault)) m_current = std::move(*message);
}

void clsNet::ReportDropped(net::Fault fault, int32_t type) {
    // insert answers false for a kind already in the set, so each kind is logged once, with the
    // type of its first drop.
    if (!m_reportedFaults.insert(fault).second) return;
    WriteLog(FaultLine(fault, type));
}

void clsNet::Relay() {
    if (m_role != kRoleHost || !m_host) return;
    // Sends the message taken by SetMsg on again, re-encoded, on the channel its type asks for; a
    // client never relays.
    const auto channel = net::IsPosition(m_current.Type) ? platform::NetChannel::kPositions : platform::NetChannel::kReliable;
    m_host->Broadcast(channel, net::Encode(m_current.Type, m_current.Payload), m_currentPeer);
}

void clsNet::BindSenderTo(int player) {
    // The binding lets SenderPlays, SenderJoined, Ping and HostEvent map a peer to its player; on
    // a client nothing is stored.
    if (m_role == kRoleHost) m_peerPlayers[m_currentPeer] = player;
}

bool clsNet::SenderPlays(int player) const {
    // A client's one peer is the host, so anything it receives passes. On the host a peer passes
    // only for the player it was bound to, so a message naming another player's index fails.
    if (m_role != kRoleHost) return true;
    const auto bound = m_peerPlayers.find(m_currentPeer);
    return bound != m_peerPlayers.end() && bound->second == player;
}

bool clsNet::SenderJoined() const { return m_role != kRoleHost || m_peerPlayers.contains(m_currentPeer); }

void clsNet::ReplyToSender(int32_t type, const std::string& payload) { ReplyTo(m_currentPeer, type, payload); }

// Only the host addresses one peer; on a client this does nothing.
void clsNet::ReplyTo(uint32_t peer, int32_t type, const std::string& payload) {
    if (m_role != kRoleHost || !m_host) return;
    const auto channel = net::IsPosition(type) ? platform::NetChannel::kPositions : platform::NetChannel::kReliable;
    m_host->Send(peer, channel, net::Encode(type, payload));
}

void clsNet::Send(int32_t type, const std::string& payload) {
    if (!m_host) return;
    const auto channel = net::IsPosition(type) ? platform::NetChannel::kPositions : platform::NetChannel::kReliable;
    // A client has the host as its one peer; the host sends to every client.
    m_host->Broadcast(channel, net::Encode(type, payload));
}

// ---- Senders ----

void clsNet::SendX_Start(uint8_t idx, int16_t dir) { Send(net::kWalkStart, net::PayloadBuilder().Whole(idx).Whole(dir).Str()); }

void clsNet::SendX_Stop(uint8_t idx) { Send(net::kWalkStop, net::PayloadBuilder().Whole(idx).Str()); }

void clsNet::SendJump_Start(uint8_t idx) { Send(net::kJumpStart, net::PayloadBuilder().Whole(idx).Str()); }

void clsNet::SendGameOver() { Send(net::kGameOver, net::kGameOverText); }

void clsNet::SendSwapInit(uint8_t idx, int16_t point) {
    Send(net::kSwapInit, net::PayloadBuilder().Whole(idx).Whole(point).Str());
}

std::string clsNet::PlayerPayload(int idx) const {
    const clsPlayer& p = m_program.Players.At(idx);
    constexpr double kColourScale = 100.0;
    // Six fields: player, skin, name, and the three colour components times 100 as whole numbers,
    // so R 0.5 goes out as 50.
    return net::PayloadBuilder()
        .Whole(p.Player)
        .Text(p.Skin())
        .Text(p.sName)
        .Whole(static_cast<int64_t>(Int(p.R * kColourScale)))
        .Whole(static_cast<int64_t>(Int(p.G * kColourScale)))
        .Whole(static_cast<int64_t>(Int(p.b * kColourScale)))
        .Str();
}

std::string clsNet::ScoredPlayerPayload(int idx) const {
    const clsPlayer& p = m_program.Players.At(idx);
    // Frags and deaths come after the six fields of PlayerPayload, so a reader that stops when
    // HasField() is false still understands the start.
    return PlayerPayload(idx) + net::PayloadBuilder().Whole(p.Frags()).Whole(p.Deaths).Str();
}

void clsNet::KLIENTSendSelf() { Send(net::kClientSelf, PlayerPayload(m_program.LocalPlayer)); }

void clsNet::KLIENTSendHelp() { Send(net::kClientHelp); }

void clsNet::SERVERSendOk() { Send(net::kServerOk); }

void clsNet::SERVERSendPlayer(const std::string& text) { Send(net::kServerPlayer, text); }

void clsNet::SendObjectChange(int16_t obj, int16_t who, int16_t kind, uint8_t list) {
    Send(net::kObjectChange, net::PayloadBuilder().Whole(obj).Whole(who).Whole(kind).Whole(list).Str());
}

void clsNet::SendHurt(int16_t victim, int16_t damage, uint8_t attacker) {
    Send(net::kHurt, net::PayloadBuilder().Whole(victim).Whole(damage).Whole(attacker).Str());
}

void clsNet::SendState(uint8_t idx) {
    Send(net::kState, net::PayloadBuilder().Whole(idx).Whole(m_program.Players.At(idx).State).Str());
}

void clsNet::SendWeapon(int16_t idx, int16_t weapon) {
    Send(net::kWeapon, net::PayloadBuilder().Whole(idx).Whole(weapon).Str());
}

void clsNet::SendAngle(uint8_t idx, int16_t angle) { Send(net::kAngle, net::PayloadBuilder().Whole(idx).Whole(angle).Str()); }

void clsNet::SendTurn(uint8_t idx, int16_t right) { Send(net::kTurn, net::PayloadBuilder().Whole(idx).Whole(right).Str()); }

std::string clsNet::YPayload(int idx) const {
    // Positions go out relative to the map offset, for example Y 130 with MapOffsetY 30 sends 100.
    // Without a game the offset is 0.
    const double offset = m_program.CurrentGame ? m_program.CurrentGame->world.MapOffsetY : 0;
    return net::PayloadBuilder().Whole(idx).Real(m_program.Players.At(idx).Y - offset).Str();
}

std::string clsNet::XPayload(int idx) const {
    const double offset = m_program.CurrentGame ? m_program.CurrentGame->world.MapOffsetX : 0;
    return net::PayloadBuilder().Whole(idx).Real(m_program.Players.At(idx).X() - offset).Str();
}

void clsNet::SendY(uint8_t idx) { Send(net::kPositionY, YPayload(idx)); }

void clsNet::SendX(uint8_t idx) { Send(net::kPositionX, XPayload(idx)); }

// The line carries the sender's name before the text, as a chat message is one line without
// fields.
void clsNet::SendChat(const std::string& text) { SendChatLine(m_program.PlayerName + ": " + text); }

void clsNet::SendChatLine(const std::string& line) { Send(net::kChat, line); }

void clsNet::SendFire(int16_t idx) { Send(net::kFire, net::PayloadBuilder().Whole(idx).Str()); }

// ---- Figures ----

size_t clsNet::Peers() const { return m_host ? m_host->ConnectedPeers() : 0; }

uint64_t clsNet::BytesSent() const { return m_host ? m_host->BytesSent() : 0; }

uint64_t clsNet::BytesReceived() const { return m_host ? m_host->BytesReceived() : 0; }

uint32_t clsNet::Ping(int idx) const {
    // The local player answers 0, as do a missing host and, on the host, a player with no bound
    // peer.
    if (!m_host || idx == m_program.LocalPlayer) return 0;
    // A client answers its round trip to peer 0 for every remote player.
    if (m_role == kRoleClient) return m_host->RoundTrip(0);
    for (const auto& [peer, player] : m_peerPlayers) {
        if (player == idx) return m_host->RoundTrip(peer);
    }
    return 0;
}
