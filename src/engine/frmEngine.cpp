// One game: loading, the wait for admission, the frame loop and the teardown.
#include "engine/frmEngine.h"

#include <chrono>
#include <thread>

#include "core/Convert.h"
#include "core/GameError.h"
#include "engine/GameMusic.h"
#include "engine/HudFigures.h"
#include "engine/ReleaseSteps.h"
#include "frontend/NetFailureText.h"
#include "frontend/clsLanguage.h"
#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "world/MapLoader.h"
#include "world/Screenshot.h"
#include "world/TextDrawing.h"

namespace {

constexpr double kLogicInterval = 10.0;
constexpr double kWaitingInterval = 50.0;
// The decided game stays on screen a moment, with its frag table, before it ends.
constexpr double kEndGameInterval = 2500.0;
constexpr double kFrameCountInterval = 1000.0;
constexpr double kMessageInterval = 5000.0;
constexpr double kProgressRedraw = 100.0;
constexpr auto kIdleSleep = std::chrono::milliseconds(5);
constexpr int kDisplayRecoveryTries = 3;
constexpr const char* kEngineLog = "engine.htm";

// Language texts the engine shows.
constexpr int16_t kTextPaused = 3;
constexpr int16_t kTextLeader = 10;
constexpr int16_t kTextChat = 4;
constexpr int16_t kTextFrameRate = 11;

// Kinds of frame errors written to error.htm in one game; a flood of different ones stops there.
constexpr size_t kMaxLoggedPassErrors = 32;

}  // namespace

frmEngine::frmEngine(Program& program, std::string mapName)
    : m_program(program),
      m_mapName(std::move(mapName)),
      m_graphics(program),
      m_game(program),
      m_world(m_game.world),
      CONTROL(program),
      TIMER(*program.Clock),
      AnimTimer(*program.Clock),
      MapTimer(*program.Clock),
      KeysTimer(*program.Clock),
      GravityTimer(*program.Clock),
      MiscTimer(*program.Clock),
      m_frameCounter(*program.Clock),
      m_messageTimer(*program.Clock),
      tmrWaiting(*program.Clock, kWaitingInterval),
      tmrEndGame(*program.Clock, kEndGameInterval) {
    AnimTimer.Tick = [this] { AnimTimer_Tick(); };
    MapTimer.Tick = [this] { MapTimer_Tick(); };
    KeysTimer.Tick = [this] { KeysTimer_Tick(); };
    GravityTimer.Tick = [this] { GravityTimer_Tick(); };
    MiscTimer.Tick = [this] { MiscTimer_Tick(); };
    tmrWaiting.Timer = [this] { tmrWaiting_Timer(); };
    tmrEndGame.Timer = [this] { tmrEndGame_Timer(); };
    m_game.LoadSkinSurfaces = [this](int player, const std::string& skin) {
        m_graphics.LoadSkinSurfaces(player, skin);
    };
    m_game.ResizePlayerSurfaces = [this](int count) { m_graphics.ResizeSkinSurfaces(count); };
    if (program.Net.InSession()) {
        m_game.NetGame = true;
        m_net = std::make_unique<NetGameLink>(m_game, program.Net);
    }
    m_game.GameDecided = [this] { tmrEndGame.SetEnabled(true); };
    clsDirectSound& audio = program.Audio;
    m_game.PlaySound = [&audio](const std::string& file, float x, float listenerX) { audio.PlayAt(file, x, listenerX); };
    m_game.PlayEndMusic = [&audio] { GameMusic::StartEnd(audio); };
    m_game.FragLimit = program.FragLimit;
    DirectInput = std::make_unique<clsDirectInput>(m_program, m_input);
    WireInput();
}

frmEngine::~frmEngine() = default;

GameResult frmEngine::Run() {
    try {
        Form_Load();
        // The waiting timer starts the frame loop once the map is loaded and the player admitted.
        while (!m_started && (m_game.NetAdmitted || Waiting) && !m_quitRequested) {
            m_program.AdvanceFixedStep();
            DoEvents();
            if (!m_program.Options.FixedStep) std::this_thread::sleep_for(kIdleSleep);
        }
    } catch (const GameError& e) {
        FailGame(e.Number(), e.Description());
    } catch (const std::exception& e) {
        // A fault of the library (memory, a bad index) ends the game with a message, never the program.
        FailGame(ErrorNumber::kInternalError, e.what());
    }
    std::string notice;
    if (m_net && m_net->EndReason().Failed()) (m_started ? notice : m_error) = GameEndedText(m_program, m_net->EndReason());
    Form_Unload();
    return {m_started, m_error, m_stateDump, m_quitRequested, notice};
}

