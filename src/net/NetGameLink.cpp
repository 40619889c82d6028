// The network side of one game: admission, the receive loop, the sync timer and the game's end.
#include "net/NetGameLink.h"

#include <thread>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "engine/Game.h"
#include "frontend/clsLanguage.h"
#include "net/clsNet.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"

namespace {
constexpr const char* kJoinedLine = "*Hráč se připojil*";
// The texts of a player leaving: "Player " name " has left the game."
constexpr int16_t kTextLeftStart = 1;
constexpr int16_t kTextLeftEnd = 2;
constexpr double kAngleScale = 1000.0;
constexpr double kColourScale = 100.0;
constexpr int16_t kMaxColour = 100;
constexpr uint8_t kFrontList = 1;
constexpr int16_t kPickUpKind = 1;
// attacker 0 in a hit: nobody hit the victim, it fell.
constexpr uint8_t kNoAttacker = 0;
}  // namespace

NetGameLink::NetGameLink(Game& game, clsNet& net)
    : m_game(game), m_program(game.program), m_net(net), m_syncTimer(*game.program.Clock) {}

void NetGameLink::Start() {
    m_started = true;
    if (m_net.NetRole() == clsNet::kRoleHost) {
        m_syncOn = true;
        return;
    }
    m_joinStarted = std::chrono::steady_clock::now();
    m_helpWanted = true;
    AskForAdmission();
}

void NetGameLink::AskForAdmission() {
    // A message sent before the connection is up reaches nobody; a map that loads faster than the
    // host answers the connection would otherwise leave the machine waiting in vain.
    if (!m_helpWanted || !m_net.Connected()) return;
    m_helpWanted = false;
    m_net.KLIENTSendHelp();
}

bool NetGameLink::Waiting() const { return m_started && !m_net.Admitted() && !m_endReason.Failed(); }

std::string NetGameLink::LeavingLine(const std::string& name) const {
    const clsLanguage* texts = m_program.LangTable.get();
    return TextOrEmpty(texts, kTextLeftStart) + name + TextOrEmpty(texts, kTextLeftEnd);
}

void NetGameLink::Leave() {
    const std::string line = LeavingLine(m_game.Local().sName);
    m_game.AddMessage(line);
    m_net.SendChatLine(line);
}

void NetGameLink::EndGame(const net::Failure& reason) {
    if (m_endReason.Failed()) return;
    m_endReason = reason;
    m_net.WriteLog("Hra ukončena: " + reason.LogText());
    m_game.NetAdmitted = false;
}

void NetGameLink::DoEvents() {
    m_net.Poll();
    if (m_net.HostGone()) {
        // A game that has been decided ends by itself; the host closing it then says nothing new.
        if (!m_game.GameOver || !m_net.Admitted()) EndGame(m_net.Failure());
        return;
    }
    Departures();
    AskForAdmission();
    if (Waiting() && std::chrono::steady_clock::now() - m_joinStarted >
                         std::chrono::milliseconds(static_cast<int>(clsNet::kJoinTimeoutMs))) {
        EndGame({net::FailureKind::kNotAdmitted, {std::to_string(static_cast<int>(clsNet::kJoinTimeoutMs / 1000))}});
        return;
    }
    ReceiveMessages();
    if (m_net.NetRole() == clsNet::kRoleHost) ServeAdmissions();
    if (m_syncOn && m_syncTimer.Timr(m_program.SyncInterval)) {
        const auto local = static_cast<uint8_t>(m_program.LocalPlayer);
        m_net.SendX(local);
        m_net.SendY(local);
    }
    Pace();
}

void NetGameLink::Pace() {
    if (!m_program.Options.FixedStep) return;
    const auto now = std::chrono::steady_clock::now();
    const double clock = m_program.Clock->Milliseconds();
    if (!m_paceStart) {
        m_paceStart = now;
        m_paceClockStart = clock;
        return;
    }
    const auto due = *m_paceStart + std::chrono::microseconds(static_cast<int64_t>((clock - m_paceClockStart) * 1000));
    if (due > now) std::this_thread::sleep_until(due);
}

