// The game's one connection to the network for the whole run: hosting or joining a session, the
// session list, the queue of received messages, every sender of the game's messages and net.htm.
// The host relays: what a client sends reaches the host, which passes it on to the other clients.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/NetFailure.h"
#include "net/NetMessage.h"
#include "net/Session.h"

namespace platform {
class NetHost;
class SessionResponder;
}  // namespace platform

struct Program;

class clsNet {
public:
    /// NetRole of a machine.
    static constexpr int32_t kRoleNone = 0;
    static constexpr int32_t kRoleClient = 1;
    static constexpr int32_t kRoleHost = 2;
    /// How long a joining machine waits for the host's answer and for its admission.
    static constexpr double kJoinTimeoutMs = 10000.0;
    /// How long the session query waits for answers.
    static constexpr int kQueryWaitMs = 400;

    explicit clsNet(Program& program);
    ~clsNet();
    clsNet(const clsNet&) = delete;
    clsNet& operator=(const clsNet&) = delete;

    // ---- The session ----

    /// The protocols offered (the provider list): sessions on the local network, and at a typed address.
    static std::vector<std::string> Protocols();
    /// Hosts a session on the port: the game's own port and the session query on the next one.
    bool CreateServer(const std::string& name, uint8_t maxPlayers, const net::SessionName& session, uint16_t port);
    /// Joins the session at address:port: asks it for its session (map, mode, frag limit), checks
    /// the version and connects. False with the reason in Failure().
    bool CreateJoin(const std::string& name, const std::string& address, uint16_t port);
    /// The sessions answering on the local network (address empty) or at an address.
    std::vector<net::SessionInfo> ListSessions(const std::string& address, uint16_t port) const;
    /// Ends the session: a client says it is leaving, a host closes the game for its clients.
    void DestroyDirectPlay();
    /// Appends one line to net.htm.
    void WriteLog(const std::string& text) const;
    /// Keeps the reason an attempt to host or join failed for Failure() and writes it to net.htm.
    void Fail(net::Failure failure);

    int32_t NetRole() const { return m_role; }
    bool InSession() const { return m_host != nullptr; }
    /// The session joined or hosted.
    const net::SessionName& Session() const { return m_session; }
    /// Why the last attempt to host or join failed, or why the session ended.
    const net::Failure& Failure() const { return m_failure; }
    /// A client is connected to its host.
    bool Connected() const { return m_connected; }
    /// The host has gone (closed the game or vanished); Failure() says which.
    bool HostGone() const { return m_hostGone; }
    /// The machine was admitted to the game (the host from the start).
    bool Admitted() const { return m_admitted; }
    void SetAdmitted() { m_admitted = true; }
    /// Takes a role without a connection: the rules of receiving can then be run in memory.
    void AssumeRole(int32_t role) { m_role = role; }

    // ---- Receiving ----

    /// Sends and receives what is due and answers the session query; connection events are kept
    /// for TakeDeparted and HostGone.
    void Poll();
    /// Players of clients that left since the last call, with whether they vanished without a word.
    std::vector<std::pair<int, bool>> TakeDeparted();
    /// Number of messages waiting.
    int32_t Messages() const { return static_cast<int32_t>(m_queue.size()); }
    /// Takes the next waiting message as the current one. Its type and payload are then read with
    /// ReadLong and ReadString; a packet that is no message reads as type 0 with the fault in MsgFault.
    void SetMsg();
    int32_t ReadLong() const { return m_current.Type; }
    const std::string& ReadString() const { return m_current.Payload; }
    net::Fault MsgFault() const { return m_currentFault; }
    /// The host: passes the current message on to every client but the one it came from.
    void Relay();
    /// The host: the player the client that sent the current message plays.
    void BindSenderTo(int player);
    /// Whether the machine that sent the current message may speak for this player: at the host,
    /// only the client that plays it; a client hears the host, which has checked it already.
    bool SenderPlays(int player) const;
    /// Whether the machine that sent the current message plays in the game (always, at a client).
    bool SenderJoined() const;
    /// The host: the admission burst goes to the client that asked for it only.
    void ReplyToSender(int32_t type, const std::string& payload = {});
    /// The host: sends to one client only.
    void ReplyTo(uint32_t peer, int32_t type, const std::string& payload = {});
    /// The connection the current message came from.
    uint32_t SenderPeer() const { return m_currentPeer; }
    /// The host: whether the client on this connection has said which player it plays (-58).
    bool PeerJoined(uint32_t peer) const { return m_peerPlayers.contains(peer); }
    /// Writes a line for a dropped message, once per kind of fault.
    void ReportDropped(net::Fault fault, int32_t type);

    // ---- Senders ----

    void SendX_Start(uint8_t idx, int16_t dir);
    void SendX_Stop(uint8_t idx);
    void SendJump_Start(uint8_t idx);
    void SendGameOver();
    void SendSwapInit(uint8_t idx, int16_t point);
    void KLIENTSendSelf();
    void KLIENTSendHelp();
    void SERVERSendOk();
    void SERVERSendPlayer(const std::string& text);
    void SendObjectChange(int16_t obj, int16_t who, int16_t kind, uint8_t list);
    /// attacker 0: no attacker, the victim fell.
    void SendHurt(int16_t victim, int16_t damage, uint8_t attacker);
    void SendState(uint8_t idx);
    void SendWeapon(int16_t idx, int16_t weapon);
    void SendAngle(uint8_t idx, int16_t angle);
    void SendTurn(uint8_t idx, int16_t right);
    void SendY(uint8_t idx);
    void SendX(uint8_t idx);
    /// A chat line as the player says it: the player's name, ": " and the text.
    void SendChat(const std::string& text);
    /// A line of the message list as it stands.
    void SendChatLine(const std::string& line);
    void SendFire(int16_t idx);

    /// The payload of -55 and -58 for player idx.
    std::string PlayerPayload(int idx) const;
    /// The payload of -55 in the admission burst: the player, then its frags and deaths, so that a
    /// machine joining late starts with the same frag table as everyone else.
    std::string ScoredPlayerPayload(int idx) const;
    /// The payloads of -31 and -32 for player idx: its map position.
    std::string XPayload(int idx) const;
    std::string YPayload(int idx) const;

    // ---- Figures ----

    size_t Peers() const;
    uint64_t BytesSent() const;
    uint64_t BytesReceived() const;
    /// The round-trip time to the machine of player idx in ms (0 for the local player).
    uint32_t Ping(int idx) const;

private:
    void Send(int32_t type, const std::string& payload = {});
    void HostEvent(uint32_t peer, int kind, uint32_t data);
    void ClientEvent(int kind, uint32_t data);

    Program& m_program;
    std::unique_ptr<platform::NetHost> m_host;
    std::unique_ptr<platform::SessionResponder> m_responder;
    int32_t m_role = kRoleNone;
    net::SessionName m_session;
    uint8_t m_maxPlayers = 0;
    net::Failure m_failure;
    bool m_connected = false;
    bool m_hostGone = false;
    bool m_admitted = false;

    struct Packet {
        uint32_t Peer = 0;
        std::string Bytes;
    };
    std::deque<Packet> m_queue;
    net::Message m_current;
    net::Fault m_currentFault = net::Fault::kNone;
    uint32_t m_currentPeer = 0;
    // The host: the player each client plays, and the players of clients that left.
    std::map<uint32_t, int> m_peerPlayers;
    std::vector<std::pair<int, bool>> m_departed;
    std::set<net::Fault> m_reportedFaults;
};
