// Loading a map file into the world.
#include "world/MapLoader.h"

#include <algorithm>
#include <cstdio>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "core/Text.h"
#include "frontend/clsLanguage.h"
#include "platform/Files.h"
#include "platform/ScriptControl.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "startup/mdlLoad.h"
#include "startup/mdlMain.h"
#include "world/MapFormat.h"
#include "world/World.h"
#include "world/clsCoding.h"

namespace {

constexpr const char* kMapLog = "map.htm";
constexpr int16_t kTextLoadingMap = 5;
constexpr double kPercent = 100.0;

// What one load keeps only while it runs.
struct LoadState {
    // The number the next new texture gets, which is also the count of surfaces added so far in
    // this load.
    int16_t textureCount = 0;
    std::string firstTextureKey;  // only the first texture's key is ever shared
};

// The path of an object's texture without an extension: folder 3 and texture "rock" give
// "\gfx\textures\3\rock". ".info" and ".bmp" are appended to it.
std::string TextureBase(const MapObjectRecord& o) {
    return "\\gfx\\textures\\" + std::to_string(o.Folder) + "\\" + o.Texture;
}

TextureInfo ReadInfo(const Program& program, const MapObjectRecord& o) {
    const auto bytes = ReadFileBytes(program.Resolve(TextureBase(o) + ".info"));
    // A missing .info file stops the whole load before any surface or object is made for this
    // record.
    if (!bytes) RaiseFileNotFound();
    RecordReader reader(text::FromFileBytes(*bytes));
    return ReadTextureInfo(reader);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Marks a block of SolidWidth by SolidHeight cells as solid. The block starts at column cx and at
// row cy shifted down by SolidTop. For cx 3, cy 5, SolidTop 1 and a 2 by 1 block, cells (3,6) and
// (4,6) get 1. Each coordinate is rounded with round16.
void MarkSolid(World& world, float cx, float cy, const TextureInfo& info) {
    for (int row = 0; row < info.SolidHeight; ++row) {
        for (int col = 0; col < info.SolidWidth; ++col) {
            world.CollisionMap.At(round16(col + cx), round16(row + cy + info.SolidTop)) = 1;
        }
    }
}

// An object whose frames cannot be cut from its texture would fail in every frame drawn: the map is
// refused while it loads instead, naming the object.
void CheckDrawable(const MapObjectRecord& o, const std::string& file, int32_t number) {
    // Swap points are never drawn, so their frames are not checked.
    if (IsSwapPoint(o.Special) || (o.FramesX >= 1 && o.FramesY >= 1)) return;
    throw GameError(ErrorNumber::kInvalidPropertyValue,
                    "Map " + file + ", object " + std::to_string(number) + " (" + o.Texture + "): frames across " +
                        std::to_string(o.FramesX) + " and down " + std::to_string(o.FramesY) +
                        " cannot be drawn; both must be at least 1");
}

void AddMapObject(World& world, MapLoadContext& context, LoadState& state, MapObjectRecord o, float cx, float cy) {
    const clsMod& mod = context.program.Mod;
    const std::string id = Upper(o.IdName);
    // Ids are compared upper-cased, so "id_ammo" also matches. The mod's replacement texture and
    // special take the place of the record's before anything else reads them.
    if (id == "ID_AMMO" && !mod.ReplaceAmmoTexture.empty()) {
        o.Texture = mod.ReplaceAmmoTexture;
        o.Special = mod.ReplaceAmmoSpecial;
    } else if (id == "ID_WEAPON" && !mod.ReplaceWeaponSpecial.empty()) {
        o.Texture = mod.ReplaceWeaponTexture;
        o.Special = mod.ReplaceWeaponSpecial;
    }

    // A swap point only records its cell position; it gets no object, texture or collision.
    if (IsSwapPoint(o.Special)) {
        world.SwapPoints.push_back({cx, cy, 0});
        return;
    }

    // A texture is identified by folder plus name, and the comparison ignores case.
    const std::string key = std::to_string(o.Folder) + "\\" + o.Texture;
    bool isNew = true;
    int16_t typ = state.textureCount;
    // Only the first key is remembered. An object whose key matches it reuses texture number 0.
    // Any other object takes the next number and loads its own surface. For example, textures a,
    // b, a, b give Typ 0, 1, 0, 2.
    if (state.textureCount == 0) {
        state.firstTextureKey = key;
    } else if (files::EqualsIgnoreCase(key, state.firstTextureKey)) {
        isNew = false;
        typ = 0;
    }

    const TextureInfo info = ReadInfo(context.program, o);
    if (isNew) {
        // The surface goes at index textureCount, the same number stored as Typ. textureCount is
        // only incremented after the object is built.
        world.TextureSurfaces.resize(static_cast<size_t>(state.textureCount) + 1);
        world.TextureSurfaces.back() = context.LoadSurface(context.program.Resolve(TextureBase(o) + ".bmp"), o.D3D);
    }

    auto& layer = o.Front ? world.FrontObjects : world.BackObjects;
    layer.push_back(std::make_unique<clsObject>(&context.program));
    clsObject& object = *layer.back();
    // Index counts from 1, because the layer's size is read after the push. The first object of a
    // layer gets 1.
    object.Index = static_cast<int16_t>(layer.size());
    object.X = world.TileSize * cx;
    object.Y = world.TileSize * cy;
    object.Typ = typ;
    object.Height = info.Height;
    object.Width = info.Width;
    object.Jmeno = o.Texture;
    object.D3D = o.D3D;
    object.Rotating = o.Rotating;
    object.PickUpAble = o.PickUpAble;
    object.SetSpecial(o.Special);
    object.AlfaBlend = o.AlfaBlend;
    object.Blend = o.Blend;
    object.RotateSpeed = o.RotateSpeed;
    object.FramesX = o.FramesX;
    object.FramesY = o.FramesY;
    // Only a 1 by 1 strip is static; CheckDrawable has already refused strips smaller than 1.
    object.AnimAble = !(o.FramesX == 1 && o.FramesY == 1);

    if (object.PickUpAble) {
        // The pick-up cell is the object's tile, found by dividing X and Y back by the tile size.
        // A later pick-up in the same cell overwrites ItemIndex and Front.
        ObjectCell& cell = world.ObjectGrid.At(round16(object.X / world.TileSize), round16(object.Y / world.TileSize));
        cell.ItemPresent = true;
        cell.ItemIndex = object.Index;
        cell.Front = o.Front;
    }
    if (isNew) ++state.textureCount;
    if (!o.Passable) {
        // CheckSolidBlock runs before any cell is marked, and names the .info file when it raises.
        CheckSolidBlock(info, TextureBase(o) + ".info");
        MarkSolid(world, cx, cy, info);
    }
}

}  // namespace

void LoadMap(World& world, const std::string& name, bool script, ScriptControl* control, MapLoadContext& context) {
    // Cleared first, so a map loaded without a script, or without a script file, never keeps the
    // previous map's flag. LoadMapFile carries the flag across its world reset.
    world.HasScript = false;
    if (script && control) {
        control->SetLanguage("jscript");
        control->Reset();
        // A map without a script runs no map code.
        const auto path = context.program.Resolve("\\mapy\\" + name + ".jscript");
        if (FileExists(path)) {
            control->AddCode(OpenFile(path, context.program.LogWriter));
            world.HasScript = true;
        }
    }
    // The map file is the name plus ".vks": "arena" reads "\mapy\arena.vks".
    LoadMapFile(world, name + ".vks", context);
}

void LoadMapFile(World& world, const std::string& file, MapLoadContext& context) {
    Program& program = context.program;
    program.LogWriter.WriteLog("Nahrávám " + file + "..", kMapLog);
    program.LogWriter.WriteLog("Nahrávám objectID..", kMapLog);

    std::vector<std::string> ids;
    LoadTextLines(program.Resolve("\\skripta\\ids.txt"), ids);

    const std::filesystem::path cache = std::filesystem::path(program.TempDir) / "cache.map";
    const auto mapPath = program.Resolve("\\mapy\\" + file);
    if (!FileExists(mapPath)) RaiseFileNotFound();
    // The scrambled map is unpacked into cache.map in the temporary folder, and only that text is
    // parsed. A missing map raises before the world is touched.
    clsCoding::Decode(mapPath, cache);
    program.LogWriter.WriteLog("Cachování mapy..", kMapLog);

    const bool hasScript = world.HasScript;
    // The world is replaced whole, dropping the previous map's objects, surfaces and grids.
    // HasScript, set by LoadMap just before, is the only field kept.
    world = World{};
    world.HasScript = hasScript;
    const std::string caption = TextOrEmpty(program.LangTable.get(), kTextLoadingMap);
    context.Progress(caption);

    const auto cacheText = ReadFileBytes(cache);
    if (!cacheText) RaiseFileNotFound();
    RecordReader reader(text::FromFileBytes(*cacheText));
    const MapHeader header = ReadMapHeader(reader);
    // The header is checked against the file name before any object record is read.
    CheckObjectCount(header, file);
    world.MapMusic = header.Music;
    world.Background = context.LoadSurface(program.Resolve("\\gfx\\textures\\back\\" + header.Background), false);

    LoadState state;
    // LastObject is zero-based, so the records are counted from 1 to LastObject + 1.
    const int32_t total = header.LastObject + 1;
    for (int32_t i = 1; i <= total; ++i) {
        const MapObjectRecord record = ReadMapObject(reader);
        CheckDrawable(record, file, i);
        AddMapObject(world, context, state, record, record.X / World::kTileSize, record.Y / World::kTileSize);
        char percent[32];
        // The percentage after record i of total: record 50 of 200 shows "25.0 %" after the
        // caption.
        std::snprintf(percent, sizeof percent, "%.1f %%", kPercent / total * i);
        context.Progress(caption + percent);
    }
    program.LogWriter.WriteLog("Nahráno " + std::to_string(total) + " objektů.", kMapLog);

    // Scroll limits are taken from the back layer once every object exists. A map with no back
    // objects raises Subscript here.
    TestPoints(world, program);

    context.Progress("");
    world.MapLoaded = true;
    // The cache file is only removed on success; a load that raises leaves it in the temporary
    // folder.
    KillFile(cache);
    program.LogWriter.WriteLog("Konec cachování.<br>Konec nahrávání.", kMapLog);
}

void TestPoints(World& world, const Program& program) {
    struct Entry {
        int16_t x, y, width, height;
    };
    std::vector<Entry> entries;
    for (const auto& object : world.BackObjects) {
        entries.push_back({round16(object->X), round16(object->Y), object->Width, object->Height});
    }
    if (entries.empty()) RaiseSubscript();
    // Sorting by x and taking the ends gives the smallest x for MapLeft. MapRight is the right
    // edge (x + width) of the entry sorted last. Objects at x 0 with width 32 and at x 64 with
    // width 16 give 0 and 80.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
    world.MapLeft = entries.front().x;
    world.MapRight = static_cast<float>(entries.back().x + entries.back().width);
    // The same is done on y: MapTop is the smallest y, and MapBottom is the bottom edge of the
    // entry with the largest y.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });
    world.MapTop = entries.front().y;
    world.MapBottom = static_cast<float>(entries.back().y + entries.back().height);

    const clsLogWrite& log = program.LogWriter;
    log.WriteLog("<i>Výsledky Procedury TestPoints:</i>", "debug.htm");
    log.WriteLog("Nejnižší v X ose: <b>" + FormatNumber(world.MapLeft) + "</b>, Nejvyšší v X ose: <b>" +
                     FormatNumber(world.MapRight) + "</b>",
                 "debug.htm");
    log.WriteLog("Nejnižší v Y ose: <b>" + FormatNumber(world.MapTop) + "</b>, Nejvyšší v Y ose: <b>" +
                     FormatNumber(world.MapBottom) + "</b>",
                 "debug.htm");
}
