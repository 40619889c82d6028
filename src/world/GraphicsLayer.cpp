// Loading the fixed bitmaps and drawing the map layers, the HUD and the overlays.
#include "world/GraphicsLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "players/PlayerArray.h"
#include "players/Shots.h"
#include "players/Skin.h"
#include "startup/Program.h"
#include "world/TextDrawing.h"
#include "world/World.h"
#include "world/clsObject.h"

namespace {


// Effect images by effect type; type 3 has no image.
constexpr std::array<const char*, GraphicsLayer::kEffectImages> kEffectFiles = {
    "\\gfx\\fire02.bmp", "\\gfx\\fire03.bmp", "\\gfx\\blood01.bmp", nullptr,
    "\\gfx\\cbow.bmp",   "\\gfx\\fire04.bmp", "\\gfx\\fire05.bmp",  "\\gfx\\fire06.bmp"};

// HUD layout.
constexpr int kLifeBarX = 10;
// The HUD is laid out from the bottom edge: the bars sit kLifeBarRise pixels above it, e.g. at y
// 550 on a 600-pixel-high screen.
constexpr int kLifeBarRise = 50;
// One row of both life.bmp and weapons.bmp is kBarHeight high; DrawHud draws the second row of
// life.bmp whole and lays the first over it, cut to the health.
constexpr int kBarHeight = 33;
constexpr int kBarWidth = 100;
constexpr int kMarkerWidth = 30;
// The marker is drawn kMarkerBack pixels left of the health value and kMarkerRise above the bottom
// edge, so health 60 puts its left edge at x 55.
constexpr int kMarkerHeight = 80;
constexpr int kMarkerBack = 5;
constexpr int kMarkerRise = 75;
constexpr int kWeaponIconX = 150;
constexpr int kWeaponIconWidth = 64;
// The frags icon is drawn kFragsIconInset pixels in from the right edge, on the same line as the
// bars.
constexpr int kFragsIconInset = 50;
constexpr int kCrossSize = 26;
constexpr int kFragPanelWidth = 200;
// The frag panel and the frag table are both centred on the screen with this size, so a table
// row's position depends on these two values.
constexpr int kFragPanelHeight = 250;
constexpr int kDeathWidth = 170;
constexpr int kDeathHeight = 200;

// A picture file that is not in the game's folder: no fault of the display, and no reopening of it
// mends it.
class MissingGraphic : public GameError {
public:
    // It carries kFileNotFound like other load failures, but its own type lets InitDirectDraw
    // rethrow it while other load errors become false.
    explicit MissingGraphic(const std::filesystem::path& path)
        : GameError(ErrorNumber::kFileNotFound, "File not found: " + path.string()) {}
};

// Whether a w x h rectangle at (x, y), turned any way about its centre, can touch the screen.
bool MayBeVisible(float x, float y, int w, int h, int32_t screenW, int32_t screenH) {
    // The longer side is never less than the half-diagonal, so a rectangle turned any way stays
    // within reach of its centre; e.g. a 40 x 20 rectangle at x -70 has centre x -50 and reach 40,
    // and -10 < 0 leaves it out.
    const float reach = static_cast<float>(std::max(w, h));
    const float cx = x + static_cast<float>(w) / 2;
    const float cy = y + static_cast<float>(h) / 2;
    return cx + reach >= 0 && cx - reach <= static_cast<float>(screenW) && cy + reach >= 0 &&
           cy - reach <= static_cast<float>(screenH);
}

// A tint dark enough to vanish on a dark map is brightened, keeping its hue: first to full
// strength, then towards white until it is at least as light as kMinLightness (black becomes white).
std::array<float, 3> TagColour(float r, float g, float b) {
    constexpr float kMinLightness = 0.55f;
    constexpr std::array<float, 3> kLightnessWeights = {0.30f, 0.59f, 0.11f};
    // NaN or infinite channels count as 0, and the others are clamped into 0..1 before anything
    // else.
    const auto channel = [](float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; };
    std::array<float, 3> colour = {channel(r), channel(g), channel(b)};
    const float brightest = std::max({colour[0], colour[1], colour[2]});
    // An all-black or all-invalid tint has no hue to keep and becomes white.
    if (brightest <= 0) return {1.0f, 1.0f, 1.0f};
    float lightness = 0;
    for (size_t i = 0; i < colour.size(); ++i) {
        // Dividing by the brightest channel brings the tint to full strength without changing the
        // ratio of its channels; lightness is then 0.30 R + 0.59 G + 0.11 B.
        colour[i] /= brightest;
        lightness += colour[i] * kLightnessWeights[i];
    }
    if (lightness >= kMinLightness) return colour;
    // Mixing towards white by t raises lightness to L + (1 - L) t, so this t lands exactly on
    // 0.55; e.g. pure blue has L 0.11, t is 0.44 / 0.89, about 0.494, and the colour becomes about
    // (0.494, 0.494, 1).
    const float toWhite = (kMinLightness - lightness) / (1.0f - lightness);
    for (float& component : colour) component += (1.0f - component) * toWhite;
    return colour;
}

}  // namespace

