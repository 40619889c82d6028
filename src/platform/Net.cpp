// The network stand-in on ENet, and the session query over a plain UDP socket.
#include "platform/Net.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace platform {

namespace {
// One channel per NetChannel value; Send uses the enum value directly as the ENet channel number.
constexpr size_t kChannels = 2;
// Whatever a peer may announce: a client has its one connection to the host.
constexpr size_t kClientPeers = 1;
// The largest datagram read at once; recvfrom cuts a longer one to this size.
constexpr size_t kMaxQueryBytes = 1024;
// The session query is sent again this often while its answers are awaited: a query or an answer
// lost on the way, or a host busy for a moment, still leaves the game in the list.
constexpr int kQueryRepeatMs = 100;

// ENet keeps no state of its own on Linux; initialising it again for every host is harmless.
bool StartEnet() { return enet_initialize() == 0; }

// Formats an address as "ip:port"; if ENet cannot render the host the text is just ":port".
std::string AddressText(const ENetAddress& address) {
    char host[64] = {};
    enet_address_get_host_ip(&address, host, sizeof host);
    return std::string(host) + ":" + std::to_string(address.port);
}

// Listen and Connect both apply this, so both ends use a CRC32 checksum and refuse packets and
// queued data above the NetHost limits.
void Limit(ENetHost* host) {
    host->checksum = enet_crc32;
    host->maximumPacketSize = NetHost::kMaxPacket;
    host->maximumWaitingData = NetHost::kMaxWaitingData;
}
}  // namespace

// Owns the ENet host and destroys it together with the NetHost.
struct NetHost::Impl {
    ENetHost* host = nullptr;
    ~Impl() {
        if (host) enet_host_destroy(host);
    }
    // Peers not yet fully gone: connecting, connected, or saying goodbye.
    size_t ActivePeers() const {
        size_t count = 0;
        // Unlike PeerAt, this counts peers that are still connecting or leaving, which is what
        // DisconnectAll waits on.
        for (size_t i = 0; i < host->peerCount; ++i) count += host->peers[i].state != ENET_PEER_STATE_DISCONNECTED ? 1 : 0;
        return count;
    }
    // Peer numbers are indices into ENet's peer array; anything out of range or not fully
    // connected gives nullptr, so Send, Disconnect and RoundTrip skip it quietly.
    ENetPeer* PeerAt(uint32_t peer) const {
        if (peer >= host->peerCount) return nullptr;
        ENetPeer* p = &host->peers[peer];
        return p->state == ENET_PEER_STATE_CONNECTED ? p : nullptr;
    }
};