void NetGameLink::Departures() {
    for (const auto& [player, vanished] : m_net.TakeDeparted()) {
        const clsPlayer* p = m_program.Players.Find(player);
        if (!p) continue;
        // One who said goodbye has told everyone already; one who vanished is told by the host.
        if (!vanished) continue;
        const std::string line = LeavingLine(p->sName);
        m_game.AddMessage(line);
        m_net.SendChatLine(line);
    }
}

void NetGameLink::ReceiveMessages() {
    // The messages wait until the map is there to apply them to.
    if (!m_game.world.MapLoaded) return;
    for (int32_t n = m_net.Messages(); n >= 1; --n) {
        m_net.SetMsg();
        const int32_t type = m_net.ReadLong();
        net::Fault fault = m_net.MsgFault();
        if (fault == net::Fault::kNone) fault = Apply(type, m_net.ReadString());
        if (fault != net::Fault::kNone) {
            m_net.ReportDropped(fault, type);
            continue;
        }
        // The host passes on what its clients say; what it answers itself stays between the two.
        if (type != net::kClientHelp && type != net::kServerOk && type != net::kServerPlayer) m_net.Relay();
    }
}

net::Fault NetGameLink::Apply(int32_t type, const std::string& payload) {
    net::FieldReader fields(payload);
    const bool admitted = m_net.Admitted();
    // Before its admission a client hears only its admission and chat.
    if (!admitted && type != net::kServerPlayer && type != net::kServerOk && type != net::kChat) {
        return net::Fault::kNotApplied;
    }
    net::Fault fault = net::Fault::kNone;
    try {
        switch (type) {
            case net::kWalkStart: fault = WalkStart(fields); break;
            case net::kWalkStop: fault = WalkStop(fields); break;
            case net::kJumpStart: fault = JumpStart(fields); break;
            case net::kGameOver: fault = GameOverReceived(); break;
            case net::kSwapInit: fault = SwapInit(fields); break;
            case net::kClientSelf: fault = ClientSelf(fields); break;
            case net::kClientHelp: fault = ClientHelp(); break;
            case net::kServerOk: fault = ServerOk(); break;
            case net::kServerPlayer:
                fault = m_net.NetRole() == clsNet::kRoleClient && !admitted ? CreatePlayer(fields, true)
                                                                             : net::Fault::kNotApplied;
                break;
            case net::kObjectChange: fault = ObjectChange(fields); break;
            case net::kHurt: fault = Hurt(fields); break;
            case net::kState: fault = State(fields); break;
            case net::kWeapon: fault = Weapon(fields); break;
            case net::kAngle: fault = Angle(fields); break;
            case net::kTurn: fault = Turn(fields); break;
            case net::kPositionY: fault = Position(fields, true); break;
            case net::kPositionX: fault = Position(fields, false); break;
            case net::kChat: fault = Chat(payload); break;
            case net::kFire: fault = Fire(fields); break;
            default: fault = net::Fault::kUnknownType; break;
        }
    } catch (const GameError&) {
        // A value the rules cannot take (an overflow, a swap point that is not there): the message
        // is dropped, the game goes on.
        fault = net::Fault::kNotApplied;
    }
    return fault;
}

clsPlayer* NetGameLink::RemotePlayer(int index, net::Fault& fault) {
    if (fault != net::Fault::kNone) return nullptr;
    if (index < 1 || index > m_program.Players.UpperBound()) {
        fault = net::Fault::kOutOfRange;
        return nullptr;
    }
    if (index == m_program.LocalPlayer || !m_net.SenderPlays(index)) {
        fault = net::Fault::kNotApplied;
        return nullptr;
    }
    return &m_program.Players.At(index);
}