GraphicsLayer::GraphicsLayer(Program& program) : m_program(program), m_display(program.Window) {}

int32_t GraphicsLayer::ScreenW() const { return m_program.ScreenW; }
int32_t GraphicsLayer::ScreenH() const { return m_program.ScreenH; }

// Three outcomes: false when the window does not open or a picture fails for a reason other than a
// missing file (logged), a rethrown MissingGraphic (logged first), or true when every picture
// loaded.
bool GraphicsLayer::InitDirectDraw() {
    auto log = [this](const std::string& line) { m_program.LogWriter.WriteLog(line, "engine.htm"); };
    // The window of the front end, when it is open, is the game's too.
    if (!m_program.OpenWindow()) return false;
    auto logError = [&log](const GameError& e) {
        log("<span style='color:red'><b>Chyba</b></span>: <i>" + e.Description() + "</i> ,#<b>" +
            std::to_string(e.Number()) + "</b>");
    };
    try {
        // LoadGraphics assigns the members one by one, so a failure part-way leaves the pictures
        // before it loaded and the rest as they were.
        LoadGraphics();
    } catch (const MissingGraphic& e) {
        // Said as what it is, so the player learns which file is missing.
        logError(e);
        throw;
    } catch (const GameError& e) {
        logError(e);
        return false;
    }
    return true;
}

std::shared_ptr<platform::Surface> GraphicsLayer::LoadSurface(const std::filesystem::path& path, bool texture,
                                                               uint8_t r, uint8_t g, uint8_t b) {
    auto surface = m_display.LoadSurface(path, texture, r, g, b);
    if (!surface) {
        // The image library's words for a file that is not there do not say so.
        if (!std::filesystem::exists(path)) throw MissingGraphic(path);
        throw GameError(ErrorNumber::kFileNotFound, path.string() + ": " + m_display.LastError());
    }
    return surface;
}

std::shared_ptr<platform::Surface> GraphicsLayer::LoadSharedSurface(const std::filesystem::path& path,
                                                                     bool texture) {
    // The cache key is the path text plus the texture flag, so one file loaded both ways takes two
    // entries; the map holds weak pointers, so a surface is freed with its last user and loaded
    // again on the next request into the same entry.
    std::weak_ptr<platform::Surface>& slot = m_shared[{path.string(), texture}];
    if (auto surface = slot.lock()) return surface;
    auto surface = LoadSurface(path, texture);
    slot = surface;
    return surface;
}

std::shared_ptr<platform::Surface> GraphicsLayer::Fixed(const char* gamePath) {
    // Every fixed picture is loaded as a texture through here; life.bmp alone is loaded directly
    // as a plain surface.
    return LoadSurface(m_program.Resolve(gamePath), true);
}

void GraphicsLayer::LoadGraphics() {
    m_shadow = Fixed("\\gfx\\shadow.bmp");
    m_holes = Fixed("\\gfx\\holes.bmp");
    m_death = Fixed("\\gfx\\misc\\death.bmp");
    // Font files are numbered from 1 and stored from index 0, e.g. font3.bmp in m_fonts[2]; the
    // loop runs downwards, so when several are missing the highest-numbered one is reported.
    for (int font = kFontCount; font >= 1; --font) {
        m_fonts[static_cast<size_t>(font - 1)] =
            Fixed(("\\gfx\\font\\font" + std::to_string(font) + ".bmp").c_str());
    }
    m_frag = Fixed("\\gfx\\misc\\frag.bmp");
    m_frags = Fixed("\\gfx\\misc\\frags.bmp");
    m_life = LoadSurface(m_program.Resolve("\\gfx\\misc\\life.bmp"), false);
    m_marker = Fixed("\\gfx\\misc\\marker.bmp");
    m_arrow = Fixed("\\gfx\\misc\\arrow.bmp");
    m_pausePlate = Fixed("\\gfx\\misc\\pause.bmp");
    m_weapons = Fixed("\\gfx\\misc\\weapons.bmp");
    for (size_t i = 0; i < kEffectFiles.size(); ++i) {
        // An effect with no file keeps a null slot, which EffectImages passes on as a null
        // pointer.
        m_effects[i] = kEffectFiles[i] ? Fixed(kEffectFiles[i]) : nullptr;
    }
    m_muzzleFlash = Fixed("\\gfx\\fire01.bmp");
    m_behind = Fixed("\\gfx\\behind.bmp");
    m_bullets = Fixed("\\gfx\\bullets.bmp");
    m_cross = Fixed("\\gfx\\cross.bmp");
    m_particle = Fixed("\\gfx\\particle1.bmp");
}

