// Bot decisions.
#include "players/clsBotUI.h"

#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "engine/Game.h"
#include "platform/Files.h"
#include "players/clsGravity.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/mdlLoad.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Walking distance per step, added to the frame corrector's ADD value in GoRight and GoLeft.
constexpr float kWalkStep = 6.0f;
// The sight line starts at the player's origin plus (8, 46), then 60 pixels out along the aim, as
// IsFreeWay computes it.
constexpr float kMuzzleX = 8.0f;
constexpr float kMuzzleY = 46.0f;
constexpr float kMuzzleReach = 60.0f;
// Distance between sight samples. IsFreeWay takes Dohled of them, so Dohled 10 looks 300 pixels
// past the muzzle.
constexpr float kSightStep = 30.0f;
// The player box TestHurts uses, measured from the player's whole-numbered X and Y.
constexpr float kBoxWidth = 40.0f;
constexpr float kBoxHeight = 100.0f;
// Milliseconds between Brain's weapon and direction choices.
constexpr double kChoicePeriod = 1300.0;
// Every 10000 ms Brain draws a new pause interval and pause length.
constexpr double kPauseDrawPeriod = 10000.0;
constexpr double kStepPeriod = 10.0;
// BlockState values: kBlocked once a jump has been started against a wall, kFree otherwise.
// BotRecord starts at 1, which is kFree.
constexpr int16_t kBlocked = 3;
constexpr int16_t kFree = 1;
// Where a bot aims from, and where at: the shoulder its arms turn about, and the target's chest.
constexpr float kShoulderX = 20.0f;
constexpr float kShoulderY = 25.0f;
constexpr float kChestX = 20.0f;
constexpr float kChestY = 45.0f;
// How far ahead an idle bot aims, in pixels, on the side it walks toward.
constexpr float kLookAhead = 100.0f;
// The error entries of the bot procedures, each naming where it failed.
constexpr const char* kFreeWayEntry = "<span style='color:red'><b>BOT_UI</b></span>: Procedura IsFreeWay, ";
constexpr const char* kTestHurtsEntry = "<span style='color:red'><b>BOT_UI</b></span>: Procedura TestHurts, ";
constexpr const char* kGetPlayerEntry = "BOT_UI: Funkce GetPlayer, ";
}  // namespace

clsBotUI::clsBotUI(Game& game) : m_game(game), m_program(game.program) {}

BotRecord& clsBotUI::Record(int16_t bot) {
    // Bots are numbered 1 to 16 and index m_records directly, so slot 0 is never used.
    if (bot < 1 || bot > kMaxPlayers) RaiseSubscript();
    BotRecord& record = m_records[static_cast<size_t>(bot)];
    // The five timers are made together on first access, all on the program's clock, so every
    // other method can dereference them without a check.
    if (!record.StepTimer) {
        const platform::IClock& clock = *m_program.Clock;
        record.StepTimer = std::make_unique<clsTimer>(clock);
        record.FireTimer = std::make_unique<clsTimer>(clock);
        record.PauseTimer = std::make_unique<clsTimer>(clock);
        record.PauseDrawTimer = std::make_unique<clsTimer>(clock);
        record.ChoiceTimer = std::make_unique<clsTimer>(clock);
    }
    return record;
}