net::Fault NetGameLink::WalkStart(net::FieldReader& fields) {
    const int idx = fields.Byte();
    const int16_t dir = fields.Int16();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(idx, fault);
    if (!p) return fault;
    if (dir < -1 || dir > 1) return net::Fault::kBadNumber;
    p->NET_GO = dir;
    return fault;
}

net::Fault NetGameLink::WalkStop(net::FieldReader& fields) {
    const int idx = fields.Byte();
    net::Fault fault = fields.GetFault();
    if (clsPlayer* p = RemotePlayer(idx, fault)) p->NET_GO = 0;
    return fault;
}

net::Fault NetGameLink::JumpStart(net::FieldReader& fields) {
    const int idx = fields.Byte();
    net::Fault fault = fields.GetFault();
    if (clsPlayer* p = RemotePlayer(idx, fault)) p->State = clsPlayer::kRising;
    return fault;
}

net::Fault NetGameLink::GameOverReceived() {
    // Only a machine in the game can end it.
    if (!m_net.SenderJoined()) return net::Fault::kNotApplied;
    // The received end does not send -66 again; a game already decided is not decided twice.
    if (m_game.GameOver) return net::Fault::kNone;
    m_game.CheckFragLimit(true);
    return net::Fault::kNone;
}

net::Fault NetGameLink::SwapInit(net::FieldReader& fields) {
    const int idx = fields.Byte();
    const int16_t point = fields.Int16();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(idx, fault);
    if (!p) return fault;
    if (point < 1 || static_cast<size_t>(point) > m_game.world.SwapPoints.size()) return net::Fault::kOutOfRange;
    p->InitOnSwapPoint(true, point);
    return fault;
}

net::Fault NetGameLink::ClientSelf(net::FieldReader& fields) {
    // Every admitted machine learns of the newcomer, so hits on it and its frags count everywhere.
    if (!m_net.Admitted()) return net::Fault::kNotApplied;
    const net::Fault fault = CreatePlayer(fields, false);
    if (fault == net::Fault::kNone) m_net.BindSenderTo(m_createdPlayer);
    return fault;
}

net::Fault NetGameLink::ClientHelp() {
    if (m_net.NetRole() != clsNet::kRoleHost) return net::Fault::kNotApplied;
    m_admissionQueue.push_back(m_net.SenderPeer());
    ServeAdmissions();
    return net::Fault::kNone;
}

void NetGameLink::ServeAdmissions() {
    // A client takes the number after the last player it is told of; two answered before either has
    // said who it is would take the same one. The next is answered once the last has said (-58),
    // or has had its time to.
    const auto now = std::chrono::steady_clock::now();
    if (m_admitting && !m_net.PeerJoined(*m_admitting) && now - m_admittingSince < kAdmissionAnswerWait) return;
    m_admitting.reset();
    if (m_admissionQueue.empty()) return;
    m_admitting = m_admissionQueue.front();
    m_admissionQueue.pop_front();
    m_admittingSince = now;
    SendAdmissionBurst(*m_admitting);
}

void NetGameLink::SendAdmissionBurst(uint32_t peer) {
    // Every player, the go-ahead, then every player's weapon and position.
    const int upper = m_program.Players.UpperBound();
    auto known = [this](int i) {
        const clsPlayer* p = m_program.Players.Find(i);
        return p && p->Player != 0 && !p->Skin().empty();
    };
    for (int i = 1; i <= upper; ++i) {
        if (known(i)) m_net.ReplyTo(peer, net::kServerPlayer, m_net.ScoredPlayerPayload(i));
    }
    m_net.ReplyTo(peer, net::kServerOk);
    for (int i = 1; i <= upper; ++i) {
        if (!known(i)) continue;
        const clsPlayer& p = m_program.Players.At(i);
        m_net.ReplyTo(peer, net::kWeapon, net::PayloadBuilder().Whole(i).Whole(p.Weapon()).Str());
        m_net.ReplyTo(peer, net::kPositionX, m_net.XPayload(i));
        m_net.ReplyTo(peer, net::kPositionY, m_net.YPayload(i));
    }
}