// Only raw pointers are handed out; the layer keeps ownership through m_effects, so they stay
// valid only while those surfaces are kept.
std::array<platform::Surface*, GraphicsLayer::kEffectImages> GraphicsLayer::EffectImages() const {
    std::array<platform::Surface*, kEffectImages> images{};
    for (size_t i = 0; i < images.size(); ++i) images[i] = m_effects[i].get();
    return images;
}

void GraphicsLayer::ReleaseDisplay() { m_display.Close(); }

bool GraphicsLayer::RebuildDisplay() {
    // A closed display cannot be rebuilt; success means the rebuild left the display no longer
    // needing one.
    if (!m_display.IsOpen()) return false;
    m_display.Rebuild();
    return !m_display.NeedsRebuild();
}

void GraphicsLayer::DrawSprite(platform::Surface& surface, float x, float y, const platform::Rect& src, int16_t w,
                               int16_t h, float alpha, int16_t texW, int16_t texH) {
    // Only alpha varies: blend 0, tint 1, 1, 1 and angle 0 are passed, with w x h as both the
    // source and the destination size and texW x texH as the texture size.
    int16_t destW = w;
    int16_t destH = h;
    m_display.ZobrazSprajt(surface, x, y, w, h, 0, 0, src, destW, destH, 0, alpha, 1, 1, 1, 0, texW, texH);
}

void GraphicsLayer::DrawBackground(const World& world) {
    // The background covers the whole screen whatever its own size.
    if (world.Background) {
        m_display.StretchBlt(*world.Background, ScreenW(), ScreenH());
    } else {
        m_display.FillBlack();
    }
}

void GraphicsLayer::DrawLayer(World& world, std::vector<std::unique_ptr<clsObject>>& layer) {
    const auto offsetX = static_cast<float>(world.MapOffsetX);
    const auto offsetY = static_cast<float>(world.MapOffsetY);
    // A bad texture number is only noted during the loop and raised once after it, so one bad
    // object does not keep the rest of the layer from being drawn.
    bool unknownTexture = false;
    for (const auto& objectPtr : layer) {
        clsObject& object = *objectPtr;
        if (!object.Visible) continue;
        // A map script may give an object a texture number the map never loaded: that object is left
        // out and the rest of the layer still drawn.
        if (object.Typ < 0 || static_cast<size_t>(object.Typ) >= world.TextureSurfaces.size()) {
            unknownTexture = true;
            continue;
        }
        platform::Surface* texture = world.TextureSurfaces[static_cast<size_t>(object.Typ)].get();
        // Every visible object animates, on screen or not: items wait out their respawn here.
        platform::Rect source{0, 0, object.Width, object.Height};
        object.Animate(source);
        const float x = object.X + offsetX;
        const float y = object.Y + offsetY;
        // Objects with an empty texture slot or wholly off screen are skipped only after
        // animating.
        if (!texture || !MayBeVisible(x, y, object.Width, object.Height, ScreenW(), ScreenH())) continue;
        // Sprite objects are drawn at float positions with their frame size and angle; a
        // respawning one is hidden but has still been animated above.
        if (object.D3D) {
            if (object.Respawn) continue;
            int16_t frameW = object.FrameWidth();
            int16_t frameH = object.FrameHeight();
            // AlfaBlend chooses additive blending, and object.Blend goes where DrawSprite passes
            // its alpha.
            const int32_t blend = object.AlfaBlend ? platform::kAdditiveBlend : 0;
            m_display.ZobrazSprajt(*texture, x, y, frameW, frameH, 0, 0, source, frameW, frameH, blend, object.Blend, 1,
                                   1, 1, object.Angle, object.Width, object.Height);
        } else {
            // Other objects are snapped with Int to whole pixels and clipped to the screen;
            // ClipToScreen narrows source to the part that shows, and nothing is drawn when none
            // does.
            const auto left = static_cast<float>(Int(x));
            const auto top = static_cast<float>(Int(y));
            platform::Rect dest{};
            platform::ClipToScreen(dest, source, left, top, object.Width, object.Height, ScreenW(), ScreenH());
            if (source.Right <= source.Left || source.Bottom <= source.Top) continue;
            // Adding the clipped source offset back puts the visible part where it would be
            // unclipped; e.g. if clipping moves source.Left to 10 for an object at left -10, the
            // copy starts at x 0.
            m_display.BltFast(left + static_cast<float>(source.Left), top + static_cast<float>(source.Top), *texture,
                              source, true);
        }
    }
    if (unknownTexture) {
        // Raised only after the loop, so the whole layer has already been drawn when the caller
        // gets the error.
        throw GameError(ErrorNumber::kSubscriptOutOfRange,
                        "Objekt mapy má číslo textury, kterou mapa nemá; objekt se nekreslí");
    }
}

