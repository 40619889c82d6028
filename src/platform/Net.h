// The network stand-in: one ENet host per machine (the game's host listens, a joining machine
// connects to it) and the UDP session query that finds hosted games. Nothing above platform/ sees
// ENet; a message is a byte string, a peer a small number.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What happened on the network since the last look.
struct NetEvent {
    enum class Type { Connected, Disconnected, Received };
    Type Kind = Type::Received;
    /// The peer's number on this host (0 .. peers - 1).
    uint32_t Peer = 0;
    /// Connected: the number the peer connected with; Disconnected: the number it left with
    /// (0 when it vanished without a word).
    uint32_t Data = 0;
    std::string Bytes;
};

/// The two ways a message travels.
enum class NetChannel : uint8_t {
    /// Reliable and ordered: everything that changes the game once.
    kReliable = 0,
    /// Unreliable and sequenced: the periodic positions, where only the newest counts.
    kPositions = 1,
};

/// Why a socket of the game could not be opened.
enum class OpenFault {
    kNone,
    kNoLibrary,       // the network library did not start
    kPortTaken,       // the port is in use (another game runs on it)
    kNoSocket,        // no UDP socket could be opened
    kUnknownAddress,  // the address does not resolve
    kNoConnection,    // no connection to the address could be started
};

/// One ENet host: a listening game host or a joining client with its one connection.
class NetHost {
public:
    /// Peers a host accepts: a full game of sixteen players.
    static constexpr size_t kMaxPeers = 16;
    /// Every message is short; a packet above this is not put together at all.
    static constexpr size_t kMaxPacket = 4096;
    /// Data a peer may keep waiting on this host before its connection is dropped.
    static constexpr size_t kMaxWaitingData = 256 * 1024;

    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    /// A host listening on the UDP port of all interfaces; empty with the reason in fault.
    static std::unique_ptr<NetHost> Listen(uint16_t port, OpenFault& fault);
    /// A client connecting to address:port, announcing data (the protocol); the connection is
    /// made while Service runs. Empty with the reason in fault (an address that does not resolve).
    static std::unique_ptr<NetHost> Connect(const std::string& address, uint16_t port, uint32_t data,
                                            OpenFault& fault);

    /// Sends and receives what is due, without waiting; answers what happened.
    std::vector<NetEvent> Service();
    /// Sends a message to one peer.
    void Send(uint32_t peer, NetChannel channel, const std::string& bytes);
    /// Sends a message to every connected peer but except (none when except is empty).
    void Broadcast(NetChannel channel, const std::string& bytes, std::optional<uint32_t> except = std::nullopt);
    /// Pushes out what is queued at once.
    void Flush();
    /// Ends one connection politely, telling the peer why.
    void Disconnect(uint32_t peer, uint32_t reason);
    /// Ends every connection politely and waits up to waitMs for the goodbyes to be sent.
    void DisconnectAll(uint32_t reason, int waitMs);

    /// Peers that are connected now.
    size_t ConnectedPeers() const;
    /// The peer's mean round-trip time in ms (0 for a peer that is not connected).
    uint32_t RoundTrip(uint32_t peer) const;
    /// The peer's address as text ("127.0.0.1:23460").
    std::string PeerAddress(uint32_t peer) const;
    /// Bytes sent and received by this host so far (UDP payloads).
    uint64_t BytesSent() const;
    uint64_t BytesReceived() const;

private:
    struct Impl;
    explicit NetHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

/// The UDP socket on which a host answers session queries.
class SessionResponder {
public:
    ~SessionResponder();
    SessionResponder(const SessionResponder&) = delete;
    SessionResponder& operator=(const SessionResponder&) = delete;

    /// Bound to the UDP port on all interfaces; empty with the reason in fault.
    static std::unique_ptr<SessionResponder> Open(uint16_t port, OpenFault& fault);
    /// Each waiting query with the bytes to send back (answer returns nullopt to stay silent).
    template <typename Answerer>
    void Answer(Answerer&& answer) {
        std::string query;
        while (Receive(query)) {
            if (auto reply = answer(query)) Reply(*reply);
        }
    }

private:
    explicit SessionResponder(int socket) : m_socket(socket) {}
    bool Receive(std::string& query);
    void Reply(const std::string& bytes);
    int m_socket;
    // The sender of the last query received.
    std::vector<uint8_t> m_lastSender;
};

/// One answer to a session query.
struct SessionReply {
    std::string From;  // the answering machine's address
    std::string Bytes;
};

/// Sends the query to the port of address (or, when address is empty, to the broadcast address of
/// every IPv4 interface), again every 100 ms, and collects the answers that arrive within waitMs;
/// a machine answers each query it hears.
std::vector<SessionReply> QuerySessions(const std::string& address, uint16_t port, const std::string& query,
                                        int waitMs);

}  // namespace platform
