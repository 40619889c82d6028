// The script object: what content scripts call to reach the engine (sound, logs, the map layers,
// the weapon table, bot settings and the game-mode switches).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ScriptBinding.h"
#include "players/WeaponRecord.h"
#include "world/clsObject.h"

struct Program;
class clsObject;

// Derives from ScriptObject; GetScriptClass supplies the table through which scripts reach the
// methods below.
class clsScripts : public ScriptObject {
public:
    explicit clsScripts(Program& program);

    // The weapon table: Index sizes it (1..n, records kept) and selects record n; SetIndex selects
    // a record; the setters and getters work on the selected record.
    void SetIndex(int16_t i);
    void Index(int16_t n);
    // Returns m_index unchecked, so after SetIndex(9) on a shorter table it reports 9 even though
    // every accessor would raise.
    int16_t GetIndex() const { return m_index; }
    // Every accessor below goes through Current, so each checks the index on its own call and
    // reads or writes only the selected record.
    void Posun(int16_t v) { Current().Posun = v; }
    int16_t GetPosun() const { return Current().Posun; }
    void Kulka(int16_t v) { Current().Kulka = v; }
    int16_t GetKulka() const { return Current().Kulka; }
    void F_Posun(int16_t v) { Current().F_Posun = v; }
    int16_t GetF_Posun() const { return Current().F_Posun; }
    void Kadence(int16_t v) { Current().Kadence = v; }
    int16_t GetKadence() const { return Current().Kadence; }
    // Strings are copied into the record, and the getters return copies, so a script cannot change
    // a record through a returned text.
    void Vystrel(const std::string& v) { Current().Vystrel = v; }
    std::string GetVystrel() const { return Current().Vystrel; }
    int16_t GetSameAsWeapon() const { return Current().sameasweapon; }
    void sameasweapon(int16_t v) { Current().sameasweapon = v; }
    void Efekt(const std::string& v) { Current().Efekt = v; }
    std::string GetEfekt() const { return Current().Efekt; }
    void Bullets(int16_t v) { Current().Bullets = v; }
    int16_t GetBullets() const { return Current().Bullets; }
    void Rychlost(int16_t v) { Current().Rychlost = v; }
    int16_t GetRychlost() const { return Current().Rychlost; }
    void Damage(int16_t v) { Current().Damage = v; }
    int16_t GetDamage() const { return Current().Damage; }
    void Rozptyl(int16_t v) { Current().Rozptyl = v; }
    int16_t GetRozptyl() const { return Current().Rozptyl; }
    int16_t GetExplo() const { return Current().Explo; }
    void SetExplo(int16_t v) { Current().Explo = v; }
    void SetXCor(int16_t v) { Current().XCor = v; }
    int16_t GetXCor() const { return Current().XCor; }
    void SetYCor(int16_t v) { Current().YCor = v; }
    int16_t GetYCor() const { return Current().YCor; }
    void SetRadius(int16_t v) { Current().Radius = v; }
    int16_t GetRadius() const { return Current().Radius; }
    // Gravity is the one float field here; the others are int16 or strings.
    void SetGravity(float v) { Current().Gravity = v; }
    float GetGravity() const { return Current().Gravity; }

    /// The selected record as a weapon slot's parameters.
    const WeaponRecord& Record() const { return Current(); }

    // Sound, the script log and the camera.
    void PlaySound(const std::string& file, int32_t x, int32_t listenerX);
    void WriteLog(const std::string& text);
    int32_t GetSX() const;
    int32_t GetSY() const;
    void Shake();

    // The two map layers; i is an object's 1-based position in its layer.
    bool Get_Back_Visiblity(int16_t i) const { return Back(i).Visible; }
    // Each Back(i) or Front(i) call checks the game and the position afresh and calls
    // RaiseSubscript when either fails.
    void Set_Back_Visiblity(int16_t i, bool value) { Back(i).Visible = value; }
    int16_t Get_Back_Typ(int16_t i) const { return Back(i).Typ; }
    void Set_Back_Typ(int16_t i, int16_t typ) { Back(i).Typ = typ; }
    // Copies object j's Typ onto object i in the same layer; both positions are checked, and i
    // equal to j changes nothing.
    void Set_Back_Image(int16_t i, int16_t j) { Back(i).Typ = Back(j).Typ; }
    int16_t Get_Back_X(int16_t i) const;
    int16_t Get_Back_Y(int16_t i) const;
    float Get_Back_Blend(int16_t i) const { return Back(i).Blend; }
    void Set_Back_Blend(int16_t i, float value) { Back(i).Blend = value; }
    // Adds d to the float position, so repeated small increments accumulate without rounding; only
    // the getters round.
    void Increment_Back_X(int16_t i, float d) { Back(i).X += d; }
    void Increment_Back_Y(int16_t i, float d) { Back(i).Y += d; }
    void Set_Back_X(int16_t i, float value) { Back(i).X = value; }
    void Set_Back_Y(int16_t i, float value) { Back(i).Y = value; }
    bool Get_Front_Visiblity(int16_t i) const { return Front(i).Visible; }
    void Set_Front_Visiblity(int16_t i, bool value) { Front(i).Visible = value; }
    int16_t Get_Front_Typ(int16_t i) const { return Front(i).Typ; }
    void Set_Front_Typ(int16_t i, int16_t typ) { Front(i).Typ = typ; }
    void Set_Front_Image(int16_t i, int16_t j) { Front(i).Typ = Front(j).Typ; }
    int16_t Get_Front_X(int16_t i) const;
    int16_t Get_Front_Y(int16_t i) const;
    float Get_Front_Blend(int16_t i) const { return Front(i).Blend; }
    void Set_Front_Blend(int16_t i, float value) { Front(i).Blend = value; }
    void Increment_Front_X(int16_t i, float d) { Front(i).X += d; }
    void Increment_Front_Y(int16_t i, float d) { Front(i).Y += d; }
    void Set_Front_X(int16_t i, float value) { Front(i).X = value; }
    void Set_Front_Y(int16_t i, float value) { Front(i).Y = value; }

    // The local player and the bots.
    int32_t GetPlayerX();
    int32_t GetPlayerY();
    void SetDohled(int16_t n);
    void SetFajr(uint8_t n);
    /// Accepted and ignored.
    void SetParams(const std::string&, const std::string&, const std::string&) {}
    // InitFont is empty in the same way; both stay registered in GetScriptClass, so scripts may
    // call them.
    void InitFont(const std::string&, const std::string&, const std::string&) {}

    // Game-mode switches.
    void MODE_AdditionalDamage(int16_t n);
    void MODE_LessDamage(int16_t n);
    void MODE_ReplaceWeapons(const std::string& special, const std::string& texture);
    void MODE_ReplaceAmmo(const std::string& special, const std::string& texture);
    void MODE_Gravity(float g);

    const ScriptClass& GetScriptClass() const override;

private:
    clsObject& Back(int16_t i) const;
    clsObject& Front(int16_t i) const;
    WeaponRecord& Current();
    const WeaponRecord& Current() const;

    // A reference member: clsScripts cannot be copy-assigned, and it is bound once in the
    // constructor.
    Program& m_program;
    std::vector<WeaponRecord> m_weapons;  // record i at element i - 1
    // 1-based index of the selected record; 0, the start value, selects none.
    int16_t m_index = 0;
    // Which row of kShakeSteps the next Shake uses; always 0, 1 or 2.
    uint8_t m_shakeStep = 0;
};