void GraphicsLayer::DrawBackLayer(World& world) { DrawLayer(world, world.BackObjects); }

void GraphicsLayer::DrawFrontLayer(World& world) { DrawLayer(world, world.FrontObjects); }

void GraphicsLayer::DrawHud(int16_t health, int16_t weaponRowTop) {
    const float barY = static_cast<float>(ScreenH() - kLifeBarRise);
    // The second row of life.bmp is the bar's background; the first row is laid over it cut to the
    // health and capped at the bar width, e.g. health 60 shows 60 of the 100 pixels.
    m_display.BltFast(kLifeBarX, barY, *m_life, {0, kBarHeight, kBarWidth, 2 * kBarHeight}, false);
    if (health > 0) {
        m_display.BltFast(kLifeBarX, barY, *m_life, {0, 0, std::min<int>(health, kBarWidth), kBarHeight}, false);
    }
    // A fatal hit leaves health below zero; the marker then rests at the empty end of the bar.
    const int markerAt = std::max<int>(health, 0);
    DrawSprite(*m_marker, static_cast<float>(markerAt - kMarkerBack), static_cast<float>(ScreenH() - kMarkerRise),
               {0, 0, kMarkerWidth, kMarkerHeight}, kMarkerWidth, kMarkerHeight, 1, kMarkerWidth, kMarkerHeight);
    // weaponRowTop picks the weapon's row in weapons.bmp, one kBarHeight high and kWeaponIconWidth
    // wide.
    m_display.BltFast(kWeaponIconX, barY, *m_weapons, {0, weaponRowTop, kWeaponIconWidth, weaponRowTop + kBarHeight},
                      true);
    // The frags icon is drawn whole, taking its size from the picture itself.
    m_display.BltFast(static_cast<float>(ScreenW() - kFragsIconInset), barY, *m_frags,
                      {0, 0, m_frags->Width(), m_frags->Height()}, true);
}

void GraphicsLayer::DrawShots(const std::vector<Shot>& shots, const World& world) {
    constexpr int kFrame = 40;
    constexpr int kFrames = 4;
    constexpr float kCentreX = 16;
    constexpr float kCentreY = 19;
    for (const Shot& shot : shots) {
        // A shot's Picture wins when it is not negative; otherwise Kulka gives the frame, and
        // frames outside 0..3 are not drawn.
        const int frame = shot.Picture >= 0 ? shot.Picture : shot.Kulka;
        if (frame < 0 || frame >= kFrames) continue;
        // bullets.bmp holds four 40-pixel frames stacked one under another, with the shot point at
        // (16, 19) of its frame; e.g. frame 2 reads rows 80 to 120.
        DrawSprite(*m_bullets, static_cast<float>(shot.X + world.MapOffsetX - kCentreX),
                   static_cast<float>(shot.Y + world.MapOffsetY - kCentreY),
                   {0, frame * kFrame, kFrame, (frame + 1) * kFrame}, kFrame, kFrame, 1, kFrame, kFrame * kFrames);
    }
}

void GraphicsLayer::DrawWeaponItems(const std::map<std::string, std::unique_ptr<clsObject>>& items,
                                    const World& world) {
    constexpr int kCellWidth = 64;
    constexpr int kCellHeight = 33;
    for (const auto& [key, item] : items) {
        platform::Rect source{0, 0, item->Width, item->Height};
        item->Animate(source);
        // Typ picks the item's row in weapons.bmp, e.g. Typ 2 reads rows 66 to 99, and the item's
        // Blend fades it.
        const int top = item->Typ * kCellHeight;
        DrawSprite(*m_weapons, static_cast<float>(item->X + world.MapOffsetX),
                   static_cast<float>(item->Y + world.MapOffsetY), {0, top, kCellWidth, top + kCellHeight},
                   kCellWidth, kCellHeight, item->Blend, static_cast<int16_t>(m_weapons->Width()),
                   static_cast<int16_t>(m_weapons->Height()));
    }
}

void GraphicsLayer::DrawCrosshair(float x, float y) {
    // The cross is centred on the point given.
    constexpr float kHalf = kCrossSize / 2.0f;
    DrawSprite(*m_cross, x - kHalf, y - kHalf, {0, 0, kCrossSize, kCrossSize}, kCrossSize, kCrossSize, 1, kCrossSize,
               kCrossSize);
}