net::Fault NetGameLink::ServerOk() {
    if (m_net.NetRole() != clsNet::kRoleClient || m_net.Admitted()) return net::Fault::kNotApplied;
    const int upper = m_program.Players.UpperBound() + 1;
    if (upper > PlayerArray::kMaxPlayers) return net::Fault::kOutOfRange;
    m_program.LocalPlayer = static_cast<int16_t>(upper);
    m_game.CreateLocalPlayer();
    m_net.SetAdmitted();
    m_net.KLIENTSendSelf();
    // The player's first swap point is told once the others know the player.
    clsPlayer& local = m_program.Players.At(upper);
    m_net.SendSwapInit(local.Player, local.Sync.SwapPoint);
    m_net.SendChat(kJoinedLine);
    m_syncOn = true;
    m_game.NetAdmitted = true;
    const auto waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_joinStarted);
    m_net.WriteLog("Přijat do hry jako hráč " + std::to_string(upper) + " (" +
                   std::to_string(static_cast<int>(waited.count())) + " ms po žádosti)");
    return net::Fault::kNone;
}

net::Fault NetGameLink::CreatePlayer(net::FieldReader& fields, bool withScore) {
    const int idx = fields.Byte();
    const std::string skin = fields.Name();
    const std::string name = fields.Name();
    const int16_t r = fields.Int16();
    const int16_t g = fields.Int16();
    const int16_t b = fields.Int16();
    // Only the host's word counts for a score, and a host that does not send one leaves it at 0.
    const bool scored = withScore && fields.HasField();
    const int16_t frags = scored ? fields.Int16() : int16_t{0};
    const int32_t deaths = scored ? fields.Int32() : 0;
    if (!fields.Ok()) return fields.GetFault();
    if (deaths < 0) return net::Fault::kBadNumber;
    if (idx < 1 || idx > PlayerArray::kMaxPlayers) return net::Fault::kOutOfRange;
    if (m_net.Admitted() && idx == m_program.LocalPlayer) return net::Fault::kNotApplied;
    if (!net::IsPlainSkinName(skin)) return net::Fault::kBadText;
    for (int16_t c : {r, g, b}) {
        if (c < 0 || c > kMaxColour) return net::Fault::kBadNumber;
    }
    // The players grow to hold idx; none already there is lost.
    if (idx > m_program.Players.UpperBound()) m_program.Players.At(idx);
    if (m_game.ResizePlayerSurfaces) m_game.ResizePlayerSurfaces(m_program.Players.UpperBound());
    clsPlayer& p = m_program.Players.At(idx);
    p.Player = static_cast<uint8_t>(idx);
    p.InitializePlayer(skin);
    p.sName = name;
    p.SetRGB(static_cast<float>(r / kColourScale), static_cast<float>(g / kColourScale),
             static_cast<float>(b / kColourScale));
    if (scored) {
        p.SetFrags(frags);
        p.Deaths = deaths;
    }
    m_createdPlayer = idx;
    m_net.WriteLog("Hráč " + std::to_string(idx) + ": " + name);
    return net::Fault::kNone;
}

net::Fault NetGameLink::ObjectChange(net::FieldReader& fields) {
    const int16_t obj = fields.Int16();
    const int16_t who = fields.Int16();
    const int16_t kind = fields.Int16();
    const uint8_t list = fields.Byte();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(who, fault);
    if (!p) return fault;
    if (kind != kPickUpKind || list > kFrontList) return net::Fault::kNotApplied;
    auto& layer = list == kFrontList ? m_game.world.FrontObjects : m_game.world.BackObjects;
    if (obj < 1 || static_cast<size_t>(obj) > layer.size()) return net::Fault::kOutOfRange;
    layer[static_cast<size_t>(obj - 1)]->PickUp(0, who);
    return fault;
}

