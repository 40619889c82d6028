// The engine form: one game from loading the map to the teardown — the per-game objects, the
// waiting and end-of-game timers, the frame loop and its logic timers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/StateDump.h"
#include "engine/WindowTimer.h"
#include "platform/EventPump.h"
#include "platform/ScriptControl.h"
#include "scripting/clsScripts.h"
#include "startup/clsTimer.h"
#include "world/GraphicsLayer.h"
#include "world/World.h"
#include "world/clsObject.h"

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
};

class frmEngine {
public:
    static constexpr int kMessageLines = 6;

    frmEngine(Program& program, std::string mapName);
    ~frmEngine();
    frmEngine(const frmEngine&) = delete;
    frmEngine& operator=(const frmEngine&) = delete;

    /// Loads the game, runs it until it ends and releases it.
    GameResult Run();

    // The game's run state.
    bool NetAdmitted = false;
    bool Paused = false;
    bool Waiting = false;
    bool FragTableShown = false;
    double FrameCount = 0;
    double FrameRate = 0;
    std::array<std::string, kMessageLines> MessageLines;

    World& GameWorld() { return m_world; }

private:
    void Form_Load();
    void Form_Unload();
    int ReleaseEngine();
    void tmrWaiting_Timer();
    void tmrEndGame_Timer();
    void GameLoop();
    void VykresliSprajty();
    void DrawHudTexts();
    void DrawLoadingScreen(const std::string& caption);
    void RecoverDisplay();
    void DoEvents();
    void HandleInput(const platform::InputEvent& event);
    void CentreViewOnFirstSwapPoint();

    void AnimTimer_Tick();
    void MapTimer_Tick();
    void KeysTimer_Tick();
    void GravityTimer_Tick();
    void MiscTimer_Tick();

    Program& m_program;
    std::string m_mapName;
    GraphicsLayer m_graphics;
    platform::EventPump m_pump;
    World m_world;
    Camera m_camera;

    // The map script and the objects it sees.
    ScriptControl m_mapScript;
    clsScripts CONTROL;
    clsTimer TIMER;
    bool m_mapScriptFailed = false;

    // The five logic timers, the frame counter and the message timer.
    clsTimer AnimTimer, MapTimer, KeysTimer, GravityTimer, MiscTimer;
    clsTimer m_frameCounter, m_messageTimer;

    // Window timers.
    WindowTimer tmrWaiting, tmrEndGame;

    // The death overlay and whether it is playing.
    clsObject m_overlay;
    bool m_overlayActive = false;
    float m_fragPanelFade = 0;

    std::shared_ptr<platform::Surface> m_loadingPicture;
    double m_lastProgressDraw = 0;
    float m_mouseX = 0;
    float m_mouseY = 0;
    int64_t m_passes = 0;
    bool m_started = false;
    bool m_quitRequested = false;
    bool m_displayOpen = false;
    bool m_mapLoaded = false;
    std::string m_stateDump;
    std::string m_error;
};