void GraphicsLayer::DrawFragPanel(float alpha) {
    // Integer halving centres the panel, so on an odd screen size it sits half a pixel left of or
    // above the true centre.
    DrawSprite(*m_frag, static_cast<float>(ScreenW() / 2 - kFragPanelWidth / 2),
               static_cast<float>(ScreenH() / 2 - kFragPanelHeight / 2), {0, 0, kFragPanelWidth, kFragPanelHeight},
               kFragPanelWidth, kFragPanelHeight, alpha, kFragPanelWidth, kFragPanelHeight);
}

void GraphicsLayer::DrawFragTable(const PlayerArray& players) {
    // The panel has ten rows under its header; the local player always keeps a row.
    constexpr int kFont = 3;
    constexpr int16_t kReduction = 4;
    constexpr int kFirstRow = 36;
    constexpr int kRowHeight = 21;
    constexpr int kTextDrop = 3;
    constexpr size_t kRows = 10;
    constexpr int kNameInset = 12;
    constexpr int kFragsColumn = 156;
    constexpr size_t kNameLength = 13;
    std::vector<const clsPlayer*> table;
    // Player numbers run from 1 to UpperBound; Find gives null for a free slot, which is left out.
    for (int i = 1; i <= players.UpperBound(); ++i) {
        if (const clsPlayer* p = players.Find(i)) table.push_back(p);
    }
    // stable_sort keeps player-number order among equal frag counts.
    std::stable_sort(table.begin(), table.end(), [](const clsPlayer* a, const clsPlayer* b) { return a->Frags() > b->Frags(); });
    const clsPlayer* local = players.Find(m_program.LocalPlayer);
    // With more than ten players the table is cut to ten, and a local player below the cut takes
    // the tenth row with his real count, out of rank; localShown is worked out before the cut.
    if (table.size() > kRows) {
        const bool localShown = std::find(table.begin(), table.begin() + kRows, local) != table.begin() + kRows;
        table.resize(kRows);
        // local is null when LocalPlayer names no player, and the cut table then stays as it is.
        if (local && !localShown) table.back() = local;
    }
    // Each name is written in its player's colour, as over the heads; the local player's row is
    // lit by a yellow band and his figure is yellow, so he finds himself at once.
    constexpr int kBandInset = 6;
    constexpr uint8_t kBandAlpha = 70;
    constexpr std::array<uint8_t, 3> kBandColour = {255, 220, 40};
    constexpr float kLocalFigureBlue = 0.3f;
    // Rows start kFirstRow below the panel top and step kRowHeight; e.g. on a 600-high screen the
    // panel top is 175, row 0 at 211 and its text at 214.
    const int panelLeft = ScreenW() / 2 - kFragPanelWidth / 2;
    const float left = static_cast<float>(panelLeft);
    const int top = ScreenH() / 2 - kFragPanelHeight / 2;
    for (size_t row = 0; row < table.size(); ++row) {
        const int rowTop = top + kFirstRow + kRowHeight * static_cast<int>(row);
        const auto y = static_cast<int16_t>(rowTop + kTextDrop);
        const bool isLocal = table[row] == local;
        if (isLocal) {
            // The band runs the row's full height, kBandInset in from both sides of the panel.
            m_display.FillRect({panelLeft + kBandInset, rowTop, panelLeft + kFragPanelWidth - kBandInset,
                                rowTop + kRowHeight},
                               kBandColour[0], kBandColour[1], kBandColour[2], kBandAlpha);
        }
        // TagColour brightens dark player colours so the name stays readable on the panel.
        const auto [r, g, b] = TagColour(table[row]->R, table[row]->G, table[row]->b);
        DrawText(text::Utf8Prefix(table[row]->sName, kNameLength), left + kNameInset, y, kFont, r, g, b, kReduction);
        // Figures are white, except the local player's, whose lowered blue makes them yellow.
        DrawText(std::to_string(table[row]->Frags()), left + kFragsColumn, y, kFont, 1, 1,
                 isLocal ? kLocalFigureBlue : 1.0f, kReduction);
    }
}

