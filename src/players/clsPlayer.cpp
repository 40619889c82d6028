// What scripts see of a player.
#include "players/clsPlayer.h"

const ScriptClass& clsPlayer::GetScriptClass() const {
    static const ScriptClass cls = ScriptClass("clsPlayer");
    return cls;
}
