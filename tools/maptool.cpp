// The map tool: packs a map's cache text into a .vks file, unpacks one, and checks a map against
// the program folder it will be played from.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "core/RecordReader.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "startup/TextFile.h"
#include "world/MapFormat.h"
#include "world/clsCoding.h"

namespace {

// Object positions are turned into tile cells by dividing by kTileSize and rounding, and a cell is
// inside the grid when it lies from -10 to 500, both ends included. For example, X = 320 gives
// cell 10, while X = 16032 gives cell 501, which is outside.
constexpr int kGridMin = -10;
constexpr int kGridMax = 500;
constexpr double kTileSize = 32.0;

// main returns this 2 both for a wrong argument count and for an unknown command.
int Usage() {
    std::fprintf(stderr,
                 "usage: maptool pack SOURCE.txt MAP.vks\n"
                 "       maptool unpack MAP.vks SOURCE.txt\n"
                 "       maptool check PROGRAM_FOLDER MAPNAME\n");
    return 2;
}

bool InGrid(double cell) { return cell >= kGridMin && cell <= kGridMax; }

// Game paths use backslashes and are mapped through files::Resolve. With the error_code overload,
// a path that cannot be examined counts as missing instead of throwing, and a directory never
// counts.
bool FileExistsHere(const std::filesystem::path& folder, const std::string& gamePath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(files::Resolve(folder, gamePath), ec);
}

// Every problem of a map, one line each; none when it is fit to play.
std::vector<std::string> CheckMap(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::string> problems;
    // The packed map is decoded with clsCoding before its records are read. An unreadable file
    // returns only that one problem, so the swap-point check below is skipped.
    const auto vks = files::Resolve(folder, "\\mapy\\" + name + ".vks");
    const auto bytes = ReadFileBytes(vks);
    if (!bytes) return {"cannot read " + vks.string()};
    RecordReader reader(clsCoding::DecodeBytes(*bytes));
    // This is counted outside the try, so a map cut short by a malformed record still reports "no
    // swap point" when none was read before the error.
    int swapPoints = 0;
    try {
        const MapHeader header = ReadMapHeader(reader);
        if (header.LastObject < 0) problems.push_back("record 1: negative object count");
        if (!FileExistsHere(folder, "\\gfx\\textures\\back\\" + header.Background)) {
            problems.push_back("background " + header.Background + " is missing");
        }
        // LastObject is the index of the last object, so LastObject 0 means one object. A negative
        // value makes this loop run zero times.
        for (int i = 0; i <= header.LastObject; ++i) {
            const MapObjectRecord o = ReadMapObject(reader);
            const std::string where = "object " + std::to_string(i + 1) + " (" + o.Texture + "): ";
            const double cx = o.X / kTileSize;
            const double cy = o.Y / kTileSize;
            // nearbyint rounds under the current rounding mode, which by default rounds halves to
            // even. For example, X = 48 gives 1.5, which becomes cell 2.
            if (!InGrid(std::nearbyint(cx)) || !InGrid(std::nearbyint(cy))) problems.push_back(where + "outside the grid");
            // Swap points are still grid-checked above, but they have no texture, so the file
            // checks are skipped.
            if (IsSwapPoint(o.Special)) {
                ++swapPoints;
                continue;
            }
            const std::string base = "\\gfx\\textures\\" + std::to_string(o.Folder) + "\\" + o.Texture;
            if (!FileExistsHere(folder, base + ".bmp")) problems.push_back(where + "texture bitmap missing");
            const auto info = ReadFileBytes(files::Resolve(folder, base + ".info"));
            if (!info) {
                problems.push_back(where + ".info missing");
                continue;
            }
            RecordReader infoReader(text::FromFileBytes(*info));
            const TextureInfo t = ReadTextureInfo(infoReader);
            // Only impassable objects are checked. The far corner of the solid block is cx +
            // SolidWidth - 1 across and cy + SolidTop + SolidHeight - 1 down. For example, cx 499
            // with SolidWidth 3 reaches 501 and is reported.
            if (!o.Passable && (!InGrid(std::nearbyint(cx + t.SolidWidth - 1)) ||
                                !InGrid(std::nearbyint(cy + t.SolidTop + t.SolidHeight - 1)))) {
                problems.push_back(where + "solid block outside the grid");
            }
            if (o.FramesX < 1 || o.FramesY < 1) problems.push_back(where + "frame counts must be at least 1");
        }
        if (!reader.AtEnd()) problems.push_back("text after the last object record");
    } catch (const GameError& e) {
        // A GameError from any reader ends the scan, and the problems found up to that point are
        // kept.
        problems.push_back("malformed record: " + e.Description());
    }
    if (swapPoints == 0) problems.push_back("no swap point");
    return problems;
}

// Reads every record of a map source as the game will; a record it would refuse raises its error.
void ReadMapSource(const std::string& path) {
    // The source is plain text, not coded. The read values are thrown away; only whether a reader
    // raises a GameError matters.
    const auto bytes = ReadFileBytes(path);
    if (!bytes) RaiseFileNotFound(path);
    RecordReader reader(text::FromFileBytes(*bytes));
    const MapHeader header = ReadMapHeader(reader);
    for (int i = 0; i <= header.LastObject; ++i) ReadMapObject(reader);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "pack") {
            // A source the game would refuse, such as a text field cut short by a quote, is not packed.
            ReadMapSource(argv[2]);
            // Code runs only once ReadMapSource has returned without raising.
            clsCoding::Code(argv[2], argv[3]);
        } else if (command == "unpack") {
            clsCoding::Decode(argv[2], argv[3]);
        } else if (command == "check") {
            // Each problem is printed prefixed with the map name, and the exit status is 1 if
            // there is any problem.
            const auto problems = CheckMap(argv[2], argv[3]);
            for (const auto& problem : problems) std::fprintf(stderr, "%s: %s\n", argv[3], problem.c_str());
            return problems.empty() ? 0 : 1;
        } else {
            return Usage();
        }
    } catch (const GameError& e) {
        std::fprintf(stderr, "maptool: %s (#%d)\n", e.what(), e.Number());
        return 1;
    }
    return 0;
}
