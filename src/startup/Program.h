// The program-wide state that start-up creates and every part of the game shares for the whole run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/clsDirectSound.h"
#include "core/Random.h"
#include "engine/AngleRoutine.h"
#include "engine/GameResults.h"
#include "net/clsNet.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/Display.h"
#include "platform/ScriptControl.h"
#include "players/PlayerArray.h"
#include "scripting/clsMod.h"
#include "startup/CommandLine.h"
#include "startup/clsLogWrite.h"
#include "startup/clsTimer.h"
#include "world/clsEffects.h"

class clsLanguage;
class FormHost;
class Game;

/// The player's colour, each component 0..1.
struct PlayerColour {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
};

/// Everything the game keeps for the whole run. Members keep the game's names.
struct Program {
    Program(std::filesystem::path appPath, CommandLine options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The real path of a game path under the program folder ("\skripta\config.cfg").
    std::filesystem::path Resolve(std::string_view gamePath) const;

    // Where the program lives and what it was started with.
    std::filesystem::path AppPath;
    CommandLine Options;
    std::string TempDir;
    std::filesystem::path RunFolder;  // this run's own temporary folder, removed with the program

    // Start-up values.
    std::string Lang = "cze";
    int16_t SyncInterval = 500;
    int16_t SoundVolume = 2000;
    int16_t MusicVolume = 2000;

    // Settings read from config.cfg.
    bool NoSound = true;
    bool NoMusic = true;
    int32_t ScreenW = 0;
    int32_t ScreenH = 0;
    int32_t ScreenBpp = 0;
    int32_t ScreenRefresh = 0;
    int32_t RenderMode = 0;
    float MouseSens = 0.0f;
    uint8_t KeyLeft = 0;
    uint8_t KeyRight = 0;
    uint8_t KeyJump = 0;
    uint8_t KeyFire = 0;
    uint8_t KeyFragTable = 0;
    uint8_t KeyPause = 0;
    uint8_t KeyScreenshot = 0;
    /// Names over the other players' heads (key "names" of section "game").
    bool ShowNames = true;

    // The player profile.
    std::string PlayerName;
    int16_t ProfileNumber = 0;  // kept and written back unchanged
    std::string PlayerSkin;
    PlayerColour PlayerColor;
    bool FreeMode = false;

    // Program-wide services.
    clsLogWrite LogWriter;
    std::unique_ptr<clsLanguage> LangTable;
    std::unique_ptr<ScriptControl> ScriptHost;
    platform::Dialog Dialog;
    std::unique_ptr<platform::IClock> Clock;
    Random Rng;

    /// Effect scripts, each read from disk once per run.
    EffectScriptCache EffectScripts{*this};

    // Bot chat lines: on dying, and on scoring a frag.
    std::vector<std::string> BotTalkDeath;
    std::vector<std::string> BotTalkFrag;

    // The game-mode modifiers.
    clsMod Mod;

    // Bot settings the level scripts set: how far bots see and how eagerly they fire.
    int16_t Dohled = 0;
    uint8_t Fajr = 0;

    // The players, who outlive each game, and the one this machine controls.
    PlayerArray Players{*this};
    int16_t LocalPlayer = 1;

    /// The bots' step correction for the frame rate (nothing sets a rate, so it stays 0).
    clsFrameCorector FrameCorector;

    /// The aiming angle routine shared by the mouse aim and the bots; it remembers its last angle.
    AngleRoutine Aim;

    /// Sound effects and music for the whole run; silent until initialised with a window.
    clsDirectSound Audio{*this};

    /// The network: the session of a network game and its messages (idle in a single-player game).
    clsNet Net{*this};

    /// The game being played, while one is (the engine sets and clears it).
    Game* CurrentGame = nullptr;

    // The next game as the new-game choices set it.
    int16_t BotCount = 0;
    int16_t FragLimit = 10;

    // What the results screen shows: set when a game gets past its waiting stage, cleared when the
    // screen has shown it. The shot counts add up over the game and are reset by the screen.
    bool GameStarted = false;
    GameResults Results;
    int32_t ShotsFired = 0;
    int32_t ShotsHit = 0;

    /// The most players a hosted network game admits (2..16, changed in steps of 2 by the menu).
    int16_t MaxPlayers = PlayerArray::kMaxPlayers;
    /// An error another part of the game leaves for the menu to show when it next comes up.
    std::string PendingError;

    /// The one game window: opened by the front end or the first game, it stays open for the rest of
    /// the run (a game only releases its own pictures).
    platform::Display Window;
    /// Opens Window at the configured size and renderer, unless it is open already. A size cut to
    /// the screen is written back to ScreenW and ScreenH. False (logged in engine.htm) when nothing
    /// can be drawn.
    bool OpenWindow();
    /// The code of the button last pressed in the message box; 0 while none has been.
    int32_t BoxResult = 0;
    /// The forms on Window, made on first use (Window should be open by then).
    FormHost& Forms();

    /// Whether the forms' loop waits for the display's pace (not headless, not a repeatable run).
    bool PacedFrontEnd() const { return !Options.Headless && !Options.FixedStep; }

    /// In a repeatable run, moves the clock on by one pass of the game loop; otherwise does nothing.
    void AdvanceFixedStep();

private:
    std::unique_ptr<FormHost> m_forms;
};
