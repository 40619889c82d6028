// The game's drawing: the display of one game, the fixed set of bitmaps under gfx/, and one routine
// for each layer or element of the picture.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display.h"

struct Program;
struct World;
class PlayerArray;
struct Shot;
class clsObject;
class clsPlayer;

class GraphicsLayer {
public:
    /// The effect images, by effect type; type 3 has none.
    static constexpr int kEffectImages = 8;

    explicit GraphicsLayer(Program& program);

    /// Opens the game window at the configured size (or takes it as the front end left it) and loads
    /// the fixed bitmaps. False when either
    /// fails; the reason is in engine.htm. A bitmap missing from the game's folder raises File not
    /// found naming it instead, since reopening the display would not mend it.
    bool InitDirectDraw();
    /// Loads the fixed bitmaps; raises a GameError naming the first that fails.
    void LoadGraphics();
    /// Loads a bitmap with a colour key ((0, 0, 0) means magenta); raises a GameError when it cannot.
    std::shared_ptr<platform::Surface> LoadSurface(const std::filesystem::path& path, bool texture, uint8_t r = 0,
                                                   uint8_t g = 0, uint8_t b = 0);
    /// The same, but one file's pixels are loaded once however many ask for them (a map names the
    /// same bitmap for many objects): while any holder keeps the surface, the same one is handed out.
    std::shared_ptr<platform::Surface> LoadSharedSurface(const std::filesystem::path& path, bool texture);
    /// Closes the window, to be opened afresh after a lost display; the loaded surfaces keep their pixels.
    void ReleaseDisplay();
    bool IsDisplayReady() const { return m_display.IsDisplayReady(); }
    /// Whether the display is gone: closed, or its device reset and its textures not made again.
    bool IsDisplayLost() const { return !m_display.IsOpen() || m_display.NeedsRebuild(); }
    /// Makes the textures of an open display again after its device was reset; false when the
    /// display has to be reopened instead.
    bool RebuildDisplay();
    void FlipScreen() { m_display.FlipScreen(); }
    platform::Display& Display() { return m_display; }

    // The layers of one frame, in drawing order.
    void DrawBackground(const World& world);
    void DrawBackLayer(World& world);
    void DrawFrontLayer(World& world);
    /// Life bar, marker, weapon icon (the 33-pixel row starting at weaponRowTop) and frags icon.
    void DrawHud(int16_t health, int16_t weaponRowTop);
    /// The crosshair centred on (x, y).
    void DrawCrosshair(float x, float y);
    /// The frag panel centred on the screen with the given opacity.
    void DrawFragPanel(float alpha);
    /// Every bullet in flight.
    void DrawShots(const std::vector<Shot>& shots, const World& world);
    /// Every weapon lying where a player died.
    void DrawWeaponItems(const std::map<std::string, std::unique_ptr<clsObject>>& items, const World& world);
    /// Every player's name and frags on the frag panel, the best first.
    void DrawFragTable(const PlayerArray& players);
    /// Over every other living player his name, small and in his colour (unless the names are
    /// switched off); over the local player a bobbing arrow, so he finds himself among look-alikes.
    void DrawNameTags(const PlayerArray& players);
    /// The pause text, large, on a plate in the middle of the screen.
    void DrawPauseText(const std::string& text);
    /// The death picture centred by the overlay object's size, with its opacity.
    void DrawDeathOverlay(const clsObject& overlay);
    /// The effect images by effect type (type 3 has none), the holes strip and the spark.
    std::array<platform::Surface*, kEffectImages> EffectImages() const;
    platform::Surface* HolesSurface() const { return m_holes.get(); }
    std::shared_ptr<platform::Surface> ParticleSurface() const { return m_particle; }

    /// The parts of a skin, in the order its bitmaps are loaded.
    enum SkinPartIndex { kHead, kBody, kLegs, kArms, kSkinParts };
    /// Loads a skin's four bitmaps into a player's slot. When one is missing or unreadable it raises a
    /// GameError and the slot keeps the whole previous skin.
    void LoadSkinSurfaces(int player, const std::string& skin);
    /// Sizes the per-player skin tables to the players (keeping what they hold).
    void ResizeSkinSurfaces(int players);
    /// A player's bitmap of one skin part, or nullptr when none is loaded.
    platform::Surface* SkinSurface(int part, int player) const;

    // One player, part by part, in drawing order.
    void DrawShadow(const clsPlayer& player, const World& world);
    void DrawFireGlow(const clsPlayer& player);
    void DrawLegs(const clsPlayer& player);
    void DrawBody(const clsPlayer& player);
    void DrawHead(const clsPlayer& player);
    void DrawWeaponArm(const clsPlayer& player);

    /// A text in one of the four bitmap fonts.
    void DrawText(const std::string& text, float x, int16_t y, int font, float r, float g, float b,
                  int16_t reduction);
    /// A plain note in the display's own small font.
    void DrawSystemText(int x, int y, const std::string& text);

    int32_t ScreenW() const;
    int32_t ScreenH() const;

private:
    void DrawLayer(World& world, std::vector<std::unique_ptr<clsObject>>& layer);
    /// A text with a black copy of it shadow pixels down and to the right.
    void DrawShadowedText(const std::string& text, float x, int16_t y, int font, const std::array<float, 3>& colour,
                          int16_t reduction, float shadow);
    void DrawSprite(platform::Surface& surface, float x, float y, const platform::Rect& src, int16_t w, int16_t h,
                    float alpha, int16_t texW, int16_t texH);
    std::shared_ptr<platform::Surface> Fixed(const char* gamePath);

    Program& m_program;
    // The program's one window: the game draws into it and leaves it open when it ends.
    platform::Display& m_display;

    // The fixed bitmaps.
    std::shared_ptr<platform::Surface> m_shadow, m_holes, m_death, m_frag, m_frags, m_life, m_marker, m_weapons;
    std::shared_ptr<platform::Surface> m_arrow, m_pausePlate;
    std::array<std::shared_ptr<platform::Surface>, 4> m_fonts;
    std::array<std::shared_ptr<platform::Surface>, kEffectImages> m_effects;
    std::shared_ptr<platform::Surface> m_muzzleFlash, m_behind, m_bullets, m_cross, m_particle;

    // Surfaces handed out by LoadSharedSurface, by resolved path and kind; held only by their users.
    std::map<std::pair<std::string, bool>, std::weak_ptr<platform::Surface>> m_shared;

    // Skin parts by player number - 1: head, body, legs, arms with weapon.
    std::array<std::vector<std::shared_ptr<platform::Surface>>, kSkinParts> m_skins;
    void DrawPart(platform::Surface& surface, float x, float y, int16_t frameX, int16_t frameY, int16_t w, int16_t h,
                  const clsPlayer& player, bool tinted, float angle);
};
