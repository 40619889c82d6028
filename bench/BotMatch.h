// A headless bot match built in memory for the benchmarks: the map, its script, the local player
// and the bots, stepped one logic pass at a time on the virtual clock.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Game.h"
#include "platform/Clock.h"
#include "players/clsBotUI.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/CommandLine.h"
#include "startup/Program.h"
#include "world/GraphicsLayer.h"
#include "world/MapLoader.h"

/// The options of a repeatable headless run.
inline CommandLine RepeatableOptions() {
    CommandLine options;
    options.Headless = true;
    options.FixedStep = true;
    options.Seed = 1;
    return options;
}

class BotMatch {
public:
    BotMatch(Program& program, const std::string& map, int bots) : m_program(program), m_graphics(program) {
        program.ScreenW = 640;
        program.ScreenH = 480;
        if (!m_graphics.InitDirectDraw()) std::exit(1);
        game = std::make_unique<Game>(program);
        game->LoadSkinSurfaces = [this](int player, const std::string& skin) { m_graphics.LoadSkinSurfaces(player, skin); };
        game->FragLimit = 32000;
        MapLoadContext context{program,
                               [this](const std::filesystem::path& p, bool t) { return m_graphics.LoadSurface(p, t); },
                               [](const std::string&) {}};
        LoadMap(game->world, map, true, &m_mapScript, context);
        m_mapScript.AddObject("CONTROL", m_control, true);
        m_mapScript.AddObject("TIMER", m_timer, true);
        clsPlayer& local = program.Players.At(1);
        local.Player = 1;
        local.InitializePlayer(program.PlayerSkin);
        game->Bots.CreateBot(static_cast<int16_t>(bots));
        game->NetAdmitted = true;
    }

    /// One pass of the frame loop's logic steps, 10 ms of game time.
    void Pass() {
        constexpr double kPassMilliseconds = 10;
        static_cast<platform::VirtualClock&>(*m_program.Clock).Advance(kPassMilliseconds);
        game->AnimTimer_Tick();
        if (game->world.HasScript) m_mapScript.Run("move_cube");
        game->KeysTimer_Tick();
        game->GravityTimer_Tick();
        // Effects advance as they are drawn; without drawing they are let go here.
        game->Effects.Clear();
    }

private:
    Program& m_program;
    GraphicsLayer m_graphics;
    ScriptControl m_mapScript;
    clsScripts m_control{m_program};
    clsTimer m_timer{*m_program.Clock};

public:
    std::unique_ptr<Game> game;
};
