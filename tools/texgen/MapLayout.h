// A map drawn as ASCII art, one character per 32-pixel cell, and its conversion into the map's
// object records.
//
// Layout file:
//   // comment
//   background FILE.bmp          music FILE.xm
//   solid CH FAMILY              cells of CH are covered with the family's pieces (top row capped)
//   place CH TEXTURE [ANCHOR] [front|back] [script] [over] [dx=N] [dy=N] [opacity=N]
//                                ANCHOR: floor (default: bottom-left on the cell's bottom-left),
//                                hang (top-left on the cell's top-left), center (centred on the cell);
//                                over: drawn over the solid pieces even if it is a backdrop piece
//   put TEXTURE COLUMN ROW [options as place]
//                                one object at a cell, whatever the map holds there (a window on
//                                a building's face, a vent on a wall)
//   item CH NAME                 a pick-up standing on the cell's bottom
//   swap CH                      a swap point: a player standing on the cell below CH
//   map ... end                  the rows of the whole map, or
//   section NAME ... end         rows of one part, and
//   join NAME NAME...            the parts side by side, left to right (a part may repeat)
// Blank and '.' cells are open air.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Catalog.h"
#include "world/MapFormat.h"

struct LegendEntry {
    enum class Kind { Solid, Place, Item, Swap };
    Kind kind = Kind::Place;
    std::string name;  // family, texture or item
    enum class Anchor { Floor, Hang, Center } anchor = Anchor::Floor;
    int layer = -1;  // -1: the texture's own layer, 0 back, 1 front
    bool script = false;
    bool over = false;
    int dx = 0;
    int dy = 0;
    int opacity = -1;  // -1: the texture's own
};

/// An object put at a cell by coordinates.
struct PutEntry {
    LegendEntry entry;
    int x = 0;
    int y = 0;
};

struct MapLayout {
    std::string background;
    std::string music;
    std::map<char, LegendEntry> legend;
    std::vector<PutEntry> puts;
    std::vector<std::string> rows;  // all the same width

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
};

/// Parses a layout; throws std::runtime_error naming the line of the first problem.
MapLayout ParseLayout(const std::string& text);

struct Cell {
    int x = 0;
    int y = 0;
};

/// A map built from a layout: the records in file order, plus what the checks need.
struct BuiltMap {
    MapHeader header;
    std::vector<MapObjectRecord> records;
    std::vector<std::vector<bool>> solid;  // [row][column]
    std::vector<Cell> swaps;               // the cell of each swap marker
    std::vector<Cell> items;               // the cell of each pick-up
    std::vector<std::string> notes;        // which layer index each scripted object got
};

/// Covers the solid cells with pieces and places everything else; throws on unknown characters.
BuiltMap BuildMap(const MapLayout& layout);
/// The map's cache text.
std::string MapText(const BuiltMap& map);
