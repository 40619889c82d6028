// The script object's members.
#include "scripting/clsScripts.h"

#include "core/Convert.h"
#include "core/GameError.h"
#include "engine/Game.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"

// Only a reference to the program is kept, so the program must outlive this object; every engine
// call below goes through m_program.
clsScripts::clsScripts(Program& program) : m_program(program) {}

// m_index is 1-based and starts at 0, so until Index or SetIndex picks a record every weapon
// getter and setter ends in RaiseSubscript; the bound is checked against the table's size on each
// access, not when the index is set.
WeaponRecord& clsScripts::Current() {
    if (m_index < 1 || static_cast<size_t>(m_index) > m_weapons.size()) RaiseSubscript();
    return m_weapons[static_cast<size_t>(m_index - 1)];
}

// The const overload reuses the non-const one so both share one range check; that path only reads
// m_index and m_weapons and hands back a reference.
const WeaponRecord& clsScripts::Current() const { return const_cast<clsScripts*>(this)->Current(); }

// No check here: SetIndex(5) with three records is accepted, and the next accessor call raises
// instead.
void clsScripts::SetIndex(int16_t i) { m_index = i; }

namespace {

// The layer object at a 1-based position; no game or a position outside the layer raises
// Subscript out of range.
clsObject& LayerObject(Game* game, bool front, int16_t i) {
    // Checked before any layer is touched, since the layers belong to the current game, not to the
    // script object.
    if (!game) RaiseSubscript();
    auto& layer = front ? game->world.FrontObjects : game->world.BackObjects;
    if (i < 1 || static_cast<size_t>(i) > layer.size()) RaiseSubscript();
    // The layer entry is dereferenced, so the reference is to the object the world itself holds,
    // and writes through it change the map directly.
    return *layer[static_cast<size_t>(i - 1)];
}

// The world's moves of one camera shake, in a cycle that ends where it began.
constexpr float kShakeSteps[3][2] = {{2, -1}, {-1, 2}, {-1, -1}};

}  // namespace

// Back and Front are const yet hand out writable objects, because the objects belong to the game;
// CurrentGame is read again on each call, so a game swapped between calls is seen at once.
clsObject& clsScripts::Back(int16_t i) const { return LayerObject(m_program.CurrentGame, false, i); }
clsObject& clsScripts::Front(int16_t i) const { return LayerObject(m_program.CurrentGame, true, i); }

// Layer positions are floats; the getters return them through round16, while the Set_ and
// Increment_ methods take floats, so a fractional position set by a script reads back as a whole
// number.
int16_t clsScripts::Get_Back_X(int16_t i) const { return round16(Back(i).X); }
int16_t clsScripts::Get_Back_Y(int16_t i) const { return round16(Back(i).Y); }
int16_t clsScripts::Get_Front_X(int16_t i) const { return round16(Front(i).X); }
int16_t clsScripts::Get_Front_Y(int16_t i) const { return round16(Front(i).Y); }

void clsScripts::PlaySound(const std::string& file, int32_t x, int32_t listenerX) {
    Game* game = m_program.CurrentGame;
    // With no game, or a game without a PlaySound handler, the call does nothing. Scripts pass a
    // bare name: "shot.wav" is handed on as "\sound\shot.wav", with both positions widened to
    // float.
    if (game && game->PlaySound) game->PlaySound("\\sound\\" + file, static_cast<float>(x), static_cast<float>(listenerX));
}

// Every script log line goes to the same file, test.htm, through the program's log writer.
void clsScripts::WriteLog(const std::string& text) { m_program.LogWriter.WriteLog(text, "test.htm"); }

int32_t clsScripts::GetSX() const {
    // The map offset, rounded to a whole number; 0 when no game is running, so scripts get a value
    // rather than an error.
    return m_program.CurrentGame ? round32(m_program.CurrentGame->world.MapOffsetX) : 0;
}

int32_t clsScripts::GetSY() const {
    return m_program.CurrentGame ? round32(m_program.CurrentGame->world.MapOffsetY) : 0;
}

// Each call moves the world one step of kShakeSteps. The three steps add up to (2 - 1 - 1, -1 + 2
// - 1) = (0, 0), so after every third call the world is back where the cycle began.
void clsScripts::Shake() {
    Game* game = m_program.CurrentGame;
    // Without a game the step counter is not advanced, so the next shake starts from the same
    // step.
    if (!game) return;
    game->MoveWorld(kShakeSteps[m_shakeStep][0], kShakeSteps[m_shakeStep][1], false);
    m_shakeStep = static_cast<uint8_t>((m_shakeStep + 1) % 3);
}