void clsBotUI::CreateBot(int16_t count) {
    const std::vector<std::string> skins = files::ListFiles(m_program.Resolve("\\skripta\\skins"), "*.script");
    std::vector<std::string> skinNames;
    // Skin names are the script file names without ".script". When the list is empty, every bot
    // keeps the program's PlayerSkin.
    for (const std::string& file : skins) skinNames.push_back(file.substr(0, file.size() - std::string(".script").size()));
    for (int16_t n = 0; n < count; ++n) {
        // Each bot takes the next number after the current upper bound, so bots fill the slots in
        // order. The loop stops at player 16 even if count asks for more.
        const int index = m_program.Players.UpperBound() + 1;
        if (index > kMaxPlayers) break;
        clsPlayer& bot = m_program.Players.At(index);
        bot.Bot = true;
        bot.Player = static_cast<uint8_t>(index);
        std::string skin = m_program.PlayerSkin;
        // Players are told apart by look and name: a bot takes one of the skins fewest players wear,
        // so no skin is worn twice while another is free, and repeats spread evenly.
        std::vector<std::string> choice;
        // Starting above any possible count lets the first skin always set fewest. Example: skins
        // a, b, c with 1, 0, 0 wearers: a sets fewest 1, b clears the list and sets 0, c joins, so
        // choice is {b, c}.
        int fewest = kMaxPlayers + 1;
        for (const std::string& name : skinNames) {
            const int wearers = Wearers(name, index);
            // When a smaller count appears, the earlier candidates are dropped before the equality
            // test below adds this skin.
            if (wearers < fewest) choice.clear(), fewest = wearers;
            if (wearers == fewest) choice.push_back(name);
        }
        if (!choice.empty()) {
            // The index is Int of rnd() scaled by the number of candidates. With three candidates,
            // rnd() 0.5 gives 1.5, so index 1.
            skin = choice[static_cast<size_t>(Int(m_program.Rng.rnd() * static_cast<double>(choice.size())))];
        }
        // InitializePlayer reads the chosen skin's geometry first, so the title below belongs to
        // that skin.
        bot.InitializePlayer(skin);
        const std::string& title = bot.Geometry().TitleIn(m_program.Lang);
        // A skin with no name, neither in the language nor shared, gives the bot the skin's file
        // name. UnusedName then appends a number if another player already has it.
        bot.sName = UnusedName(title.empty() ? skin : title, index);
        // Each channel is a whole percent: rnd() 0.456 gives Int(46.6) = 46, so 0.46. Red and
        // green are drawn into locals first because argument evaluation order is unspecified; this
        // keeps the three draws in a fixed order.
        auto channel = [this] { return static_cast<float>(Int(m_program.Rng.rnd() * 100 + 1) / 100); };
        const float r = channel();
        const float g = channel();
        bot.SetRGB(r, g, channel());
        // A target equal to the bot's own number means no target yet, so AimStep looks ahead
        // instead of at a player.
        Record(static_cast<int16_t>(index)).Target = static_cast<int16_t>(index);
    }
}

// Counts only players that exist, since Find yields null for empty slots. The player being set up
// is left out, so its own current skin does not count.
int clsBotUI::Wearers(const std::string& skin, int except) const {
    int wearers = 0;
    for (int i = 1; i <= m_program.Players.UpperBound(); ++i) {
        const clsPlayer* p = m_program.Players.Find(i);
        if (i != except && p && p->Skin() == skin) ++wearers;
    }
    return wearers;
}

std::string clsBotUI::UnusedName(const std::string& name, int except) const {
    auto taken = [this, except](const std::string& candidate) {
        for (int i = 1; i <= m_program.Players.UpperBound(); ++i) {
            const clsPlayer* p = m_program.Players.Find(i);
            if (i != except && p && p->sName == candidate) return true;
        }
        return false;
    };
    std::string candidate = name;
    // Tries the name, then the name with " 2", " 3" and so on. A second bot named after skin X
    // gets "X 2".
    for (int n = 2; taken(candidate); ++n) candidate = name + " " + std::to_string(n);
    return candidate;
}

void clsBotUI::GoRight(int16_t bot) {
    clsPlayer& p = m_program.Players.At(bot);
    // Walking is set only from states below kRising, so a jump or fall in progress is not cut
    // short.
    if (p.State < clsPlayer::kRising) p.State = clsPlayer::kWalking;
    p.TurnRight();
    p.SetX(p.X() + (m_program.FrameCorector.ADD() + kWalkStep));
}

void clsBotUI::GoLeft(int16_t bot) {
    clsPlayer& p = m_program.Players.At(bot);
    if (p.State < clsPlayer::kRising) p.State = clsPlayer::kWalking;
    p.TurnLeft();
    p.SetX(p.X() - (m_program.FrameCorector.ADD() + kWalkStep));
}

int16_t clsBotUI::WalkDirection(int16_t bot) {
    const clsPlayer& p = m_program.Players.At(bot);
    // 0 means the bot is not moving; otherwise BotLeft alone picks the direction.
    if (p.Death() || Record(bot).Paused) return 0;
    return p.BotLeft ? int16_t{-1} : int16_t{1};
}

void clsBotUI::LogError(const char* entry, const std::string& description) {
    m_program.LogWriter.WriteLog(entry + description, "error.htm");
}

