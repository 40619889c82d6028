// The texture table: solid families in several sizes, and the single decorations, animations,
// lights, front-layer pieces and pick-ups.
#include "Catalog.h"

#include <algorithm>

namespace {

// Every size here is counted in cells of 32 pixels.
constexpr int kCell = 32;

// Texture folders, by what they hold.
constexpr int kFolderTiles = 1;
constexpr int kFolderWalls = 2;
constexpr int kFolderProps = 3;
constexpr int kFolderAnimated = 4;
constexpr int kFolderLights = 5;
constexpr int kFolderFront = 6;
constexpr int kFolderItems = 9;

// Opacity of the glass panes and of the thin haze (x 1000).
constexpr int kGlassOpacity = 450;
constexpr int kHazeOpacity = 600;
// The fan turns about once a second: 0.06 rad every 10 ms step.
constexpr int kFanSpeed = 60;

// A piece's size, counted in cells.
struct Size {
    int w;  // cells
    int h;
};

// Ground families get a separate top-surface row; platforms and walls do not.
// Long floors take the 16-cell pieces, so a wide map needs fewer objects.
const Size kGroundBody[] = {{16, 2}, {8, 2}, {4, 2}, {2, 2}, {1, 2}, {16, 1}, {8, 1}, {4, 1}, {2, 1}, {1, 1}};
const Size kRunSizes[] = {{16, 1}, {8, 1}, {4, 1}, {2, 1}, {1, 1}};
const Size kCrateSizes[] = {{2, 2}, {2, 1}, {1, 1}};
const Size kWallSizes[] = {{2, 8}, {4, 4}, {2, 4}, {1, 4}, {4, 2}, {2, 2}, {1, 2}, {4, 1}, {2, 1}, {1, 1}};

// Names are the family, then _top for caps, then width x height in cells: stone_top_16x1 or
// brick_2x8.
std::string SizeName(const std::string& family, bool cap, Size s) {
    return family + (cap ? "_top_" : "_") + std::to_string(s.w) + "x" + std::to_string(s.h);
}

template <size_t N>
void AddFamily(std::vector<MapTexture>& out, const std::string& family, int folder, const Size (&sizes)[N], bool cap) {
    // Adds one solid, impassable texture per size, in array order. The pixel size is the cell size
    // times 32, and the solid footprint equals the cell size. Every piece of one family and cap
    // shares the painter name family or family_top.
    for (const Size& s : sizes) {
        MapTexture t;
        t.name = SizeName(family, cap, s);
        t.folder = folder;
        t.width = s.w * kCell;
        t.height = s.h * kCell;
        t.solidWidth = s.w;
        t.solidHeight = s.h;
        t.passable = false;
        t.depth = Depth::Solid;
        t.family = family;
        t.cap = cap;
        t.painter = family + (cap ? "_top" : "");
        out.push_back(t);
    }
}

// A passable single texture whose .info block is the art's own footprint.
MapTexture Prop(const std::string& name, int folder, int w, int h, Depth depth = Depth::Prop) {
    // The solid footprint rounds the art up to whole cells: a 48-pixel side gives (48 + 31) / 32 =
    // 2.
    MapTexture t;
    t.name = name;
    t.folder = folder;
    t.width = w;
    t.height = h;
    t.solidWidth = (w + kCell - 1) / kCell;
    t.solidHeight = (h + kCell - 1) / kCell;
    t.depth = depth;
    t.painter = name;
    return t;
}

// The sheet holds framesX by framesY frames, but the footprint comes from a single frame. A torch
// with 8 frames of 32 x 64 has a 256 x 64 sheet and a 1 x 2 cell footprint.
MapTexture Animated(const std::string& name, int frameW, int frameH, int framesX, int framesY) {
    MapTexture t = Prop(name, kFolderAnimated, frameW * framesX, frameH * framesY);
    t.solidWidth = (frameW + kCell - 1) / kCell;
    t.solidHeight = (frameH + kCell - 1) / kCell;
    t.sprite = true;
    t.framesX = framesX;
    t.framesY = framesY;
    return t;
}

// Opacity is in thousandths, so 1000 is full and 450 is 0.45. Only additive lights take the Light
// depth; the glass panes stay at Prop depth.
MapTexture Light(const std::string& name, int w, int h, bool additive, int opacity) {
    MapTexture t = Prop(name, kFolderLights, w, h, additive ? Depth::Light : Depth::Prop);
    t.solidWidth = t.solidHeight = 0;  // light never blocks anyone
    t.sprite = true;
    t.additive = additive;
    t.opacity = opacity;
    return t;
}

MapTexture Front(const std::string& name, int w, int h) {
    MapTexture t = Prop(name, kFolderFront, w, h);
    t.front = true;
    return t;
}

// Pick-ups have no footprint. special repeats the texture name, and id carries the group string
// passed in.
MapTexture Item(const std::string& name, int w, int h, const std::string& id) {
    MapTexture t = Prop(name, kFolderItems, w, h, Depth::Item);
    t.solidWidth = t.solidHeight = 0;
    t.special = name;
    t.id = id;
    return t;
}

// Textures are added in catalog order, which FamilyPieces keeps among pieces of equal area.
std::vector<MapTexture> Build() {
    std::vector<MapTexture> out;
    // Each ground family gets ten body sizes and five cap runs, so these eight families add 120
    // textures.
    for (const char* ground : {"stone", "rock", "steel", "concrete", "snow", "hull", "temple", "tiles"}) {
        AddFamily(out, ground, kFolderTiles, kGroundBody, false);
        AddFamily(out, ground, kFolderTiles, kRunSizes, true);
    }
    AddFamily(out, "girder", kFolderTiles, kRunSizes, false);
    AddFamily(out, "plank", kFolderTiles, kRunSizes, false);
    AddFamily(out, "crate", kFolderTiles, kCrateSizes, false);
    // Wall families take the tall sizes and go to the walls folder.
    for (const char* wall : {"brick", "cavewall", "bulkhead"}) AddFamily(out, wall, kFolderWalls, kWallSizes, false);

    out.push_back(Prop("window", kFolderWalls, 128, 96, Depth::Backdrop));
    out.push_back(Prop("column", kFolderWalls, 32, 256, Depth::Backdrop));
    out.push_back(Prop("backpanel", kFolderWalls, 128, 128, Depth::Backdrop));
    out.push_back(Prop("shutter", kFolderWalls, 128, 128, Depth::Backdrop));

    out.push_back(Prop("barrel", kFolderProps, 32, 48));
    out.push_back(Prop("barrel_toxic", kFolderProps, 32, 48));
    out.push_back(Prop("lamp_post", kFolderProps, 32, 160));
    out.push_back(Prop("lamp_hang", kFolderProps, 32, 64));
    out.push_back(Prop("sign_danger", kFolderProps, 48, 48));
    out.push_back(Prop("sign_exit", kFolderProps, 64, 32));
    out.push_back(Prop("pipe_h", kFolderProps, 128, 32));
    out.push_back(Prop("pipe_v", kFolderProps, 32, 128));
    out.push_back(Prop("vent", kFolderProps, 64, 32));
    out.push_back(Prop("stalagmite", kFolderProps, 32, 64));
    out.push_back(Prop("stalactite", kFolderProps, 32, 64));
    out.push_back(Prop("bones", kFolderProps, 64, 16));
    out.push_back(Prop("mushrooms", kFolderProps, 32, 32));
    out.push_back(Prop("poster", kFolderProps, 48, 64));
    out.push_back(Prop("ac_unit", kFolderProps, 64, 48));
    out.push_back(Prop("antenna", kFolderProps, 32, 128));
    out.push_back(Prop("water_tank", kFolderProps, 96, 128));
    out.push_back(Prop("chain", kFolderProps, 16, 128));
    out.push_back(Prop("cargo", kFolderProps, 96, 128));

    out.push_back(Prop("pine", kFolderProps, 64, 128));
    out.push_back(Prop("gondola", kFolderProps, 96, 112));
    out.push_back(Prop("dish", kFolderProps, 64, 64));
    out.push_back(Prop("airlock", kFolderWalls, 64, 128, Depth::Backdrop));
    out.push_back(Prop("idol", kFolderProps, 64, 96));
    out.push_back(Prop("slab", kFolderWalls, 64, 96, Depth::Backdrop));
    out.push_back(Prop("train", kFolderProps, 448, 96, Depth::Backdrop));
    out.push_back(Prop("bench", kFolderProps, 64, 32));
    out.push_back(Prop("metro_sign", kFolderProps, 96, 32));

    out.push_back(Animated("torch", 32, 64, 8, 1));
    out.push_back(Animated("firebarrel", 32, 64, 6, 1));
    out.push_back(Animated("beacon", 32, 32, 4, 1));
    out.push_back(Animated("neon", 128, 48, 2, 2));
    out.push_back(Animated("screen", 64, 48, 4, 1));
    out.push_back(Animated("crystal", 32, 32, 4, 1));
    // The fan is a single frame that the rotate speed turns, rather than a multi-frame sheet.
    MapTexture fan = Animated("fan", 64, 64, 1, 1);
    fan.rotateSpeed = kFanSpeed;
    out.push_back(fan);

    out.push_back(Light("glass", 64, 128, false, kGlassOpacity));
    out.push_back(Light("glass_wide", 128, 64, false, kGlassOpacity));
    out.push_back(Light("beam", 128, 256, true, 1000));
    out.push_back(Light("glow_warm", 128, 128, true, 1000));
    out.push_back(Light("glow_cold", 128, 128, true, 1000));
    out.push_back(Light("glow_green", 128, 128, true, 1000));
    out.push_back(Light("haze", 256, 96, true, kHazeOpacity));

    out.push_back(Front("fern", 64, 48));
    out.push_back(Front("vines", 32, 128));
    out.push_back(Front("pillar", 32, 224));
    out.push_back(Front("railing", 128, 32));
    out.push_back(Front("grass", 64, 16));

    // The four weapons share a 64 x 32 size and the ID_WEAPON group.
    for (const char* weapon : {"shotgun", "autogun", "crossbow", "bazooka"})
        out.push_back(Item(weapon, 64, 32, "ID_WEAPON"));
    out.push_back(Item("grenades", 32, 32, "ID_WEAPON"));
    for (const char* ammo : {"ammo_bullets", "ammo_shells", "ammo_bolts", "ammo_rockets", "ammo_grenades"})
        out.push_back(Item(ammo, 32, 32, "ID_AMMO"));
    out.push_back(Item("health_small", 32, 32, "ID_HEALTH"));
    out.push_back(Item("health_big", 64, 32, "ID_HEALTH"));
    return out;
}

}  // namespace

