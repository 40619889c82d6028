// Reading a map layout and turning its cells into object records: solid runs are covered with the
// largest pieces that fit, everything else is placed by its anchor.
#include "MapLayout.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kCell = 32;
// A swap point marks a player's top-left corner; the player (about 100 px) stands on the floor
// below the marker cell, so the mark sits this many cells above that cell.
constexpr int kSwapRise = 3;
constexpr char kAir = ' ';
constexpr char kAirDot = '.';
constexpr float kPerMille = 1000.0f;  // the catalogue keeps opacity and turning speed x 1000

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// The texture and options of a place or put line, starting at word `first`.
LegendEntry ParsePlace(const std::vector<std::string>& w, size_t first, size_t options, int line) {
    // For a place line the texture is word 2 and options start at word 3; for a put line the
    // texture is word 1 and options start at word 4, after the column and row words.
    LegendEntry e;
    e.kind = LegendEntry::Kind::Place;
    e.name = w[first];
    // The texture must be in the catalogue here, so BuildMap can dereference FindTexture for this
    // name without checking it again.
    if (!FindTexture(e.name)) Fail(line, "no texture " + e.name);
    for (size_t i = options; i < w.size(); ++i) {
        const std::string& o = w[i];
        // Parses the text after the option's prefix; std::stoi accepts a sign, so dx=-4 works, and
        // a missing or non-numeric value becomes a line error instead of an escaping exception.
        const auto number = [&](size_t prefix) {
            try {
                return std::stoi(o.substr(prefix));
            } catch (const std::exception&) {
                Fail(line, "bad number in " + o);
            }
        };
        // Options may come in any order and may repeat, with a later one of the same kind
        // overwriting an earlier one; any word not matched here stops the parse.
        if (o == "floor")
            e.anchor = LegendEntry::Anchor::Floor;
        else if (o == "hang")
            e.anchor = LegendEntry::Anchor::Hang;
        else if (o == "center")
            e.anchor = LegendEntry::Anchor::Center;
        else if (o == "front")
            e.layer = 1;
        else if (o == "back")
            e.layer = 0;
        else if (o == "script")
            e.script = true;
        else if (o == "over")
            e.over = true;
        else if (o.rfind("dx=", 0) == 0)
            e.dx = number(3);
        else if (o.rfind("dy=", 0) == 0)
            e.dy = number(3);
        else if (o.rfind("opacity=", 0) == 0)
            e.opacity = number(8);
        else
            Fail(line, "unknown option " + o);
    }
    return e;
}

// Pads every row to the widest one with open air.
void Square(std::vector<std::string>& rows) {
    // Rows collected between map and end keep their own lengths; padding them lets Width, taken
    // from the first row, hold for every row.
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    for (auto& r : rows) r.resize(width, kAir);
}

// Copies the catalogue's defaults into a record at pixel (x, y); placeObject then overrides layer
// and opacity from the legend options.
MapObjectRecord BaseRecord(const MapTexture& tex, int x, int y) {
    MapObjectRecord o;
    o.Folder = static_cast<int16_t>(tex.folder);
    o.Texture = tex.name;
    o.X = static_cast<float>(x);
    o.Y = static_cast<float>(y);
    o.Front = tex.front;
    // Catalogue values are per mille, so a rotateSpeed of 250 gives 0.25, and a rotateSpeed of 0
    // also turns rotation off.
    o.Rotating = tex.rotateSpeed != 0;
    o.RotateSpeed = static_cast<float>(tex.rotateSpeed) / kPerMille;
    o.Blend = static_cast<float>(tex.opacity) / kPerMille;
    o.AlfaBlend = tex.additive;
    o.Passable = tex.passable;
    o.D3D = tex.sprite;
    o.FramesX = static_cast<int16_t>(tex.framesX);
    o.FramesY = static_cast<int16_t>(tex.framesY);
    o.IdName = tex.id;
    return o;
}