void frmEngine::FailGame(int number, const std::string& description) {
    m_error = description + " (#" + std::to_string(number) + ")";
    m_program.LogWriter.WriteLog("<b>Chyba</b> při spuštění hry (" + m_mapName + "), #" + std::to_string(number) +
                                     ", Reason:<i>" + description + "</i>",
                                 "error.htm");
}

void frmEngine::Form_Load() {
    m_pump.Attach(&m_graphics.Display());
    m_pump.Attach(&m_input);
    if (!m_graphics.InitDirectDraw()) {
        throw GameError(ErrorNumber::kInvalidProcedureCall, "The display cannot be opened; see engine.htm");
    }
    m_displayOpen = true;
    m_game.Particles.SetImage(m_graphics.ParticleSurface());
    m_game.Particles.SetDisplay(&m_graphics.Display());
    DirectInput->Initialize(m_graphics.Display().WindowId());
    DirectInput->SetCursor(static_cast<float>(m_program.ScreenW) / 2, static_cast<float>(m_program.ScreenH) / 2);
    m_program.Audio.Initialize(static_cast<int32_t>(m_graphics.Display().WindowId()));
    GameMusic::StartLoading(m_program.Audio);

    // The map's loading picture, when it has one.
    const auto picture = m_program.Resolve("\\mapy\\" + m_mapName + ".bmp");
    if (std::filesystem::exists(picture)) m_loadingPicture = m_graphics.LoadSurface(picture, false);
    DrawLoadingScreen("");

    MapLoadContext context{
        m_program,
        [this](const std::filesystem::path& path, bool texture) { return m_graphics.LoadSharedSurface(path, texture); },
        [this](const std::string& caption) { DrawLoadingScreen(caption); }};
    LoadMap(m_world, m_mapName, true, &m_mapScript, context);
    m_mapLoaded = true;

    m_mapScript.AddObject("CONTROL", CONTROL, true);
    m_mapScript.AddObject("TIMER", TIMER, true);
    m_mapScript.AddObject("PARTICLES", m_game.Particles, true);

    m_loadingPicture.reset();

    // The local player of a single-player game or of the host; a joining machine gets its own when
    // the host admits it.
    const bool joining = m_program.Net.NetRole() == clsNet::kRoleClient;
    if (!joining) m_game.CreateLocalPlayer();
    m_game.Bots.CreateBot(m_program.BotCount);
    m_graphics.ResizeSkinSurfaces(m_program.Players.UpperBound());
    GameMusic::StartMap(m_program.Audio, m_world.MapMusic);

    m_game.NetAdmitted = !joining;
    Waiting = joining;
    m_game.FragFade = 0;
    if (m_net) m_net->Start();
    tmrWaiting.SetEnabled(true);
}

void frmEngine::DrawLoadingScreen(const std::string& caption) {
    // Each object of a long map reports progress; the screen is redrawn only now and then.
    const double now = m_program.Clock->Milliseconds();
    if (!caption.empty() && now - m_lastProgressDraw < kProgressRedraw) {
        DoEvents();
        return;
    }
    m_lastProgressDraw = now;
    platform::Display& display = m_graphics.Display();
    display.FillBlack();
    if (m_loadingPicture) {
        platform::Surface& pic = *m_loadingPicture;
        const auto w = static_cast<int16_t>(pic.Width());
        const auto h = static_cast<int16_t>(pic.Height());
        int16_t destW = static_cast<int16_t>(m_program.ScreenW);
        int16_t destH = static_cast<int16_t>(m_program.ScreenH);
        display.ZobrazSprajt(pic, 0, 0, w, h, 0, 0, {0, 0, w - 1, h - 1}, destW, destH, 0, 1, 1, 1, 1, 0, w, h);
    }
    if (!caption.empty()) {
        constexpr int kCaptionFont = 1;
        constexpr int kCaptionRise = 60;
        const auto width = static_cast<float>(TextWidth(caption, kCaptionFont, 0));
        m_graphics.DrawText(caption, (static_cast<float>(m_program.ScreenW) - width) / 2,
                            static_cast<int16_t>(m_program.ScreenH - kCaptionRise), kCaptionFont, 1, 1, 1, 0);
    }
    display.FlipScreen();
    DoEvents();
}