void GraphicsLayer::DrawNameTags(const PlayerArray& players) {
    constexpr int kTagFont = 3;
    constexpr int16_t kTagReduction = 4;
    constexpr float kTagGap = 2;
    constexpr float kShadow = 1;
    constexpr float kArrowGap = 6;
    constexpr float kBobHeight = 3;
    constexpr double kBobPeriod = 700;
    const float cellHeight = kFontMetrics[kTagFont].CellHeight;
    // The bob completes one up-and-down cycle every 700 ms and is rounded to whole pixels between
    // -3 and 3; e.g. at 175 ms the phase is pi/2 and the bob is 3.
    const double phase = m_program.Clock->Milliseconds() / kBobPeriod * 2 * std::numbers::pi;
    const float bob = static_cast<float>(std::round(kBobHeight * std::sin(phase)));
    const auto headCentre = [](const clsPlayer& player) {
        return player.Head_X() + static_cast<float>(player.Geometry().Head.framew) / 2;
    };
    for (int i = 1; i <= players.UpperBound(); ++i) {
        const clsPlayer* player = players.Find(i);
        // Free slots, player number 0, the dead and the local player get no name tag.
        if (!player || player->Player == 0 || player->Death() || i == m_program.LocalPlayer) continue;
        // The ShowNames setting hides only the other players' names; the local player's arrow
        // below is drawn either way.
        if (!m_program.ShowNames || player->sName.empty()) continue;
        const float centreX = headCentre(*player);
        const float headTop = player->Head_Y();
        const int32_t width = TextWidth(player->sName, kTagFont, kTagReduction);
        // The tag is centred over the head and rounded to a whole pixel; e.g. a head centre of 200
        // and a width of 51 give round(174.5), x 175.
        const float x = std::round(centreX - static_cast<float>(width) / 2);
        // The bottom of the text cell sits kTagGap above the top of the head.
        const float y = headTop - kTagGap - cellHeight;
        if (!MayBeVisible(x, y, width, static_cast<int>(cellHeight), ScreenW(), ScreenH())) continue;
        const auto [r, g, b] = TagColour(player->R, player->G, player->b);
        // The glyphs carry a dark rim; the shadow under it keeps the name clear of busy walls.
        DrawShadowedText(player->sName, x, static_cast<int16_t>(y), kTagFont, {r, g, b}, kTagReduction, kShadow);
    }
    // The arrow comes last: in a crowd the names of those around him would otherwise cover it.
    const clsPlayer* local = players.Find(m_program.LocalPlayer);
    if (!local || local->Player == 0 || local->Death()) return;
    const auto w = static_cast<int16_t>(m_arrow->Width());
    const auto h = static_cast<int16_t>(m_arrow->Height());
    const float x = std::round(headCentre(*local) - static_cast<float>(w) / 2);
    // Only the arrow bobs; it rests kArrowGap above the head top.
    const float y = local->Head_Y() - kArrowGap - static_cast<float>(h) + bob;
    if (MayBeVisible(x, y, w, h, ScreenW(), ScreenH())) DrawSprite(*m_arrow, x, y, {0, 0, w, h}, w, h, 1, w, h);
}

void GraphicsLayer::DrawPauseText(const std::string& text) {
    constexpr int kPauseFont = 2;
    constexpr int16_t kPauseReduction = 4;
    constexpr float kPlateAlpha = 0.85f;
    constexpr int kPlatePadding = 40;
    constexpr float kShadow = 2;
    const FontMetric& metric = kFontMetrics[kPauseFont];
    const int32_t textWidth = TextWidth(text, kPauseFont, kPauseReduction);
    const int16_t plateW = static_cast<int16_t>(m_pausePlate->Width());
    const int16_t plateH = static_cast<int16_t>(m_pausePlate->Height());
    // A long text gets a plate stretched to fit it.
    int16_t destW = static_cast<int16_t>(std::max<int32_t>(plateW, textWidth + 2 * kPlatePadding));
    int16_t destH = plateH;
    const float centreX = static_cast<float>(ScreenW()) / 2;
    const float centreY = static_cast<float>(ScreenH()) / 2;
    // The plate is centred on its stretched width destW but on its own height; e.g. a 256-wide
    // plate and a 300-pixel text give destW 380, drawn from centre minus 190.
    m_display.ZobrazSprajt(*m_pausePlate, std::round(centreX - destW / 2.0f), std::round(centreY - plateH / 2.0f),
                           plateW, plateH, 0, 0, {0, 0, plateW, plateH}, destW, destH, 0, kPlateAlpha, 1, 1, 1, 0,
                           plateW, plateH);
    const float x = std::round(centreX - static_cast<float>(textWidth) / 2);
    // The text is centred vertically from the font's cell height.
    const auto y = static_cast<int16_t>(std::round(centreY - metric.CellHeight / 2.0f));
    DrawShadowedText(text, x, y, kPauseFont, {1.0f, 0.85f, 0.25f}, kPauseReduction, kShadow);
}

void GraphicsLayer::DrawShadowedText(const std::string& text, float x, int16_t y, int font,
                                     const std::array<float, 3>& colour, int16_t reduction, float shadow) {
    // The black copy goes first, moved down and right by shadow, so the coloured text lies over
    // it; the cast truncates the shifted y.
    DrawText(text, x + shadow, static_cast<int16_t>(static_cast<float>(y) + shadow), font, 0, 0, 0, reduction);
    DrawText(text, x, y, font, colour[0], colour[1], colour[2], reduction);
}