// Both read the local player's entry from the program's player list; X is reached through a method
// and Y as a field, and each is rounded to a whole number.
int32_t clsScripts::GetPlayerX() { return round32(m_program.Players.At(m_program.LocalPlayer).X()); }
int32_t clsScripts::GetPlayerY() { return round32(m_program.Players.At(m_program.LocalPlayer).Y); }

// Stored on the program as given, with no range check.
void clsScripts::SetDohled(int16_t n) { m_program.Dohled = n; }
void clsScripts::SetFajr(uint8_t n) { m_program.Fajr = n; }

// Sizes the table to n records and selects the last one. Records that still fit are kept and new
// ones are default-constructed: Index(4) on two records keeps 1 and 2, adds 3 and 4, and selects
// 4. Index(0) empties the table and leaves m_index 0, so every accessor raises until a positive
// Index.
void clsScripts::Index(int16_t n) {
    // Checked before resize, since a negative int16 cast to size_t would ask for a huge table.
    if (n < 0) RaiseSubscript();
    m_weapons.resize(static_cast<size_t>(n));
    m_index = n;
}

// The mode switches only store their values on the program's Mod settings; none is range-checked,
// and a later call replaces the earlier value.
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
    // Built once, on the first call, as a function-local static, and shared by every clsScripts;
    // C++ makes that first initialisation happen once even with concurrent callers. The quoted
    // strings are the names scripts use, so renaming a C++ member does not change them, but
    // changing a string does. Record is not listed and stays out of scripts' reach.
    static const ScriptClass cls = ScriptClass("clsScripts")
                                       .Method("PlaySound", &clsScripts::PlaySound)
                                       .Method("WriteLog", &clsScripts::WriteLog)
                                       .Method("GetSX", &clsScripts::GetSX)
                                       .Method("GetSY", &clsScripts::GetSY)
                                       .Method("Shake", &clsScripts::Shake)
                                       .Method("Get_Back_Visiblity", &clsScripts::Get_Back_Visiblity)
                                       .Method("Set_Back_Visiblity", &clsScripts::Set_Back_Visiblity)
                                       .Method("Get_Back_Typ", &clsScripts::Get_Back_Typ)
                                       .Method("Set_Back_Typ", &clsScripts::Set_Back_Typ)
                                       .Method("Set_Back_Image", &clsScripts::Set_Back_Image)
                                       .Method("Get_Back_X", &clsScripts::Get_Back_X)
                                       .Method("Get_Back_Y", &clsScripts::Get_Back_Y)
                                       .Method("Get_Back_Blend", &clsScripts::Get_Back_Blend)
                                       .Method("Set_Back_Blend", &clsScripts::Set_Back_Blend)
                                       .Method("Increment_Back_X", &clsScripts::Increment_Back_X)
                                       .Method("Increment_Back_Y", &clsScripts::Increment_Back_Y)
                                       .Method("Set_Back_X", &clsScripts::Set_Back_X)
                                       .Method("Set_Back_Y", &clsScripts::Set_Back_Y)
                                       .Method("Get_Front_Visiblity", &clsScripts::Get_Front_Visiblity)
                                       .Method("Set_Front_Visiblity", &clsScripts::Set_Front_Visiblity)
                                       .Method("Get_Front_Typ", &clsScripts::Get_Front_Typ)
                                       .Method("Set_Front_Typ", &clsScripts::Set_Front_Typ)
                                       .Method("Set_Front_Image", &clsScripts::Set_Front_Image)
                                       .Method("Get_Front_X", &clsScripts::Get_Front_X)
                                       .Method("Get_Front_Y", &clsScripts::Get_Front_Y)
                                       .Method("Get_Front_Blend", &clsScripts::Get_Front_Blend)
                                       .Method("Set_Front_Blend", &clsScripts::Set_Front_Blend)
                                       .Method("Increment_Front_X", &clsScripts::Increment_Front_X)
                                       .Method("Increment_Front_Y", &clsScripts::Increment_Front_Y)
                                       .Method("Set_Front_X", &clsScripts::Set_Front_X)
                                       .Method("Set_Front_Y", &clsScripts::Set_Front_Y)
                                       .Method("GetPlayerX", &clsScripts::GetPlayerX)
                                       .Method("GetPlayerY", &clsScripts::GetPlayerY)
                                       .Method("SetDohled", &clsScripts::SetDohled)
                                       .Method("SetFajr", &clsScripts::SetFajr)
                                       .Method("SetParams", &clsScripts::SetParams)
                                       .Method("InitFont", &clsScripts::InitFont)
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
