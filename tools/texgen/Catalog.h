// Every map texture the game ships: its folder, size, solid block and the way maps place it. The
// painter and the map builder both read this table, so art, .info files and maps cannot disagree.
#pragma once

#include <string>
#include <vector>

/// Drawing order inside a layer: lower first.
enum class Depth {
    Backdrop = 0,  // wall panels, windows, columns behind the play area
    Solid = 1,     // everything players stand on
    Prop = 2,      // decorations in front of the walls
    Item = 3,      // pick-ups
    Light = 4,     // additive light over the rest
};

struct MapTexture {
    std::string name;  // file name without ".bmp"
    int folder = 0;
    int width = 0;  // pixels (the whole texture, every animation frame)
    int height = 0;
    int solidTop = 0;  // cells, as the .info file states them
    int solidWidth = 0;
    int solidHeight = 0;
    bool passable = true;  // how maps place it
    bool sprite = false;   // drawn as a textured quad rather than a keyed blit
    int framesX = 1;
    int framesY = 1;
    int opacity = 1000;  // x 1000
    bool additive = false;
    int rotateSpeed = 0;  // x 1000, radians per 10 ms step
    bool front = false;
    Depth depth = Depth::Prop;
    std::string family;   // solid family the piece belongs to, empty for single objects
    bool cap = false;     // the family's top-surface piece
    std::string special;  // pick-ups: the item script and its ID
    std::string id = "ID_OBJECT";
    std::string painter;  // the family or the texture's own painter
};

/// The whole table, built once.
const std::vector<MapTexture>& Catalog();
/// A texture by name, or nullptr.
const MapTexture* FindTexture(const std::string& name);
/// The pieces of a solid family (caps or body), largest area first.
std::vector<const MapTexture*> FamilyPieces(const std::string& family, bool caps);
/// Whether any piece has this family name.
bool IsFamily(const std::string& family);