void frmEngine::tmrWaiting_Timer() {
    if (!m_game.NetAdmitted || !m_world.MapLoaded) return;
    m_game.NetAdmitted = true;
    Waiting = false;
    m_started = true;
    m_program.GameStarted = true;
    m_game.FragFade = 0;
    tmrWaiting.SetEnabled(false);
    for (int i = 1; i <= m_program.Players.UpperBound(); ++i) m_program.Players.At(i);
    m_program.Results.StartGame(m_program.Players);
    GameLoop();
}

void frmEngine::tmrEndGame_Timer() {
    m_game.NetAdmitted = false;
    tmrEndGame.SetEnabled(false);
}

void frmEngine::GameLoop() {
    PrintFrameRateCaption();
    while (m_game.NetAdmitted) {
        m_program.AdvanceFixedStep();
        if (!Waiting && !Paused) {
            PassStep([this] { AnimTimer.Timr(kLogicInterval); });
            PassStep([this] { MapTimer.Timr(kLogicInterval); });
            PassStep([this] { DirectInput->CheckMouse(); });
            PassStep([this] { DirectInput->CheckKeyboard(); });
            PassStep([this] { KeysTimer.Timr(kLogicInterval); });
            PassStep([this] { GravityTimer.Timr(kLogicInterval); });
        }
        if (m_game.OverlayActive) PassStep([this] { MiscTimer.Timr(kLogicInterval); });
        VykresliSprajty();
        if (Paused) {
            PassStep([this] { m_graphics.DrawPauseText(TextOrEmpty(m_program.LangTable.get(), kTextPaused)); });
        }
        // The shot is read from the finished frame, before the flip hands the buffer over.
        if (m_screenshotWanted || m_passes + 1 == m_program.Options.ScreenshotAt) {
            m_screenshotWanted = false;
            PassStep([this] { TakeScreenshot(m_program, m_graphics.Display(), LocalTimeNow()); });
        }
        FrameCount += 1;
        if (m_frameCounter.TimerTo(kFrameCountInterval)) {
            FrameRate = FrameCount;
            FrameCount = 0;
        }
        PassStep([this] { m_graphics.FlipScreen(); });
        PassStep([this] { DoEvents(); });
        ReportPassErrors();
        // A value that cannot be drawn is no lost display: only a display that is gone is made again.
        if (m_graphics.IsDisplayLost()) RecoverDisplay();

        ++m_passes;
        if (m_program.Options.Frames && m_passes >= *m_program.Options.Frames) m_game.NetAdmitted = false;
    }
    m_program.Results.TakeFinalScores(m_program.Players);
    GameCounters counters;
    counters.MapName = m_mapName;
    counters.Passes = m_passes;
    counters.FrameRate = FrameRate;
    counters.Holes = static_cast<int32_t>(m_game.Holes.Count());
    counters.Effects = static_cast<int32_t>(m_game.Effects.Count());
    counters.Bursts = static_cast<int32_t>(m_game.Particles.BurstCount());
    counters.ShotsFired = m_game.ShotsFired;
    counters.ShotsHit = m_game.ShotsHit;
    m_program.ShotsFired += m_game.ShotsFired;
    m_program.ShotsHit += m_game.ShotsHit;
    counters.Shots = static_cast<int32_t>(m_game.Shots.Shots().size());
    counters.GameOver = m_game.GameOver;
    counters.Watch = &m_game.Watch;
    counters.NetAdmitted = m_program.Net.Admitted();
    m_stateDump = DumpState(m_program, m_world, counters);
}

