// Network tests: game programs running side by side, a UDP relay that loses datagrams, and a peer
// of our own that speaks the game's messages (or anything else) to a host.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "net/NetMessage.h"
#include "platform/Net.h"

/// A copy of the program folder with a small screen (cheap software drawing) whose game runs in
/// the background.
class NetGame {
public:
    // The folder member is built first, copying the program folder; the two edits then shrink the
    // screen. Edit throws if config.cfg lacks "w=1280" or "h=720", so a changed default config
    // makes every NetGame fail at construction.
    NetGame() {
        folder.Edit("config.cfg", "w=1280", "w=640");
        folder.Edit("config.cfg", "h=720", "h=480");
    }
    // Only a game still running (m_pid > 0) is killed and reaped; Wait resets m_pid to -1, so a
    // game that already ended is not signalled again.
    ~NetGame() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // Two copies would both kill and reap the same process.
    NetGame(const NetGame&) = delete;
    NetGame& operator=(const NetGame&) = delete;

    void Start(const std::string& arguments) {
        // The leading exec makes the shell replace itself with the game, so the pid that fork
        // returns is the game's own and the SIGKILL and SIGTERM sent by this class reach the game
        // rather than a shell. Both output streams go to run.out, which Wait reads back.
        const std::string command = "exec env TMPDIR='" + (folder.Path() / "tmp").string() + "' '" +
                                    (folder.Path() / "korvel").string() + "' --headless " + arguments + " >'" +
                                    (folder.Path() / "run.out").string() + "' 2>&1 </dev/null";
        m_pid = fork();
        if (m_pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // _exit ends the child without running destructors, so the child's copy of the folder
            // object does not remove the test folder the parent still uses.
            _exit(127);
        }
    }

    /// Waits for the game to end (at most limitSeconds, then it is killed).
    RunResult Wait(int limitSeconds) {
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        // waitpid with WNOHANG returns 0 while the game runs, so the game is polled every 20 ms;
        // with limitSeconds 5 that is about 250 polls before the SIGKILL. A killed game has not
        // exited normally, so its exit code reads as -1.
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Marks that no game runs, so neither the destructor nor RequestQuit signals a reaped pid.
        m_pid = -1;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("run.out")};
    }

    /// Asks the game to end as closing its window would: SDL turns the signal into a quit request.
    void RequestQuit() const {
        if (m_pid > 0) kill(m_pid, SIGTERM);
    }

    // Dump and NetLog give "" for a missing file, so a test can search the text without checking
    // first. DumpOption's single quotes keep the path one shell word inside Start's command.
    std::string Dump() const { return folder.Exists("state.json") ? folder.Read("state.json") : ""; }
    std::string DumpOption() const { return "--dump-state '" + (folder.Path() / "state.json").string() + "'"; }
    std::string NetLog() const { return folder.Exists("log/net.htm") ? folder.Read("log/net.htm") : ""; }

    // Public so a test can edit or write files before Start.
    GameFolder folder;

private:
    // -1 while no game runs.
    pid_t m_pid = -1;
};