void GraphicsLayer::DrawDeathOverlay(const clsObject& overlay) {
    // Centring uses the overlay object's size, while the picture is always drawn at kDeathWidth x
    // kDeathHeight, faded by the object's Blend.
    DrawSprite(*m_death, static_cast<float>(ScreenW() / 2 - overlay.Width / 2),
               static_cast<float>(ScreenH() / 2 - overlay.Height / 2), {0, 0, kDeathWidth, kDeathHeight}, kDeathWidth,
               kDeathHeight, overlay.Blend, kDeathWidth, kDeathHeight);
}

void GraphicsLayer::ResizeSkinSurfaces(int players) {
    // Every part table gets the same length; a negative count gives empty tables, and shrinking
    // drops the surfaces of the players cut off.
    for (auto& table : m_skins) table.resize(static_cast<size_t>(std::max(players, 0)));
}

void GraphicsLayer::LoadSkinSurfaces(int player, const std::string& skin) {
    // Player numbers start at 1 and use slot player - 1 in every part table.
    if (player < 1) RaiseSubscript();
    // All four are loaded before any is swapped in: a skin with a missing part must not leave the
    // player half in the new skin.
    std::array<std::shared_ptr<platform::Surface>, kSkinParts> loaded;
    for (size_t part = 0; part < loaded.size(); ++part) {
        loaded[part] = LoadSurface(m_program.Resolve("\\gfx\\" + skin + "\\" + kSkinBitmaps[part]), true);
    }
    // The tables only grow here, up to the player number; e.g. loading player 5 into tables of
    // length 3 makes them all length 5, with player 4 still empty.
    if (static_cast<size_t>(player) > m_skins[kHead].size()) ResizeSkinSurfaces(player);
    for (size_t part = 0; part < loaded.size(); ++part) {
        m_skins[part][static_cast<size_t>(player - 1)] = std::move(loaded[part]);
    }
}

platform::Surface* GraphicsLayer::SkinSurface(int part, int player) const {
    // An unknown part number throws from at; a player out of range or with no skin loaded gives
    // null, which the Draw methods take as nothing to draw.
    const auto& table = m_skins.at(static_cast<size_t>(part));
    if (player < 1 || static_cast<size_t>(player) > table.size()) return nullptr;
    return table[static_cast<size_t>(player - 1)].get();
}

void GraphicsLayer::DrawPart(platform::Surface& surface, float x, float y, int16_t frameX, int16_t frameY, int16_t w,
                             int16_t h, const clsPlayer& player, bool tinted, float angle) {
    // An empty frame draws nothing.
    if (w <= 0 || h <= 0) return;
    int16_t destW = w;
    int16_t destH = h;
    // Tinting multiplies by the player's colour; legs, body and arms are tinted, the head is not.
    const float r = tinted ? player.R : 1.0f;
    const float g = tinted ? player.G : 1.0f;
    const float b = tinted ? player.b : 1.0f;
    m_display.ZobrazSprajt(surface, x, y, w, h, 0, 0, {frameX, frameY, frameX + w, frameY + h}, destW, destH,
                           player.Alpha, player.RotateAll(), r, g, b, angle,
                           static_cast<int16_t>(surface.Width()), static_cast<int16_t>(surface.Height()));
}

void GraphicsLayer::DrawShadow(const clsPlayer& player, const World& world) {
    constexpr int kShadowWidth = 80;
    constexpr int kShadowHeight = 40;
    constexpr float kShadowAlpha = 0.6f;
    // The shadow scales with ShadowBlend from the 80 x 40 picture: 1.0 gives 200 x 100, 0.5 gives
    // 100 x 50, and a size of 0 or below skips it.
    int16_t w = round16(player.ShadowBlend * 200);
    int16_t h = round16(player.ShadowBlend * 100);
    if (w <= 0 || h <= 0) return;
    // The shadow is centred under the legs and vertically on ShadowY; ShadowY gets the map offset,
    // Legs_X is used without one.
    const float centre = player.Legs_X() + static_cast<float>(player.Geometry().Legs.framew) / 2;
    const float y = static_cast<float>(player.ShadowY + world.MapOffsetY) - static_cast<float>(h) / 2;
    m_display.ZobrazSprajt(*m_shadow, centre - static_cast<float>(w) / 2, y, kShadowWidth, kShadowHeight, 0, 0,
                           {0, 0, kShadowWidth, kShadowHeight}, w, h, 0, kShadowAlpha * player.RotateAll(), 1, 1, 1, 0,
                           kShadowWidth, kShadowHeight);
}