void frmEngine::PrintFrameRateCaption() {
    // The frame counter's caption goes on the window once, before the first frame covers it.
    PassStep([this] {
        m_graphics.Display().FillBlack();
        m_graphics.DrawSystemText(0, 0, TextOrEmpty(m_program.LangTable.get(), kTextFrameRate));
        m_graphics.FlipScreen();
    });
    ReportPassErrors();
}

void frmEngine::PassStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const GameError& e) {
        m_passErrors.emplace_back(e.Number(), e.Description());
    } catch (const std::exception& e) {
        m_passErrors.emplace_back(ErrorNumber::kInternalError, e.what());
    }
}

void frmEngine::ReportPassErrors() {
    for (const auto& [number, description] : m_passErrors) {
        // A fault that comes back every pass is written once; the kinds remembered are bounded.
        if (m_loggedPassErrors.size() >= kMaxLoggedPassErrors) break;
        if (!m_loggedPassErrors.insert(std::to_string(number) + " " + description).second) continue;
        m_program.LogWriter.WriteLog("<b>Chyba</b> ve snímku, #" + std::to_string(number) + ", Reason:<i>" +
                                         description + "</i>",
                                     "error.htm");
    }
    m_passErrors.clear();
}

void frmEngine::RecoverDisplay() {
    m_program.LogWriter.WriteLog("Obrazovka ztracena, obnovuji..", kEngineLog);
    // A reset device keeps its window: remaking the textures from the kept pixels is enough.
    if (m_graphics.RebuildDisplay()) return;
    m_error = "The display was lost and cannot be opened again; see engine.htm";
    for (int attempt = 0; attempt < kDisplayRecoveryTries; ++attempt) {
        m_graphics.ReleaseDisplay();
        try {
            if (m_graphics.InitDirectDraw()) {
                m_error.clear();
                return;
            }
        } catch (const GameError& e) {
            // A picture the game needs has gone: no further try can bring it back. The game still
            // ends through its loop, so its state is kept.
            m_error = e.Description() + " (#" + std::to_string(e.Number()) + ")";
            break;
        }
    }
    m_displayOpen = false;
    m_game.NetAdmitted = false;
}

void frmEngine::VykresliSprajty() {
    PassStep([this] { m_graphics.DrawBackground(m_world); });
    PassStep([this] { m_graphics.DrawBackLayer(m_world); });
    PassStep([this] {
        m_game.Holes.Draw(m_graphics.Display(), m_graphics.HolesSurface(), m_world.MapOffsetX, m_world.MapOffsetY);
    });
    DrawPlayers();
    PassStep([this] { m_graphics.DrawShots(m_game.Shots.Shots(), m_world); });
    PassStep([this] {
        m_game.Effects.DrawEffects(m_graphics.Display(), m_graphics.EffectImages(), m_world.MapOffsetX,
                                   m_world.MapOffsetY);
    });
    PassStep([this] { m_game.Particles.BltParticles(m_graphics.Display(), m_world.MapOffsetX, m_world.MapOffsetY); });
    PassStep([this] { m_graphics.DrawWeaponItems(m_game.WeaponItems, m_world); });
    PassStep([this] { m_graphics.DrawFrontLayer(m_world); });
    PassStep([this] { m_graphics.DrawNameTags(m_program.Players); });
    PassStep([this] {
        const clsPlayer* local = m_program.Players.Find(m_program.LocalPlayer);
        if (local && local->count() > 0) {
            m_graphics.DrawHud(local->Health(), static_cast<int16_t>(local->WepPosun() / 2));
        }
    });
    PassStep([this] { m_graphics.DrawCrosshair(DirectInput->CursorX(), DirectInput->CursorY()); });
    PassStep([this] { DrawHudTexts(); });
    if (m_messageTimer.TimerTo(kMessageInterval)) m_game.DropMessage();
    if (m_game.OverlayActive) PassStep([this] { m_graphics.DrawDeathOverlay(m_game.Overlay); });
    if (m_game.FragTableShown) {
        PassStep([this] { m_graphics.DrawFragPanel(m_game.FragFade); });
        PassStep([this] { m_graphics.DrawFragTable(m_program.Players); });
    }
}