// The largest piece of the family that fits at (x, y) over cells of the same key not yet covered.
// The top row of every run takes the family's surface pieces, if it has any.
const MapTexture& ChoosePiece(const MapLayout& layout, const std::vector<std::vector<bool>>& covered,
                              const std::string& family, int x, int y) {
    const int w = layout.Width(), h = layout.Height();
    const char ch = layout.rows[y][x];
    // A cell is on the surface when it is in the top row or the cell above holds a different
    // character, so a run's top edge counts even when another run lies above it.
    const auto surface = [&](int cx, int cy) { return cy == 0 || layout.rows[cy - 1][cx] != ch; };
    const auto caps = FamilyPieces(family, true);
    // Decides which pieces are tried: surface pieces when the starting cell is on the surface and
    // the family has any, its other pieces otherwise.
    const bool capped = !caps.empty() && surface(x, y);
    const auto fits = [&](const MapTexture* p) {
        if (x + p->solidWidth > w || y + p->solidHeight > h) return false;
        for (int cy = y; cy < y + p->solidHeight; ++cy)
            for (int cx = x; cx < x + p->solidWidth; ++cx)
                if (layout.rows[cy][cx] != ch || covered[cy][cx] || (!caps.empty() && surface(cx, cy) != capped))
                    return false;
        return true;
    };
    const auto pieces = capped ? caps : FamilyPieces(family, false);
    // find_if takes the first piece that fits, in the order FamilyPieces lists them.
    const auto piece = std::find_if(pieces.begin(), pieces.end(), fits);
    // Reached when not even a single-cell piece fits at this cell among the pieces tried.
    if (piece == pieces.end()) throw std::runtime_error("family " + family + " has no piece for a single cell");
    return **piece;
}

// One record waiting to be sorted into its place within its layer.
struct Pending {
    MapObjectRecord record;
    bool script = false;
    // Lower depths come earlier in the records of a layer.
    Depth depth = Depth::Prop;
    int order = 0;  // reading order of the cell it came from
};

}  // namespace

// Reads the text line by line: directives fill the legend and header fields, while map and section
// switch to raw collection until a line that is exactly end. Sections are stitched only after
// every line is read, so join may come before the sections it names.
MapLayout ParseLayout(const std::string& text) {
    MapLayout layout;
    // Section names to their raw rows; naming a section twice appends to the same rows.
    std::map<std::string, std::vector<std::string>> sections;
    // Only the last join line counts, since each one replaces the list.
    std::vector<std::string> join;
    // Non-null while inside a map or section block, pointing at the rows being filled.
    std::vector<std::string>* collecting = nullptr;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Drops a trailing carriage return so Windows line ends still match end and leave no stray
        // character in the rows.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Block lines are kept verbatim, spaces included, because spaces are air cells; a line
        // that looks like a comment inside a block is a row too.
        if (collecting) {
            if (line == "end")
                collecting = nullptr;
            else
                collecting->push_back(line);
            continue;
        }
        const auto w = Words(line);
        // A line is a comment only when its first word begins with //; blank lines are skipped as
        // well.
        if (w.empty() || w[0].rfind("//", 0) == 0) continue;
        const std::string& key = w[0];
        // needs(n) counts the directive word itself, so needs(3) asks for two values after it.
        const auto needs = [&](size_t n) {
            if (w.size() < n) Fail(lineNo, key + " needs " + std::to_string(n - 1) + " values");
        };
        // Shared by solid, place, item and swap: the key is one character, never the dot, and not
        // already in the legend, so each character maps to exactly one entry.
        const auto legendChar = [&]() {
            needs(2);
            if (w[1].size() != 1 || w[1][0] == kAirDot) Fail(lineNo, "a legend key is one character, not '.'");
            if (layout.legend.count(w[1][0])) Fail(lineNo, "key " + w[1] + " defined twice");
            return w[1][0];
        };
        if (key == "background") {
            needs(2);
            layout.background = w[1];
        } else if (key == "music") {
            needs(2);
            layout.music = w[1];
        } else if (key == "solid") {
            const char ch = legendChar();
            needs(3);
            if (!IsFamily(w[2])) Fail(lineNo, "no solid family " + w[2]);
            layout.legend[ch] = {LegendEntry::Kind::Solid, w[2]};
        } else if (key == "place") {
            const char ch = legendChar();
            needs(3);
            layout.legend[ch] = ParsePlace(w, 2, 3, lineNo);
        } else if (key == "put") {
            needs(4);
            PutEntry put;
            put.entry = ParsePlace(w, 1, 4, lineNo);
            // Column and row are cell indices; whether they lie inside the map is checked in
            // BuildMap, once the map's size is known.
            try {
                put.x = std::stoi(w[2]);
                put.y = std::stoi(w[3]);
            } catch (const std::exception&) {
                Fail(lineNo, "put needs a column and a row");
            }
            layout.puts.push_back(put);
        } else if (key == "item") {
            const char ch = legendChar();
            needs(3);
            const MapTexture* tex = FindTexture(w[2]);
            // An item texture must carry a special value, which BuildMap copies onto the record
            // when it makes the item collectable.
            if (!tex || tex->special.empty()) Fail(lineNo, "no pick-up " + w[2]);
            layout.legend[ch] = {LegendEntry::Kind::Item, w[2]};
        } else if (key == "swap") {
            layout.legend[legendChar()] = {LegendEntry::Kind::Swap, ""};
        } else if (key == "map") {
            // A second map block appends to the rows already collected.
            collecting = &layout.rows;
        } else if (key == "section") {
            needs(2);
            // operator[] creates the section on first use.
            collecting = &sections[w[1]];
        } else if (key == "join") {
            join.assign(w.begin() + 1, w.end());
        } else {
            Fail(lineNo, "unknown directive " + key);
        }
    }
    // The input ended inside a block.
    if (collecting) throw std::runtime_error("rows without their closing \"end\"");
    if (!join.empty()) {
        // A map block and a join cannot be combined; without a join, sections are never used.
        if (!layout.rows.empty()) throw std::runtime_error("a layout has either a map or joined sections");
        for (const std::string& name : join) {
            auto it = sections.find(name);
            if (it == sections.end()) throw std::runtime_error("join names a missing section " + name);
            // Each section is padded to its own widest row first, so the next section starts at
            // the same column in every row; a section named twice in join is appended twice.
            Square(it->second);
            // The first section fixes the height and every later one must match, so sections of 12
            // rows with widths 20 and 30 give 12 rows 50 wide.
            if (layout.rows.empty()) layout.rows.resize(it->second.size());
            if (it->second.size() != layout.rows.size())
                throw std::runtime_error("section " + name + " is not as tall as the first");
            for (size_t r = 0; r < it->second.size(); ++r) layout.rows[r] += it->second[r];
        }
    }
    // Pads the rows of a plain map block; joined rows already share one width.
    Square(layout.rows);
    if (layout.rows.empty()) throw std::runtime_error("the layout has no rows");
    if (layout.background.empty() || layout.music.empty())
        throw std::runtime_error("background and music are required");
    return layout;
}