/// Passes datagrams between the clients that send to its port and a host's port, dropping a share
/// of them each way.
class UdpRelay {
public:
    // The thread starts only in the body, once the socket, target, drop share, map and stop flag
    // it reads are all set.
    UdpRelay(uint16_t port, uint16_t target, double dropShare) : m_target(target), m_drop(dropShare) {
        m_socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address = Loopback(port);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_thread = std::thread([this] { Run(); });
    }
    // The relay thread sees the flag within one 20 ms poll timeout; sockets are closed only after
    // the join, so the thread never uses a closed descriptor.
    ~UdpRelay() {
        m_stop = true;
        m_thread.join();
        close(m_socket);
        for (const auto& [client, s] : m_upstream) close(s);
    }

private:
    static sockaddr_in Loopback(uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    void Run() {
        // The fixed seed 7 repeats the same drop pattern for the same order of datagrams.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> chance(0, 1);
        char buffer[65536];
        while (!m_stop) {
            // The poll list is rebuilt each pass: entry 0 is the listening socket, entry i the
            // upstream socket of clients[i - 1], kept parallel so a reply can be addressed back to
            // its client.
            std::vector<pollfd> waits{{m_socket, POLLIN, 0}};
            std::vector<uint16_t> clients;
            for (const auto& [client, s] : m_upstream) {
                waits.push_back({s, POLLIN, 0});
                clients.push_back(client);
            }
            // Timeout and error both restart the loop, so the stop flag is checked at least every
            // 20 ms.
            if (poll(waits.data(), waits.size(), 20) <= 0) continue;
            if (waits[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const ssize_t got = recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
                // On loopback a client is told apart by its source port alone. Its first datagram
                // opens a socket connected to the host, so the host sees each client from a
                // separate port and that socket's replies map back to that client.
                const uint16_t client = ntohs(from.sin_port);
                if (!m_upstream.contains(client)) {
                    const int s = socket(AF_INET, SOCK_DGRAM, 0);
                    sockaddr_in host = Loopback(m_target);
                    connect(s, reinterpret_cast<sockaddr*>(&host), sizeof host);
                    m_upstream[client] = s;
                }
                // A datagram is forwarded with probability 1 - m_drop: with 0.2, about 80 % pass.
                // The upstream socket is made even when the first datagram is dropped.
                if (got > 0 && chance(random) >= m_drop) send(m_upstream[client], buffer, static_cast<size_t>(got), 0);
            }
            for (size_t i = 1; i < waits.size(); ++i) {
                if (!(waits[i].revents & POLLIN)) continue;
                const ssize_t got = recv(waits[i].fd, buffer, sizeof buffer, 0);
                // Replies leave from the listening socket, so the client sees them come from the
                // relay port it sent to.
                sockaddr_in to = Loopback(clients[i - 1]);
                if (got > 0 && chance(random) >= m_drop) {
                    sendto(m_socket, buffer, static_cast<size_t>(got), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
                }
            }
        }
    }

    int m_socket = -1;
    uint16_t m_target;
    double m_drop;
    // Client port to the connected upstream socket; the relay owns and closes them.
    std::map<uint16_t, int> m_upstream;
    // Atomic because the destructor's thread sets it while the relay thread reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

/// An ENet client of our own, connected to a host with any protocol number.
class TestPeer {
public:
    TestPeer(uint16_t port, uint32_t protocol) {
        platform::OpenFault fault = platform::OpenFault::kNone;
        // The open fault is not kept; tests judge the connection by the flags Pump sets.
        m_host = platform::NetHost::Connect("127.0.0.1", port, protocol, fault);
    }

    /// Services the connection for ms milliseconds, keeping what arrives.
    void Pump(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // do-while services the host at least once even for 0 ms, with 2 ms sleeps between rounds.
        // A disconnect clears Connected, sets Disconnected and keeps its Data as Reason; received
        // bytes are appended in arrival order.
        do {
            for (platform::NetEvent& event : m_host->Service()) {
                if (event.Kind == platform::NetEvent::Type::Connected) Connected = true;
                if (event.Kind == platform::NetEvent::Type::Disconnected) {
                    Connected = false;
                    Disconnected = true;
                    Reason = event.Data;
                }
                if (event.Kind == platform::NetEvent::Type::Received) Received.push_back(std::move(event.Bytes));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < until);
    }

    // Sends to peer 0; the raw form lets a test send bytes that are no game message.
    void SendRaw(const std::string& bytes, platform::NetChannel channel = platform::NetChannel::kReliable) {
        m_host->Send(0, channel, bytes);
    }
    void Send(int32_t type, const std::string& payload = {}) { SendRaw(net::Encode(type, payload)); }

    /// How many received messages are of this type.
    int CountOf(int32_t type) const {
        int count = 0;
        for (const std::string& bytes : Received) {
            net::Fault fault = net::Fault::kNone;
            // Each message is decoded again; bytes that fail to decode count for nothing.
            const auto message = net::Decode(bytes, fault);
            count += message && message->Type == type ? 1 : 0;
        }
        return count;
    }

    // Written only by Pump.
    bool Connected = false;
    bool Disconnected = false;
    uint32_t Reason = 0;
    std::vector<std::string> Received;

private:
    std::unique_ptr<platform::NetHost> m_host;
};