void frmEngine::DrawPlayers() {
    for (int i = 1; i <= m_program.Players.UpperBound(); ++i) {
        const clsPlayer* player = m_program.Players.Find(i);
        if (!player || player->Player == 0) continue;
        PassStep([&] { m_graphics.DrawShadow(*player, m_world); });
        PassStep([&] { m_graphics.DrawFireGlow(*player); });
        PassStep([&] { m_graphics.DrawLegs(*player); });
        PassStep([&] { m_graphics.DrawBody(*player); });
        PassStep([&] { m_graphics.DrawHead(*player); });
        PassStep([&] { m_graphics.DrawWeaponArm(*player); });
    }
}

void frmEngine::DrawHudTexts() {
    constexpr float kWhite = 1.0f;
    const int32_t h = m_program.ScreenH;
    const clsPlayer* local = m_program.Players.Find(m_program.LocalPlayer);
    if (!local) return;
    const clsPlayer* leader = m_program.Players.Find(m_game.LeaderPlayer);
    if (!leader) leader = local;
    m_graphics.DrawText(TextOrEmpty(m_program.LangTable.get(), kTextLeader) + leader->sName + ", " + std::to_string(m_game.LeaderFrags), 0,
                        0, 0, kWhite, kWhite, kWhite, 0);
    // The message lines stand 15 px apart: a font whose glyphs fit that pitch keeps them apart, and the
    // status line stands below the last of them.
    constexpr int kMessageTop = 40;
    constexpr int kMessagePitch = 15;
    constexpr int kMessageFont = 3;
    constexpr int16_t kMessageReduction = 3;
    if (!m_game.StatusText.empty()) {
        constexpr int kStatusGap = 4;
        constexpr auto kStatusY = static_cast<int16_t>(kMessageTop + kMessagePitch * Game::kMessageLines + kStatusGap);
        m_graphics.DrawText(m_game.StatusText, 0, kStatusY, 1, 1.0f, 0.8f, 0.2f, 4);
    }
    m_graphics.DrawText(HealthFigure(local->Health()), 11, static_cast<int16_t>(h - 41), 0, kWhite, kWhite,
                        kWhite, 7);
    m_graphics.DrawText(std::to_string(local->Frags()), static_cast<float>(m_program.ScreenW - 70),
                        static_cast<int16_t>(h - 47), 0, 1.0f, 0.1f, 0.1f, 0);
    m_graphics.DrawText(std::to_string(local->count() > 0 ? local->WeaponAmmo() : 0), 145,
                        static_cast<int16_t>(h - 41), 0, kWhite, kWhite, kWhite, 8);
    if (m_chatOpen) {
        constexpr int kChatRise = 100;
        // The letters of the large font fill their cells but for four pixels: packed any tighter, each
        // outline cuts into the letter before it and the line being typed turns to mush.
        constexpr int16_t kChatReduction = 4;
        m_graphics.DrawText(TextOrEmpty(m_program.LangTable.get(), kTextChat) + local->sName + ": " + m_chatText + "_", 10,
                            static_cast<int16_t>(h - kChatRise), 0, kWhite, kWhite, kWhite, kChatReduction);
    }
    for (int i = 0; i < Game::kMessageLines; ++i) {
        const std::string& line = m_game.Messages[static_cast<size_t>(i)];
        if (!line.empty()) {
            m_graphics.DrawText(line, 10, static_cast<int16_t>(kMessageTop + kMessagePitch * i), kMessageFont, 1.0f,
                                1.0f, 0.0f, kMessageReduction);
        }
    }
}

void frmEngine::DoEvents() {
    m_pump.Pump();
    if (m_pump.QuitRequested()) {
        m_quitRequested = true;
        m_game.NetAdmitted = false;
    }
    for (const platform::InputEvent& event : m_pump.TakeEvents()) HandleInput(event);
    if (m_net) {
        m_net->DoEvents();
        Waiting = m_net->Waiting();
    }
    tmrWaiting.Poll();
    tmrEndGame.Poll();
}

