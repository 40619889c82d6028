// Setting up and playing a single-player game.
#include "frontend/GameCycle.h"

#include "core/GameError.h"
#include "frontend/FormHost.h"
#include "frontend/frmGUI_MENU.h"
#include "players/clsBotUI.h"
#include "scripting/Modes.h"
#include "startup/Program.h"

namespace {
constexpr int16_t kDefaultBots = 5;
constexpr int16_t kDefaultFragLimit = 10;
}  // namespace

NewGameChoices DefaultSinglePlayer() { return {"sklad", kDefaultBots, "prumer", "deathmatch", kDefaultFragLimit}; }

GameResult PlaySinglePlayer(Program& program, const NewGameChoices& choices) {
    try {
        program.Mod.ResetModeModifiers();
        if (choices.Mode) SelectMode(program, *choices.Mode);
        if (choices.Bots > 0) SelectBotLevel(program, choices.Level);
        // A player driven by the bot logic plays at the level the command line names.
        if (program.Options.Autopilot) SelectBotLevel(program, *program.Options.Autopilot);
    } catch (const GameError& e) {
        program.LogWriter.WriteLog("<b>Chyba</b> při nastavení hry, #" + std::to_string(e.Number()) + ", Reason:<i>" +
                                       e.Description() + "</i>",
                                   "error.htm");
        GameResult failed;
        failed.Error = e.Description();
        return failed;
    }
    program.LocalPlayer = 1;
    program.Players.Reset(1);
    program.BotCount = choices.Bots;
    program.FragLimit = choices.FragLimit;
    frmEngine engine(program, choices.Map);
    return engine.Run();
}

void RunGameCycle(Program& program, FormHost& host, frmGUI_MENU& menu) {
    menu.Open();
    while (!host.QuitRequested()) {
        host.DoEvents();
        switch (menu.TakeChoice()) {
            case frmGUI_MENU::Choice::None:
                break;
            case frmGUI_MENU::Choice::Quit:
                return;
            case frmGUI_MENU::Choice::SinglePlayer:
            case frmGUI_MENU::Choice::NetworkGame: {
                // The game takes the whole window; the menu and any form over it leave first.
                while (!host.Forms().empty() && host.Forms().back() != &menu) host.Forms().back()->Unload();
                menu.Unload();
                // The network game window has opened the session, which the game plays in.
                const GameResult result = PlaySinglePlayer(program, menu.NewGame());
                // A game that could not start leaves no session behind for the next one.
                if (program.Net.InSession()) program.Net.DestroyDirectPlay();
                if (result.QuitRequested) return;
                if (!result.Error.empty()) program.PendingError = result.Error;
                // Why the network ended the game early (the host left) is told too.
                if (!result.Notice.empty()) program.PendingError = result.Notice;
                menu.Open();
                break;
            }
        }
    }
}
