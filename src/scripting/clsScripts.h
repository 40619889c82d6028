// The script object: what content scripts call to reach the engine (sound, logs, the map layers,
// the weapon table, bot settings and the game-mode switches).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ScriptBinding.h"

struct Program;

class clsScripts : public ScriptObject {
public:
    explicit clsScripts(Program& program);

    // Game-mode switches.
    void MODE_AdditionalDamage(int16_t n);
    void MODE_LessDamage(int16_t n);
    void MODE_ReplaceWeapons(const std::string& special, const std::string& texture);
    void MODE_ReplaceAmmo(const std::string& special, const std::string& texture);
    void MODE_Gravity(float g);

    const ScriptClass& GetScriptClass() const override;

private:
    Program& m_program;
};