bool clsBotUI::TestHurts(float x, float y, int16_t player) {
    // Any GameError, such as a bad player number from At, is logged and reported as a miss.
    try {
        const clsPlayer& p = m_program.Players.At(player);
        const double left = Int(p.X());
        const double top = Int(p.Y);
        // The box is open on every side: a point exactly on an edge does not count as inside.
        return x > left && x < left + kBoxWidth && y > top && y < top + kBoxHeight;
    } catch (const GameError& e) {
        LogError(kTestHurtsEntry, e.Description());
    }
    return false;
}

int16_t clsBotUI::GetPlayer(float x, float y) {
    try {
        // Players are tested from 1 up, so where boxes overlap the lowest-numbered living player
        // wins. The bot itself can be returned; IsFreeWay ignores that case.
        for (int i = 1; i <= m_program.Players.UpperBound(); ++i) {
            if (!m_program.Players.At(i).Death() && TestHurts(x, y, static_cast<int16_t>(i))) {
                return static_cast<int16_t>(i);
            }
        }
    } catch (const GameError& e) {
        LogError(kGetPlayerEntry, e.Description());
    }
    return -1;
}

bool clsBotUI::IsFreeWay(int16_t bot) {
    try {
        clsPlayer& p = m_program.Players.At(bot);
        const World& world = m_game.world;
        // Adding pi to the aim gives the heading of the sight line. Each step along it is (-sin,
        // cos) times the distance.
        const double a = p.WeaponAngle() + kPi;
        const double startX = p.X() + kMuzzleX - std::sin(a) * kMuzzleReach;
        const double startY = p.Y + kMuzzleY + std::cos(a) * kMuzzleReach;
        // Dohled samples are taken. In each one the player test comes before the wall test, so a
        // player standing in a solid cell is still seen. A Dohled of 0 or less sees nothing and
        // returns false.
        for (int k = 1; k <= m_program.Dohled; ++k) {
            const auto x = static_cast<float>(startX - std::sin(a) * kSightStep * k);
            const auto y = static_cast<float>(startY + std::cos(a) * kSightStep * k);
            const int16_t seen = GetPlayer(x, y);
            if (seen != -1 && seen != bot) {
                Record(bot).Target = seen;
                return true;
            }
            // The sample is turned into a collision cell relative to the map offset. Off-grid
            // cells count as solid, so a sight line leaving the map ends there.
            const double column = Int((x - world.MapOffsetX) / World::kTileSize);
            const double row = Int((y - world.MapOffsetY) / World::kTileSize);
            if (IsSolidCell(world, column, row)) return false;
        }
    } catch (const GameError& e) {
        LogError(kFreeWayEntry, e.Description());
    }
    return false;
}

float clsBotUI::AimStep(int16_t bot) {
    clsPlayer& p = m_program.Players.At(bot);
    // A target below 1 is read as player 1.
    const int16_t targetNumber = std::max<int16_t>(Record(bot).Target, 1);
    const clsPlayer& target = m_program.Players.At(targetNumber);
    const float fromX = p.X() + kShoulderX;
    const float fromY = p.Y + kShoulderY;
    // A bot with no one to aim at yet looks ahead along its way, so it finds players on its floor.
    const bool idle = targetNumber == bot;
    const float toX = idle ? fromX + (p.BotLeft ? -kLookAhead : kLookAhead) : target.X() + kChestX;
    const float toY = idle ? fromY : target.Y + kChestY;
    // Aim.Angle gives the heading from the shoulder to the aim point.
    const auto d = static_cast<float>(m_program.Aim.Angle(toX, toY, fromX, fromY));
    const float a = p.WeaponAngle();
    float r = a;
    // The aim moves by at most one step per call, and may not move at all. With step 0.08: a 1.00,
    // d 1.20 gives 1.08; a 1.00, d 1.05 gives 1.08 and then back to 1.00; a 1.30, d 1.20 gives
    // 1.22.
    if (a < d) r = a + kAimStep;
    if (r > d) r = r - kAimStep;
    return r;
}

void clsBotUI::Attacked(int16_t bot, int16_t attacker) { Record(bot).Target = attacker; }

