// Reading skin scripts.
#include "players/Skin.h"

#include "core/Convert.h"
#include "core/RecordReader.h"
#include "platform/Files.h"

namespace {

// The key that names the character. Unlike the geometry keys, its second field may be a language
// code instead of a part name.
constexpr const char* kTitleKey = "jmeno";

// Maps a part name, in any case, to its member of the geometry. Any other name gives nullptr: the
// caller then skips the record, or, for the title key, reads the name as a language code.
SkinPart* PartNamed(SkinGeometry& geometry, const std::string& part) {
    if (files::EqualsIgnoreCase(part, "head")) return &geometry.Head;
    if (files::EqualsIgnoreCase(part, "body")) return &geometry.Body;
    if (files::EqualsIgnoreCase(part, "legs")) return &geometry.Legs;
    if (files::EqualsIgnoreCase(part, "weapon")) return &geometry.Weapon;
    return nullptr;
}

}  // namespace

void ApplySkinScript(const std::string& text, SkinGeometry& geometry) {
    RecordReader reader(text);
    // Each record is three fields read in order: key, part, value. The part is looked up before
    // the key is tested, so the title key can tell a part from a language code.
    while (!reader.AtEnd()) {
        const std::string key = reader.Field();
        const std::string partName = reader.Field();
        const std::string value = reader.Field();
        SkinPart* part = PartNamed(geometry, partName);
        if (files::EqualsIgnoreCase(key, kTitleKey)) {
            if (part) {
                geometry.Title = value;
                continue;
            }
            // No part matched, so the second field is a language code. Records are appended, never
            // replaced; TitleIn searches them from the back.
            geometry.LocalTitles.emplace_back(partName, value);
            continue;
        }
        if (!part) continue;
        // Frame counts are kept for the legs and the body only.
        const bool counted = part == &geometry.Legs || part == &geometry.Body;
        if (files::EqualsIgnoreCase(key, "framew")) {
            part->framew = CInt(std::string_view(value));
        } else if (files::EqualsIgnoreCase(key, "frameh")) {
            part->frameh = CInt(std::string_view(value));
        } else if (files::EqualsIgnoreCase(key, "max_x")) {
            // For head and weapon, a max_x or max_y record is read past without converting its
            // value, so its value cannot raise an error.
            if (counted) part->max_x = CByte(std::string_view(value));
        } else if (files::EqualsIgnoreCase(key, "max_y")) {
            if (counted) part->max_y = CByte(std::string_view(value));
        } else if (files::EqualsIgnoreCase(key, "cor_x")) {
            part->cor_x = CInt(std::string_view(value));
        } else if (files::EqualsIgnoreCase(key, "cor_y")) {
            part->cor_y = CInt(std::string_view(value));
        }
    }
}

// With no matching language the shared Title is returned. It stays empty when no jmeno record
// names a part. The reference points into this geometry.
const std::string& SkinGeometry::TitleIn(std::string_view language) const {
    // The last record of a language wins.
    for (auto it = LocalTitles.rbegin(); it != LocalTitles.rend(); ++it) {
        if (files::EqualsIgnoreCase(it->first, language)) return it->second;
    }
    return Title;
}