// Built once on the first call and never changed afterwards, so pointers from FindTexture and
// FamilyPieces stay valid for the rest of the run.
const std::vector<MapTexture>& Catalog() {
    static const std::vector<MapTexture> catalog = Build();
    return catalog;
}

// Linear search by exact name that returns the first match, or nullptr if none.
const MapTexture* FindTexture(const std::string& name) {
    for (const MapTexture& t : Catalog())
        if (t.name == name) return &t;
    return nullptr;
}

// Returns the pieces of one family, caps or body, largest area first. stable_sort keeps catalog
// order among equal areas: for stone bodies, 16x2 comes first, then 8x2 before 16x1 (both 16
// cells), then 4x2 before 8x1.
std::vector<const MapTexture*> FamilyPieces(const std::string& family, bool caps) {
    std::vector<const MapTexture*> pieces;
    for (const MapTexture& t : Catalog())
        if (t.family == family && t.cap == caps) pieces.push_back(&t);
    std::stable_sort(pieces.begin(), pieces.end(), [](const MapTexture* a, const MapTexture* b) {
        return a->solidWidth * a->solidHeight > b->solidWidth * b->solidHeight;
    });
    return pieces;
}

// Only AddFamily sets family in the catalog, so this is true for ground, girder, plank, crate and
// wall families alike.
bool IsFamily(const std::string& family) {
    return std::any_of(Catalog().begin(), Catalog().end(), [&](const MapTexture& t) { return t.family == family; });
}