void GraphicsLayer::DrawFireGlow(const clsPlayer& player) {
    constexpr int kGlowSize = 128;
    constexpr float kBehindX = 50;
    constexpr float kBehindY = 25;
    // The glow shows only while firing, additively, at a fixed 128 x 128, drawn 50 left of and 25
    // above the player's position.
    if (player.GetFire == 0) return;
    int16_t size = kGlowSize;
    m_display.ZobrazSprajt(*m_behind, player.X() - kBehindX, player.Y - kBehindY, kGlowSize, kGlowSize, 0, 0,
                           {0, 0, kGlowSize, kGlowSize}, size, size, platform::kAdditiveBlend, 1, 1, 1, 1, 0,
                           kGlowSize, kGlowSize);
}

void GraphicsLayer::DrawLegs(const clsPlayer& player) {
    if (platform::Surface* surface = SkinSurface(kLegs, player.Player)) {
        const SkinPart& legs = player.Geometry().Legs;
        DrawPart(*surface, player.Legs_X(), player.Legs_Y(), player.FrameX_Legs(), player.FrameY_Legs(), legs.framew,
                 legs.frameh, player, true, 0);
    }
}

void GraphicsLayer::DrawBody(const clsPlayer& player) {
    if (platform::Surface* surface = SkinSurface(kBody, player.Player)) {
        const SkinPart& body = player.Geometry().Body;
        DrawPart(*surface, player.Body_X(), player.Body_Y(), player.FrameX_Body(), player.FrameY_Body(), body.framew,
                 body.frameh, player, true, 0);
    }
}

void GraphicsLayer::DrawHead(const clsPlayer& player) {
    if (platform::Surface* surface = SkinSurface(kHead, player.Player)) {
        const SkinPart& head = player.Geometry().Head;
        DrawPart(*surface, player.Head_X(), player.Head_Y(), player.FrameX_Head(), 0, head.framew, head.frameh, player,
                 false, 0);
    }
}

void GraphicsLayer::DrawWeaponArm(const clsPlayer& player) {
    constexpr int kFlashWidth = 32;
    constexpr int kFlashHeight = 16;
    platform::Surface* surface = SkinSurface(kArms, player.Player);
    if (!surface) return;
    const SkinPart& arms = player.Geometry().Weapon;
    // The arm turns with the aim about its own centre; the flash sits at the muzzle.
    DrawPart(*surface, player.Weap_X(), player.Weap_Y(), player.FrameX_Weapon(), player.FrameY_Weapon(), arms.framew,
             arms.frameh, player, true, player.WeaponAngle());
    if (player.GetFire == 0 || player.Death()) return;
    // The weapon angle is turned back a quarter turn, so an angle of pi/2 points the muzzle along
    // +x; the flash centre sits half the arm frame's width from the arm centre.
    const double aim = player.WeaponAngle() - 1.5707963267948966;
    const float centreX = player.Weap_X() + static_cast<float>(arms.framew) / 2;
    const float centreY = player.Weap_Y() + static_cast<float>(arms.frameh) / 2;
    const float reach = static_cast<float>(arms.framew) / 2;
    const float muzzleX = centreX + static_cast<float>(std::cos(aim)) * reach;
    const float muzzleY = centreY + static_cast<float>(std::sin(aim)) * reach;
    int16_t w = kFlashWidth;
    int16_t h = kFlashHeight;
    m_display.ZobrazSprajt(*m_muzzleFlash, muzzleX - kFlashWidth / 2.0f, muzzleY - kFlashHeight / 2.0f, kFlashWidth,
                           kFlashHeight, 0, 0, {0, 0, kFlashWidth - 1, kFlashHeight - 1}, w, h,
                           platform::kAdditiveBlend, 1, 1, 1, 1, player.WeaponAngle(), kFlashWidth, kFlashHeight);
}

void GraphicsLayer::DrawText(const std::string& text, float x, int16_t y, int font, float r, float g, float b,
                             int16_t reduction) {
    // at() makes a font number outside the tables throw out_of_range instead of reading past them.
    const FontMetric& metric = kFontMetrics.at(static_cast<size_t>(font));
    platform::Surface& surface = *m_fonts.at(static_cast<size_t>(font));
    // LayoutText gives each glyph its x and source cell; every glyph is then drawn at the same y
    // with the font's full cell size.
    for (const GlyphPlacement& glyph : LayoutText(text, x, font, reduction)) {
        int16_t w = metric.CellWidth;
        int16_t h = metric.CellHeight;
        m_display.ZobrazSprajt(surface, glyph.X, y, w, h, 0, 0, glyph.Source, w, h, 0, 1, r, g, b, 0,
                               metric.TextureWidth, metric.TextureHeight);
    }
}

void GraphicsLayer::DrawSystemText(int x, int y, const std::string& text) {
    constexpr uint8_t kWhite = 255;
    // System text is always drawn in white.
    m_display.DrawSystemText(x, y, text, kWhite, kWhite, kWhite);
}