void clsBotUI::Brain(int16_t bot) {
    clsPlayer& p = m_program.Players.At(bot);
    if (p.Death()) return;
    BotRecord& record = Record(bot);
    Random& random = m_program.Rng;

    // The aim turns on every call, even while the bot pauses.
    p.SetWeaponAngle(AimStep(bot));

    // Now and then a bot stands still for a while.
    if (record.PauseEvery != 0 && !record.Paused) {
        if (record.PauseTimer->TimerTo(record.PauseEvery) && p.State < clsPlayer::kRising) {
            p.State = clsPlayer::kStanding;
            record.Paused = true;
        }
    } else if (record.Paused && record.PauseTimer->TimerTo(record.PauseLength)) {
        record.Paused = false;
        record.PauseLength = 0;
        record.PauseEvery = 0;
    }
    // For rnd() in [0, 1), the draw gives an interval of 5 to 14 s and a length of 2 to 6 s, in
    // whole seconds. A pause in progress can have its length replaced by a new draw.
    if (record.PauseDrawTimer->TimerTo(kPauseDrawPeriod)) {
        record.PauseEvery = static_cast<int16_t>(Int(random.rnd() * 10 + 5) * 1000);
        record.PauseLength = static_cast<int16_t>(Int(random.rnd() * 5 + 2) * 1000);
    }
    // Copied to the player so Jump refuses to start a jump while the bot pauses.
    p.BotPaused = record.Paused;

    if (record.StepTimer->Timr(kStepPeriod) && !record.Paused) {
        // The X before the step is kept, so a step into a wall can be undone.
        record.LastX = static_cast<int32_t>(Int(p.X()));
        if (p.BotLeft) {
            GoLeft(bot);
        } else {
            GoRight(bot);
        }
        if (p.JeKolize()) {
            p.SetX(static_cast<float>(record.LastX));
            // A jump that is still rising gets its chance to carry the bot over; blocked once it
            // has ended, the bot gives up and turns back.
            if (record.BlockState == kBlocked && p.State != clsPlayer::kRising) {
                p.BotLeft = !p.BotLeft;
                record.BlockState = kFree;
            } else if (p.State < clsPlayer::kRising) {
                p.State = clsPlayer::kRising;
                record.BlockState = kBlocked;
            }
        } else if (p.State < clsPlayer::kRising) {
            record.BlockState = kFree;  // on its feet and moving again: the obstacle is behind it
        }
    }

    if (record.ChoiceTimer->TimerTo(kChoicePeriod)) {
        const int16_t best = p.BotWeapon();
        if (best != p.Weapon()) p.SetWeapon(static_cast<uint8_t>(best));
        // The sum rnd() + rnd() + 1, truncated, is 1 only when the two draws add to less than 1.
        // For two uniform draws that holds half the time, so left and right are equally likely.
        p.BotLeft = Int(random.rnd() + random.rnd() + 1) == 1;
        // A snapshot of the aim at this choice, which the fire check below compares against.
        record.LastAngle = p.WeaponAngle();
    }

    if (record.FireTimer->Timr(record.AimDelay)) {
        // The angles are compared as formatted rounded values. If the aim still matches the last
        // choice, the bot draws a new delay of 1 to 2000 ms instead of firing.
        if (FormatNumber(RoundHalfEven(p.WeaponAngle())) == FormatNumber(RoundHalfEven(record.LastAngle))) {
            record.AimDelay = static_cast<int16_t>(Int(random.rnd() * 2000 + 1));
        } else if (IsFreeWay(bot)) {
            // k is drawn from 1 to Fajr, and the bot fires only when k equals Int(Fajr / 2), so a
            // larger Fajr fires less often. Fajr 10 fires when k is 5, about one check in ten.
            // With Fajr 1 the target is 0, which k never equals.
            const double k = Int(random.rnd() * m_program.Fajr + 1);
            if (k == Int(m_program.Fajr / 2.0)) p.LetFire();
        }
    }
}

void SelectBotLevel(Program& program, const std::string& level) {
    const auto script = program.Resolve("\\skripta\\botui.script");
    // The file is checked before any engine setup, so the missing-file error names the path.
    if (!FileExists(script)) RaiseFileNotFound(script.string());
    ScriptControl control;
    control.SetLanguage("jscript");
    clsScripts scr(program);
    control.AddObject("scr", scr, true);
    control.AddCode(OpenFile(script, program.LogWriter));
    try {
        // The level name is run as a procedure of the script.
        control.Run(level);
    } catch (const ScriptError& e) {
        // The script engine's words for a procedure that is not there name no file; a missing
        // member inside the level keeps its own line and words.
        const bool levelMissing = e.Number() == ErrorNumber::kNoSuchMember && e.Line() == 0;
        // Any other script error, including a missing member inside a level, propagates unchanged.
        if (!levelMissing) throw;
        throw GameError(e.Number(), "The bot level \"" + level + "\" is not defined in " + script.string());
    }
}