void frmEngine::HandleInput(const platform::InputEvent& event) {
    if (m_chatOpen) {
        ChatKey(event);
        return;
    }
    // The window's own key events: P pauses the game, M ends it; Escape also ends a paused game,
    // whose input devices are not polled. P and M are the letters of the player's keyboard layout,
    // wherever they lie.
    if (event.Kind != platform::InputEvent::Type::KeyDown || event.Repeat) return;
    if (event.Keycode == platform::Keycode::kP) SetPaused(!Paused);
    // M decides the game at once, with the score as it stands.
    if (event.Keycode == platform::Keycode::kM && !m_game.GameOver) m_game.CheckFragLimit(true);
    if (event.Scancode == platform::Scancode::kEscape && Paused) {
        if (m_net) m_net->Leave();
        m_game.NetAdmitted = false;
    }
}

void frmEngine::OpenChat() {
    m_chatOpen = true;
    m_chatText.clear();
    // Typing is not playing: the keys held when the line opened are let go.
    m_game.KeyState.fill(false);
    m_input.StartTextInput();
}

void frmEngine::CloseChat(bool send) {
    if (send && !m_chatText.empty()) {
        m_game.AddMessage(m_game.Local().sName + ":" + m_chatText);
        if (clsNet* net = m_game.Net()) net->SendChat(m_chatText);
    }
    m_chatOpen = false;
    m_chatText.clear();
    m_input.StopTextInput();
    // The key that closed the line is still down at the next poll: it must not act in the game too
    // (Escape would end it).
    DirectInput->SkipHeldKeys();
}

void frmEngine::ChatKey(const platform::InputEvent& event) {
    using Type = platform::InputEvent::Type;
    if (event.Kind == Type::TextInput) {
        m_chatText += event.Text;
    } else if (event.Kind == Type::KeyDown) {
        if (event.Scancode == platform::Scancode::kReturn || event.Scancode == platform::Scancode::kKeypadEnter) {
            CloseChat(true);
        } else if (event.Scancode == platform::Scancode::kEscape) {
            CloseChat(false);
        } else if (event.Scancode == platform::Scancode::kBackspace && !m_chatText.empty()) {
            // Drop the last character, not just its last byte.
            size_t cut = m_chatText.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(m_chatText[cut]) & 0xC0) == 0x80) --cut;
            m_chatText.erase(cut);
        }
    }
}

void frmEngine::SetPaused(bool paused) {
    Paused = paused;
    m_input.Capture(!paused);
}

void frmEngine::WireInput() {
    DirectInput->KeyDown = [this](uint8_t code) { DirectInput_KeyDown(code); };
    DirectInput->KeyUp = [this](uint8_t code) { DirectInput_KeyUp(code); };
    DirectInput->MouseMove = [this](int16_t dx, int16_t dy, float x, float y) { DirectInput_MouseMove(dx, dy, x, y); };
    DirectInput->MouseClick = [this](float x, float y, int16_t button) { DirectInput_MouseClick(x, y, button); };
    DirectInput->MouseRoll = [this](int16_t dz) { DirectInput_MouseRoll(dz); };
}

void frmEngine::DirectInput_KeyDown(uint8_t code) {
    constexpr uint8_t kEscape = 1;
    constexpr uint8_t kFirstWeaponKey = 2;
    constexpr uint8_t kLastWeaponKey = 6;
    constexpr uint8_t kChatKey = 20;
    if (m_chatOpen) return;
    if (m_world.MapLoaded) m_game.KeyState[code] = true;
    if (code == kEscape) {
        if (m_net) m_net->Leave();
        m_game.NetAdmitted = false;
    }
    if (code == m_program.KeyScreenshot) m_screenshotWanted = true;
    if (code == kChatKey) {
        OpenChat();
        return;
    }
    if (code >= kFirstWeaponKey && code <= kLastWeaponKey) {
        m_game.Local().SetWeapon(static_cast<uint8_t>(code - kFirstWeaponKey + 1));
    }
}

void frmEngine::DirectInput_KeyUp(uint8_t code) {
    if (m_world.MapLoaded) m_game.KeyState[code] = false;
    clsPlayer& local = m_game.Local();
    const bool walkingThatWay = (code == m_program.KeyRight && local.GoRight == 1) ||
                                (code == m_program.KeyLeft && local.GoRight == 0);
    if (walkingThatWay && local.State == clsPlayer::kWalking) local.State = clsPlayer::kStanding;
}

