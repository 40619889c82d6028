// The script object's members.
#include "scripting/clsScripts.h"

#include "core/GameError.h"
#include "startup/Program.h"

clsScripts::clsScripts(Program& program) : m_program(program) {}

WeaponRecord& clsScripts::Current() {
    if (m_index < 1 || static_cast<size_t>(m_index) > m_weapons.size()) RaiseSubscript();
    return m_weapons[static_cast<size_t>(m_index - 1)];
}

const WeaponRecord& clsScripts::Current() const { return const_cast<clsScripts*>(this)->Current(); }

void clsScripts::SetIndex(int16_t i) { m_index = i; }

void clsScripts::Index(int16_t n) {
    if (n < 0) RaiseSubscript();
    m_weapons.resize(static_cast<size_t>(n));
    m_index = n;
}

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
                                       .Method("SetIndex", &clsScripts::SetIndex)
                                       .Method("Index", &clsScripts::Index)
                                       .Method("GetIndex", &clsScripts::GetIndex)
                                       .Method("Posun", &clsScripts::Posun)
                                       .Method("GetPosun", &clsScripts::GetPosun)
                                       .Method("Kulka", &clsScripts::Kulka)
                                       .Method("GetKulka", &clsScripts::GetKulka)
                                       .Method("F_Posun", &clsScripts::F_Posun)
                                       .Method("GetF_Posun", &clsScripts::GetF_Posun)
                                       .Method("Kadence", &clsScripts::Kadence)
                                       .Method("GetKadence", &clsScripts::GetKadence)
                                       .Method("Vystrel", &clsScripts::Vystrel)
                                       .Method("GetVystrel", &clsScripts::GetVystrel)
                                       .Method("GetSameAsWeapon", &clsScripts::GetSameAsWeapon)
                                       .Method("sameasweapon", &clsScripts::sameasweapon)
                                       .Method("Efekt", &clsScripts::Efekt)
                                       .Method("GetEfekt", &clsScripts::GetEfekt)
                                       .Method("Bullets", &clsScripts::Bullets)
                                       .Method("GetBullets", &clsScripts::GetBullets)
                                       .Method("Rychlost", &clsScripts::Rychlost)
                                       .Method("GetRychlost", &clsScripts::GetRychlost)
                                       .Method("Damage", &clsScripts::Damage)
                                       .Method("GetDamage", &clsScripts::GetDamage)
                                       .Method("Rozptyl", &clsScripts::Rozptyl)
                                       .Method("GetRozptyl", &clsScripts::GetRozptyl)
                                       .Method("GetExplo", &clsScripts::GetExplo)
                                       .Method("SetExplo", &clsScripts::SetExplo)
                                       .Method("SetXCor", &clsScripts::SetXCor)
                                       .Method("GetXCor", &clsScripts::GetXCor)
                                       .Method("SetYCor", &clsScripts::SetYCor)
                                       .Method("GetYCor", &clsScripts::GetYCor)
                                       .Method("SetRadius", &clsScripts::SetRadius)
                                       .Method("GetRadius", &clsScripts::GetRadius)
                                       .Method("SetGravity", &clsScripts::SetGravity)
                                       .Method("GetGravity", &clsScripts::GetGravity)
                                       .Method("MODE_AdditionalDamage", &clsScripts::MODE_AdditionalDamage)
                                       .Method("MODE_LessDamage", &clsScripts::MODE_LessDamage)
                                       .Method("MODE_ReplaceWeapons", &clsScripts::MODE_ReplaceWeapons)
                                       .Method("MODE_ReplaceAmmo", &clsScripts::MODE_ReplaceAmmo)
                                       .Method("MODE_Gravity", &clsScripts::MODE_Gravity);
    return cls;
}
