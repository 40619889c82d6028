// The script object's members.
#include "scripting/clsScripts.h"

#include "startup/Program.h"

clsScripts::clsScripts(Program& program) : m_program(program) {}

void clsScripts::MODE_AdditionalDamage(int16_t n) { m_program.Mod.DamageBonus = n; }

void clsScripts::MODE_LessDamage(int16_t n) { m_program.Mod.LessDamage = n; }

void clsScripts::MODE_ReplaceWeapons(const std::string& special, const std::string& texture) {
    m_program.Mod.ReplaceWeaponSpecial = special;
    m_program.Mod.ReplaceWeaponTexture = texture;
}

void clsScripts::MODE_ReplaceAmmo(const std::string& special, const std::string& texture) {
    m_program.Mod.ReplaceAmmoSpecial = special;
    m_program.Mod.ReplaceAmmoTexture = texture;
}

void clsScripts::MODE_Gravity(float g) { m_program.Mod.GravityFactor = g; }

const ScriptClass& clsScripts::GetScriptClass() const {
    static const ScriptClass cls = ScriptClass("clsScripts")
                                       .Method("MODE_AdditionalDamage", &clsScripts::MODE_AdditionalDamage)
                                       .Method("MODE_LessDamage", &clsScripts::MODE_LessDamage)
                                       .Method("MODE_ReplaceWeapons", &clsScripts::MODE_ReplaceWeapons)
                                       .Method("MODE_ReplaceAmmo", &clsScripts::MODE_ReplaceAmmo)
                                       .Method("MODE_Gravity", &clsScripts::MODE_Gravity);
    return cls;
}
