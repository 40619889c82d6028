// Setting up and playing a single-player game.
#include "frontend/GameCycle.h"

#include "core/GameError.h"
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