net::Fault NetGameLink::Hurt(net::FieldReader& fields) {
    const int16_t victim = fields.Int16();
    const int16_t damage = fields.Int16();
    const uint8_t attacker = fields.Byte();
    if (!fields.Ok()) return fields.GetFault();
    const int upper = m_program.Players.UpperBound();
    if (victim < 1 || victim > upper || attacker > upper) return net::Fault::kOutOfRange;
    // A machine tells the hits its own player scored and its own player's falls.
    if (!m_net.SenderPlays(attacker == kNoAttacker ? victim : attacker)) return net::Fault::kNotApplied;
    clsPlayer& p = m_program.Players.At(victim);
    if (attacker == kNoAttacker) {
        // A fall, told by the machine of the one who fell: the damage alone, and no frag.
        p.SetHealth(CInt(static_cast<double>(p.Health()) - damage));
        return net::Fault::kNone;
    }
    p.SetHealth(CInt(static_cast<double>(p.Health()) - (damage + m_program.Mod.DamageBonus)));
    if (p.Health() < 1 && !p.Fragged) {
        p.Fragged = true;
        clsPlayer& shooter = m_program.Players.At(attacker);
        shooter.SetFrags(CInt(static_cast<double>(shooter.Frags()) + 1));
    }
    return net::Fault::kNone;
}

net::Fault NetGameLink::State(net::FieldReader& fields) {
    const int idx = fields.Byte();
    const uint8_t state = fields.Byte();
    net::Fault fault = fields.GetFault();
    if (clsPlayer* p = RemotePlayer(idx, fault)) p->State = state;
    return fault;
}

net::Fault NetGameLink::Weapon(net::FieldReader& fields) {
    const int16_t idx = fields.Int16();
    const int16_t weapon = fields.Int16();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(idx, fault);
    if (!p) return fault;
    if (weapon < 1 || weapon > p->count()) return net::Fault::kOutOfRange;
    p->SetWeapon(static_cast<uint8_t>(weapon));
    return fault;
}

net::Fault NetGameLink::Angle(net::FieldReader& fields) {
    const int idx = fields.Byte();
    const int16_t angle = fields.Int16();
    net::Fault fault = fields.GetFault();
    if (clsPlayer* p = RemotePlayer(idx, fault)) p->SetWeaponAngle(static_cast<float>(angle / kAngleScale));
    return fault;
}

net::Fault NetGameLink::Turn(net::FieldReader& fields) {
    const int idx = fields.Byte();
    const int16_t right = fields.Int16();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(idx, fault);
    if (!p) return fault;
    if (right != 0 && right != 1) return net::Fault::kBadNumber;
    p->GoRight = static_cast<uint8_t>(right);
    return fault;
}

net::Fault NetGameLink::Position(net::FieldReader& fields, bool vertical) {
    const int idx = fields.Byte();
    const double value = fields.Real();
    net::Fault fault = fields.GetFault();
    clsPlayer* p = RemotePlayer(idx, fault);
    if (!p) return fault;
    const int32_t mapValue = round32(value);
    if (vertical) {
        p->Y = static_cast<float>(mapValue + m_game.world.MapOffsetY);
    } else {
        p->SetX(static_cast<float>(mapValue + m_game.world.MapOffsetX));
    }
    return fault;
}

net::Fault NetGameLink::Chat(const std::string& line) {
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 0x20) return net::Fault::kBadText;
    }
    if (!text::IsValidUtf8(line)) return net::Fault::kBadText;
    m_game.AddMessage(line);
    return net::Fault::kNone;
}

net::Fault NetGameLink::Fire(net::FieldReader& fields) {
    const int idx = fields.Int16();
    net::Fault fault = fields.GetFault();
    if (clsPlayer* p = RemotePlayer(idx, fault)) p->LetFire();
    return fault;
}