NetHost::NetHost(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

NetHost::~NetHost() = default;

std::unique_ptr<NetHost> NetHost::Listen(uint16_t port, OpenFault& fault) {
    if (!StartEnet()) {
        fault = OpenFault::kNoLibrary;
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    auto impl = std::make_unique<Impl>();
    // Binds to every interface with room for kMaxPeers and no bandwidth limits (the two zeros); a
    // null host here is reported as the port being taken.
    impl->host = enet_host_create(&address, kMaxPeers, kChannels, 0, 0);
    if (!impl->host) {
        fault = OpenFault::kPortTaken;
        return nullptr;
    }
    Limit(impl->host);
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

std::unique_ptr<NetHost> NetHost::Connect(const std::string& address, uint16_t port, uint32_t data,
                                          OpenFault& fault) {
    if (!StartEnet()) {
        fault = OpenFault::kNoLibrary;
        return nullptr;
    }
    ENetAddress target{};
    if (enet_address_set_host(&target, address.c_str()) != 0) {
        fault = OpenFault::kUnknownAddress;
        return nullptr;
    }
    target.port = port;
    auto impl = std::make_unique<Impl>();
    // A client host with no bound address, so the system picks its local port, and one peer slot.
    impl->host = enet_host_create(nullptr, kClientPeers, kChannels, 0, 0);
    if (!impl->host) {
        fault = OpenFault::kNoSocket;
        return nullptr;
    }
    Limit(impl->host);
    // This only queues the connection attempt; success or failure arrives later from Service as
    // Connected or Disconnected. data travels with the request to the host's connect event. On
    // failure, impl destroys the host.
    if (!enet_host_connect(impl->host, &target, kChannels, data)) {
        fault = OpenFault::kNoConnection;
        return nullptr;
    }
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

std::vector<NetEvent> NetHost::Service() {
    std::vector<NetEvent> events;
    ENetEvent event;
    // A zero timeout drains everything pending without waiting.
    while (enet_host_service(m_impl->host, &event, 0) > 0) {
        NetEvent out;
        // The peer's position in the host's array, the same number Send and PeerAt take.
        out.Peer = static_cast<uint32_t>(event.peer - m_impl->host->peers);
        out.Data = event.data;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: out.Kind = NetEvent::Type::Connected; break;
            case ENET_EVENT_TYPE_DISCONNECT: out.Kind = NetEvent::Type::Disconnected; break;
            case ENET_EVENT_TYPE_RECEIVE:
                out.Kind = NetEvent::Type::Received;
                // The bytes are copied out and the packet freed here, since a received packet
                // belongs to the application.
                out.Bytes.assign(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                enet_packet_destroy(event.packet);
                break;
            // continue here skips to the next event of the while loop, so NONE adds nothing.
            case ENET_EVENT_TYPE_NONE: continue;
        }
        events.push_back(std::move(out));
    }
    return events;
}

namespace {
ENetPacket* MakePacket(NetChannel channel, const std::string& bytes) {
    // Unreliable sends carry no flags, so ENet may drop them.
    const enet_uint32 flags = channel == NetChannel::kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    return enet_packet_create(bytes.data(), bytes.size(), flags);
}
}  // namespace

void NetHost::Send(uint32_t peer, NetChannel channel, const std::string& bytes) {
    ENetPeer* p = m_impl->PeerAt(peer);
    if (!p) return;
    ENetPacket* packet = MakePacket(channel, bytes);
    // ENet takes ownership only when the send succeeds; on failure the packet is freed here.
    if (packet && enet_peer_send(p, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void NetHost::Broadcast(NetChannel channel, const std::string& bytes, std::optional<uint32_t> except) {
    for (uint32_t i = 0; i < m_impl->host->peerCount; ++i) {
        // except skips one peer, for example the one a message came from; Send itself skips every
        // peer not connected.
        if (except && *except == i) continue;
        Send(i, channel, bytes);
    }
}

void NetHost::Flush() { enet_host_flush(m_impl->host); }

void NetHost::Disconnect(uint32_t peer, uint32_t reason) {
    // The goodbye is queued behind whatever is already waiting to go to that peer.
    if (ENetPeer* p = m_impl->PeerAt(peer)) enet_peer_disconnect_later(p, reason);
}

void NetHost::DisconnectAll(uint32_t reason, int waitMs) {
    for (uint32_t i = 0; i < m_impl->host->peerCount; ++i) {
        if (ENetPeer* p = m_impl->PeerAt(i)) enet_peer_disconnect_later(p, reason);
    }
    // The goodbyes go out with what is still queued; the answers are waited for only a moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    ENetEvent event;
    while (m_impl->ActivePeers() > 0 && std::chrono::steady_clock::now() < until) {
        if (enet_host_service(m_impl->host, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
    enet_host_flush(m_impl->host);
}

size_t NetHost::ConnectedPeers() const {
    size_t count = 0;
    // Counts only fully connected peers, unlike ActivePeers.
    for (uint32_t i = 0; i < m_impl->host->peerCount; ++i) count += m_impl->PeerAt(i) ? 1 : 0;
    return count;
}

uint32_t NetHost::RoundTrip(uint32_t peer) const {
    const ENetPeer* p = m_impl->PeerAt(peer);
    // ENet's current round-trip estimate; 0 for a peer not connected.
    return p ? p->roundTripTime : 0;
}

std::string NetHost::PeerAddress(uint32_t peer) const {
    // Any slot in range has an address, connected or not.
    if (peer >= m_impl->host->peerCount) return "";
    return AddressText(m_impl->host->peers[peer].address);
}

uint64_t NetHost::BytesSent() const { return m_impl->host->totalSentData; }

uint64_t NetHost::BytesReceived() const { return m_impl->host->totalReceivedData; }

// ---- The session query ----

SessionResponder::~SessionResponder() { close(m_socket); }

std::unique_ptr<SessionResponder> SessionResponder::Open(uint16_t port, OpenFault& fault) {
    // Non-blocking, so Receive returns false at once when no query is waiting.
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) {
        fault = OpenFault::kNoSocket;
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    // A bind failure is reported as the port being taken.
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(s);
        fault = OpenFault::kPortTaken;
        return nullptr;
    }
    return std::unique_ptr<SessionResponder>(new SessionResponder(s));
}

bool SessionResponder::Receive(std::string& query) {
    char buffer[kMaxQueryBytes];
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got = recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got < 0) return false;
    query.assign(buffer, static_cast<size_t>(got));
    const auto* raw = reinterpret_cast<const uint8_t*>(&from);
    // The sender's raw address is kept so Reply answers the most recent query; only one sender is
    // remembered at a time.
    m_lastSender.assign(raw, raw + fromLength);
    return true;
}

void SessionResponder::Reply(const std::string& bytes) {
    // Before any query has arrived there is nobody to answer.
    if (m_lastSender.empty()) return;
    sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(m_lastSender.data()),
           static_cast<socklen_t>(m_lastSender.size()));
}

namespace {
std::vector<sockaddr_in> QueryTargets(const std::string& address, uint16_t port) {
    std::vector<sockaddr_in> targets;
    auto add = [&](in_addr_t host) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = host;
        target.sin_port = htons(port);
        targets.push_back(target);
    };
    // A named address gives one target if it resolves, and none if it does not; QuerySessions then
    // sends nothing and only waits out its time.
    if (!address.empty()) {
        ENetAddress resolved{};
        if (enet_address_set_host(&resolved, address.c_str()) == 0) add(resolved.host);
        return targets;
    }
    // Every IPv4 network this machine is on, so that a machine with several still finds its games.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* i = list; i; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
            if ((i->ifa_flags & IFF_BROADCAST) && i->ifa_broadaddr) {
                add(reinterpret_cast<const sockaddr_in*>(i->ifa_broadaddr)->sin_addr.s_addr);
            } else if (i->ifa_flags & IFF_LOOPBACK) {
                add(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
            }
        }
        freeifaddrs(list);
    }
    // With no usable interface, the limited broadcast address is the last resort.
    if (targets.empty()) add(htonl(INADDR_BROADCAST));
    return targets;
}
}  // namespace

std::vector<SessionReply> QuerySessions(const std::string& address, uint16_t port, const std::string& query,
                                        int waitMs) {
    std::vector<SessionReply> replies;
    // A blocking socket is fine because poll decides when to read; SO_BROADCAST is needed to send
    // to the broadcast targets.
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return replies;
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    const std::vector<sockaddr_in> targets = QueryTargets(address, port);
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto until = now() + std::chrono::milliseconds(waitMs);
    // The first query goes out at once, then once every kQueryRepeatMs. For example, waitMs 250
    // sends at 0, 100 and 200 ms; at 250 no resend is due and the loop ends.
    auto nextQuery = now();
    for (;;) {
        if (now() >= nextQuery) {
            for (const sockaddr_in& target : targets) {
                sendto(s, query.data(), query.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
            }
            nextQuery += std::chrono::milliseconds(kQueryRepeatMs);
        }
        if (now() >= until) break;
        // Poll waits only until the next resend or the deadline, whichever is sooner, and never
        // less than zero.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(std::min(until, nextQuery) - now());
        pollfd wait{s, POLLIN, 0};
        // A timeout or poll error just returns to the send and deadline checks.
        if (poll(&wait, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) continue;
        char buffer[kMaxQueryBytes];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0) continue;
        char host[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, host, sizeof host);
        // One reply per datagram, so a host that answers several repeats of the query appears once
        // for each answer.
        replies.push_back({host, std::string(buffer, static_cast<size_t>(got))});
    }
    close(s);
    return replies;
}

}  // namespace platform