BuiltMap BuildMap(const MapLayout& layout) {
    // Works in two passes over the cells: the first marks solid cells and rejects unknown
    // characters before any record is made, and the second emits records in reading order. Put
    // objects follow, then both layers are sorted and written back first, then front, with swap
    // markers last.
    const int w = layout.Width(), h = layout.Height();
    BuiltMap map;
    map.header.Background = layout.background;
    map.header.Music = layout.music;
    // Indexed [row][column]; only Solid legend cells are true.
    map.solid.assign(h, std::vector<bool>(w, false));

    // Returns null for air; every other character must be in the legend.
    const auto entryAt = [&](int x, int y) -> const LegendEntry* {
        const char ch = layout.rows[y][x];
        if (ch == kAir || ch == kAirDot) return nullptr;
        const auto it = layout.legend.find(ch);
        if (it == layout.legend.end())
            throw std::runtime_error("unknown key '" + std::string(1, ch) + "' at column " + std::to_string(x) +
                                     ", row " + std::to_string(y));
        return &it->second;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const LegendEntry* e = entryAt(x, y); e && e->kind == LegendEntry::Kind::Solid) map.solid[y][x] = true;

    std::vector<Pending> back, front;
    std::vector<MapObjectRecord> swaps;
    std::vector<std::vector<bool>> covered(h, std::vector<bool>(w, false));
    // Shared by legend cells and put lines; x and y are cell indices, converted to pixels here.
    const auto placeObject = [&](const LegendEntry& e, int x, int y) {
        const MapTexture& tex = *FindTexture(e.name);
        // Sprite sheets are measured per frame, so a 64 x 32 texture with framesX 2 is placed as a
        // 32-wide frame.
        const int frameW = tex.width / tex.framesX, frameH = tex.height / tex.framesY;
        // The default floor anchor puts the frame's left edge on the cell's left and its bottom on
        // the cell's bottom: cell (2, 5) with a 48-pixel frame gives (64, 144), reaching up into
        // the cell above.
        int px = x * kCell, py = (y + 1) * kCell - frameH;
        // Hang puts the frame's top on the cell's top, so cell (2, 5) gives y 160.
        if (e.anchor == LegendEntry::Anchor::Hang) py = y * kCell;
        if (e.anchor == LegendEntry::Anchor::Center) {
            // Center splits the leftover space: a 16 x 16 frame in cell (2, 5) lands at (72, 168),
            // and a frame wider than a cell gets a negative offset and overhangs both sides.
            px = x * kCell + (kCell - frameW) / 2;
            py = y * kCell + (kCell - frameH) / 2;
        }
        // dx and dy are pixel offsets added after the anchor.
        MapObjectRecord o = BaseRecord(tex, px + e.dx, py + e.dy);
        // A layer or opacity of -1 keeps the texture's own value; opacity=500 gives a Blend of
        // 0.5.
        if (e.layer >= 0) o.Front = e.layer == 1;
        if (e.opacity >= 0) o.Blend = static_cast<float>(e.opacity) / kPerMille;
        if (e.kind == LegendEntry::Kind::Item) {
            o.Special = tex.special;
            o.PickUpAble = true;
            // The cell, not the pixel position, is kept for the reachability checks.
            map.items.push_back({x, y});
        }
        // over raises the depth to at least Prop, so the object sorts after anything of lower
        // depth in its layer.
        const Depth depth = e.over ? std::max(tex.depth, Depth::Prop) : tex.depth;
        (o.Front ? front : back).push_back({o, e.script, depth, y * w + x});
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const LegendEntry* e = entryAt(x, y);
            // Cells already covered by an earlier solid piece are skipped, so each solid cell
            // belongs to exactly one piece.
            if (!e || covered[y][x]) continue;
            // The reading-order index is the last sort key; cell (3, 2) in a 40-wide map gives 83.
            const int order = y * w + x;
            if (e->kind == LegendEntry::Kind::Solid) {
                // In reading order, every cell before (x, y) is already covered or not solid, so
                // the piece grows right and down from here.
                const MapTexture& piece = ChoosePiece(layout, covered, e->name, x, y);
                for (int cy = y; cy < y + piece.solidHeight; ++cy)
                    for (int cx = x; cx < x + piece.solidWidth; ++cx) covered[cy][cx] = true;
                // Solid pieces are always queued in the back list, with Solid depth and no script
                // flag.
                back.push_back({BaseRecord(piece, x * kCell, y * kCell), false, Depth::Solid, order});
            } else if (e->kind == LegendEntry::Kind::Swap) {
                MapObjectRecord o;
                o.Texture = "swap";
                o.X = static_cast<float>(x * kCell);
                // The marker sits kSwapRise cells above its cell, so cell (4, 10) gives pixel
                // (128, 224).
                o.Y = static_cast<float>((y - kSwapRise) * kCell);
                o.Special = "SWAPPOINT";
                o.D3D = false;
                o.IdName = "ID_OBJECT";
                // Swap markers skip the layer sort and are appended after every object.
                swaps.push_back(o);
                map.swaps.push_back({x, y});
            } else {
                placeObject(*e, x, y);
            }
        }
    }
    // Put objects are placed after the grid, whatever the map holds there; their order key comes
    // from their own cell, so they interleave with legend objects by position.
    for (const PutEntry& put : layout.puts) {
        if (put.x < 0 || put.y < 0 || put.x >= w || put.y >= h)
            throw std::runtime_error("put " + put.entry.name + " lies outside the map");
        placeObject(put.entry, put.x, put.y);
    }

    // Scripted objects first, so a map script can count on their places in the layer.
    const auto byDrawOrder = [](const Pending& a, const Pending& b) {
        // Sort keys in turn: scripted before unscripted, then lower depth, then reading order;
        // stable_sort keeps a legend object ahead of a put at the same cell with equal keys.
        if (a.script != b.script) return a.script;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    };
    std::stable_sort(back.begin(), back.end(), byDrawOrder);
    std::stable_sort(front.begin(), front.end(), byDrawOrder);
    // The back layer first, then the front, so the records list every back object before any front
    // one.
    for (const auto* layer : {&back, &front}) {
        for (size_t i = 0; i < layer->size(); ++i) {
            const Pending& p = (*layer)[i];
            // The index in a note is 1-based within its layer, and scripted objects head each
            // layer, so the first scripted front object reads front 1.
            if (p.script)
                map.notes.push_back(std::string(layer == &front ? "front " : "back ") + std::to_string(i + 1) + ": " +
                                    p.record.Texture + " at " + std::to_string(static_cast<int>(p.record.X)) + "," +
                                    std::to_string(static_cast<int>(p.record.Y)));
            map.records.push_back(p.record);
        }
    }
    // Swap markers end the list, so they never shift the layer indices given in the notes.
    map.records.insert(map.records.end(), swaps.begin(), swaps.end());
    // Numbers run from 1 in file order, and LastObject is the count minus one: 120 records give a
    // LastObject of 119.
    for (size_t i = 0; i < map.records.size(); ++i) map.records[i].Number = static_cast<int16_t>(i + 1);
    map.header.LastObject = static_cast<int16_t>(map.records.size() - 1);
    return map;
}

// The header text followed by each record's text, in Number order.
std::string MapText(const BuiltMap& map) {
    std::string text = WriteMapHeader(map.header);
    for (const MapObjectRecord& o : map.records) text += WriteMapObject(o);
    return text;
}
