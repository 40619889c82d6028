// One network game as the engine sees it: the wait for admission, the receive loop that applies
// each message through the same player and object members the local rules use, the position sync,
// and how the game ends when the host goes or a join is never admitted.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "net/NetFailure.h"
#include "net/NetMessage.h"
#include "startup/clsTimer.h"

class Game;
class clsNet;
class clsPlayer;
struct Program;

class NetGameLink {
public:
    NetGameLink(Game& game, clsNet& net);

    /// At the end of loading: the host is admitted at once and starts its position sync; a client
    /// asks the host for admission (-57) as soon as its connection is up, and waits.
    void Start();
    /// Once per pass of the engine's loops: the network's events, the received messages, the
    /// position sync and the time limit of the wait for admission.
    void DoEvents();
    /// A client is still waiting for its admission.
    bool Waiting() const;
    /// The local player leaves the game (Escape): the others are told.
    void Leave();
    /// Why the network ended this game (no failure while it has not).
    const net::Failure& EndReason() const { return m_endReason; }

    /// Applies one received message; answers the fault that dropped it (kNone when applied).
    net::Fault Apply(int32_t type, const std::string& payload);

private:
    net::Fault WalkStart(net::FieldReader& fields);
    net::Fault WalkStop(net::FieldReader& fields);
    net::Fault JumpStart(net::FieldReader& fields);
    net::Fault GameOverReceived();
    net::Fault SwapInit(net::FieldReader& fields);
    net::Fault ClientSelf(net::FieldReader& fields);
    net::Fault ClientHelp();
    net::Fault ServerOk();
    net::Fault ObjectChange(net::FieldReader& fields);
    net::Fault Hurt(net::FieldReader& fields);
    net::Fault State(net::FieldReader& fields);
    net::Fault Weapon(net::FieldReader& fields);
    net::Fault Angle(net::FieldReader& fields);
    net::Fault Turn(net::FieldReader& fields);
    net::Fault Position(net::FieldReader& fields, bool vertical);
    net::Fault Chat(const std::string& line);
    net::Fault Fire(net::FieldReader& fields);

    /// Adds or replaces a player from the fields of -55 or -58; withScore takes the frags and
    /// deaths that the host's -55 adds after them.
    net::Fault CreatePlayer(net::FieldReader& fields, bool withScore);
    /// The player a message names by its first field, when the message may act on it: within the
    /// players, and never this machine's own player (only its owner speaks for it).
    clsPlayer* RemotePlayer(int index, net::Fault& fault);
    void ReceiveMessages();
    /// "Player <name> has left the game." in the game's language.
    std::string LeavingLine(const std::string& name) const;
    void Departures();
    void EndGame(const net::Failure& reason);
    /// A waiting client asks the host for its admission (-57), once, as soon as it is connected.
    void AskForAdmission();
    /// The host answers the waiting requests for admission one client at a time.
    void ServeAdmissions();
    void SendAdmissionBurst(uint32_t peer);
    /// In a repeatable run, holds each pass to real time, so that machines in one game keep pace.
    void Pace();

    Game& m_game;
    Program& m_program;
    clsNet& m_net;
    clsTimer m_syncTimer;
    bool m_syncOn = false;
    bool m_started = false;
    bool m_helpWanted = false;
    /// How long the host waits for an admitted client to say who it is before it answers the next.
    static constexpr std::chrono::milliseconds kAdmissionAnswerWait{2000};
    std::deque<uint32_t> m_admissionQueue;
    std::optional<uint32_t> m_admitting;
    std::chrono::steady_clock::time_point m_admittingSince;
    net::Failure m_endReason;
    int m_createdPlayer = 0;
    std::chrono::steady_clock::time_point m_joinStarted;
    std::optional<std::chrono::steady_clock::time_point> m_paceStart;
    double m_paceClockStart = 0;
};