void frmEngine::DirectInput_MouseMove(int16_t, int16_t, float x, float y) {
    constexpr float kShoulderX = 35;
    constexpr float kShoulderY = 12;
    clsPlayer& local = m_game.Local();
    // The autopilot aims a bot-driven player; the cursor, read every pass even when it is still,
    // would turn the aim back toward itself each time and the two would fight over it.
    if (local.Death() || local.Bot) return;
    local.SetWeaponAngle(static_cast<float>(m_program.Aim.Angle(x, y, local.X() + kShoulderX, local.Y + kShoulderY)));
    if (local.WeaponChange) local.MachniWeapon();
}

void frmEngine::DirectInput_MouseClick(float, float, int16_t button) {
    clsPlayer& local = m_game.Local();
    if (local.Death() || !m_game.NetAdmitted) return;
    if (button == 0) local.LetFire();
    if (button == 1 && local.State < clsPlayer::kRising) local.State = clsPlayer::kRising;
}

void frmEngine::DirectInput_MouseRoll(int16_t dz) {
    clsPlayer& local = m_game.Local();
    if (local.Death() || !m_game.NetAdmitted) return;
    local.SetWeapon(static_cast<uint8_t>(local.WeaponNext(dz >= 0)));
}

void frmEngine::AnimTimer_Tick() { m_game.AnimTimer_Tick(); }

void frmEngine::MapTimer_Tick() {
    if (!m_world.HasScript) return;
    try {
        m_mapScript.Run("move_cube");
    } catch (const ScriptError& e) {
        // Reported once: a broken map script would otherwise report itself every tick. The script
        // keeps running, as a fault in one branch of it may never come back.
        if (m_mapScriptReported) return;
        m_mapScriptReported = true;
        m_program.LogWriter.WriteLog("Řádek:" + std::to_string(e.Line()) + ", Název: " + e.Description(),
                                     "script.htm");
        ShowBoxOverGame(e.Description(), "Chyba skriptu");
    }
}

void frmEngine::ShowBoxOverGame(const std::string& text, const std::string& title) {
    // The box needs the screen and the mouse, which the game holds; it gets them back afterwards.
    m_graphics.Display().HandScreenBack();
    m_input.Capture(false);
    m_program.Dialog.MsgBox(text, platform::BoxStyle::kExclamation, title);
    m_graphics.Display().TakeScreenAgain();
    m_input.Capture(!Paused);
}

void frmEngine::KeysTimer_Tick() {
    try {
        m_game.KeysTimer_Tick();
    } catch (const GameError& e) {
        TrapKeysTimerError(e);
    }
}

void frmEngine::TrapKeysTimerError(const GameError& error) {
    m_program.LogWriter.WriteLog("<b>Chyba</b> v proceduře KeysTimer, #" + std::to_string(error.Number()) +
                                     ", Reason:<i>" + error.Description() + "</i>",
                                 "error.htm");
}

void frmEngine::GravityTimer_Tick() { m_game.GravityTimer_Tick(); }

void frmEngine::MiscTimer_Tick() { m_game.MiscTimer_Tick(); }

void frmEngine::Form_Unload() {
    DirectInput.reset();
    m_program.Audio.StopAllMusic();
    // The window stays open for the menu the game returns to; the game's own pictures go below.
    ReleaseEngine();
    // The session ends with its game: the host's clients are told, a client says goodbye.
    if (m_net) m_program.Net.DestroyDirectPlay();
    m_game.NetAdmitted = false;
}

int frmEngine::ReleaseEngine() {
    m_program.LogWriter.WriteLog("Uvolňuji paměť..", kEngineLog);
    const int errors = RunReleaseSteps({
        {m_displayOpen, [this] { m_displayOpen = false; }},
        {m_world.MapLoaded,
         [this] {
             m_world = World{};
             m_game.WeaponItems.clear();
         }},
        {true,
         [this] {
             m_game.Shots.Clear();
             m_game.Effects.Clear();
             m_game.Holes.Clear();
             m_game.Particles.Clear();
         }},
        {true, [this] { m_loadingPicture.reset(); }},
    });
    m_program.LogWriter.WriteLog("Paměť uvolněna, počet chyb: " + std::to_string(errors), kEngineLog);
    return errors;
}
