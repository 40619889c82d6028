// The engine form: one game from loading the map to the teardown — the per-game objects, the
// waiting and end-of-game timers, the frame loop and its logic timers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/clsDirectInput.h"
#include "platform/Input.h"
#include "engine/StateDump.h"
#include "engine/WindowTimer.h"
#include "net/NetGameLink.h"
#include "platform/EventPump.h"
#include "platform/ScriptControl.h"
#include "scripting/clsScripts.h"
#include "startup/clsTimer.h"
#include "world/GraphicsLayer.h"
#include "world/World.h"
#include "world/clsObject.h"
#include "core/GameError.h"

struct Program;

/// How a game ended.
struct GameResult {
    /// The game got past its waiting stage and its frame loop ran.
    bool Started = false;
    /// Why the game could not be played; empty when it could.
    std::string Error;
    /// The state of the game when its frame loop ended.
    std::string StateDump;
    /// The window was closed: the whole program should end.
    bool QuitRequested = false;
    /// Why the network ended a game that had started (the host left); empty otherwise.
    std::string Notice;
};

class frmEngine {
public:
    frmEngine(Program& program, std::string mapName);
    ~frmEngine();
    frmEngine(const frmEngine&) = delete;
    frmEngine& operator=(const frmEngine&) = delete;

    /// Loads the game, runs it until it ends and releases it.
    GameResult Run();

    // The game's run state.
    bool Paused = false;
    bool Waiting = false;
    double FrameCount = 0;
    double FrameRate = 0;

    Game& GetGame() { return m_game; }
    /// The game's keyboard and mouse object, made with the form so that its readers can be replaced
    /// before the game runs.
    clsDirectInput& DirectInputObject() { return *DirectInput; }

private:
    void Form_Load();
    /// The game cannot be played: the reason is kept for the caller and logged.
    void FailGame(int number, const std::string& description);
    void Form_Unload();
    int ReleaseEngine();
    void tmrWaiting_Timer();
    void tmrEndGame_Timer();
    void GameLoop();
    void VykresliSprajty();
    void DrawHudTexts();
    void DrawLoadingScreen(const std::string& caption);
    void RecoverDisplay();
    /// Runs one step of a pass; its error is held for the end of the pass instead of skipping the rest.
    void PassStep(const std::function<void()>& step);
    /// Logs the errors held during the pass, each kind once per game.
    void ReportPassErrors();
    void PrintFrameRateCaption();
    void DoEvents();
    void HandleInput(const platform::InputEvent& event);
    void WireInput();
    void DirectInput_KeyDown(uint8_t code);
    void DirectInput_KeyUp(uint8_t code);
    void DirectInput_MouseMove(int16_t dx, int16_t dy, float x, float y);
    void DirectInput_MouseClick(float x, float y, int16_t button);
    void DirectInput_MouseRoll(int16_t dz);
    void SetPaused(bool paused);
    void OpenChat();
    void CloseChat(bool send);
    void ChatKey(const platform::InputEvent& event);
    void DrawPlayers();
    void TrapKeysTimerError(const GameError& error);

    void AnimTimer_Tick();
    void MapTimer_Tick();
    /// A message box over the running game: the screen and the mouse are handed back while it shows.
    void ShowBoxOverGame(const std::string& text, const std::string& title);
    void KeysTimer_Tick();
    void GravityTimer_Tick();
    void MiscTimer_Tick();

    Program& m_program;
    std::string m_mapName;
    GraphicsLayer m_graphics;
    platform::EventPump m_pump;
    platform::Input m_input;
    std::unique_ptr<clsDirectInput> DirectInput;
    Game m_game;
    World& m_world;

    // The map script and the objects it sees.
    ScriptControl m_mapScript;
    clsScripts CONTROL;
    clsTimer TIMER;
    bool m_mapScriptReported = false;

    // The five logic timers, the frame counter and the message timer.
    clsTimer AnimTimer, MapTimer, KeysTimer, GravityTimer, MiscTimer;
    clsTimer m_frameCounter, m_messageTimer;

    // Window timers.
    WindowTimer tmrWaiting, tmrEndGame;

    std::shared_ptr<platform::Surface> m_loadingPicture;
    double m_lastProgressDraw = 0;
    int64_t m_passes = 0;
    // The screenshot key was pressed: the frame of this pass is saved before it is shown.
    bool m_screenshotWanted = false;
    bool m_chatOpen = false;
    std::string m_chatText;
    bool m_started = false;
    bool m_quitRequested = false;
    bool m_displayOpen = false;
    bool m_mapLoaded = false;
    std::string m_stateDump;
    // The errors of the running pass, and every kind already logged.
    std::vector<std::pair<int, std::string>> m_passErrors;
    std::set<std::string> m_loggedPassErrors;
    std::string m_error;
    // The network side of a network game; empty in a single-player game.
    std::unique_ptr<NetGameLink> m_net;
};
