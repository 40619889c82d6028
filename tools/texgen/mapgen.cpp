// mapgen: builds a map's cache text from its ASCII layout, checks that it plays, and prints what
// it holds. Usage: mapgen LAYOUT OUTPUT.txt
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "MapLayout.h"
#include "Playability.h"
#include "startup/TextFile.h"

namespace {

// Pixels per layout cell; Summary multiplies cell counts by it, so a layout 20 cells wide reports
// 640 px.
constexpr int kCell = 32;

// Reads the whole file in binary mode, so bytes reach the parser without newline translation; an
// unopenable path throws, and main's catch reports it.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Summary(const BuiltMap& map, const PlayReport& play) {
    // Width comes from the first row of the solid grid and height from its row count.
    const int w = static_cast<int>(map.solid[0].size()), h = static_cast<int>(map.solid.size());
    int front = 0, solids = 0;
    std::map<std::string, int> items;
    for (const MapObjectRecord& o : map.records) {
        front += o.Front;
        // A record that is not passable adds one to the count, since the bool converts to 0 or 1.
        solids += !o.Passable;
        // Counts pick-ups by their Special name; std::map prints the names in sorted order.
        if (o.PickUpAble) ++items[o.Special];
    }
    std::printf("  %d x %d px (%d x %d cells), %zu records: %d solid, %d front, %zu swap points, %zu pick-ups\n",
                w * kCell, h * kCell, w, h, map.records.size(), solids, front, map.swaps.size(), map.items.size());
    std::printf("  standing places reachable: %d\n  pick-ups:", play.standingPlaces);
    for (const auto& [name, count] : items) std::printf(" %s x%d", name.c_str(), count);
    std::printf("\n");
    for (const std::string& note : map.notes) std::printf("  scripted: %s\n", note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2, apart from the 1 used for build or playability failures.
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapgen LAYOUT OUTPUT.txt\n");
        return 2;
    }
    try {
        const BuiltMap map = BuildMap(ParseLayout(ReadText(argv[1])));
        const PlayReport play = CheckPlayability(map);
        std::printf("%s\n", argv[1]);
        Summary(map, play);
        // The summary is printed before problems are reported, and any problem returns 1 before
        // the output file is written.
        for (const std::string& problem : play.problems) std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());
        if (!play.problems.empty()) return 1;
        // A failed write is turned into an exception so that the same handler reports it.
        if (!WriteFileBytes(argv[2], MapText(map))) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        // Failures in reading, parsing, building, checking or writing all end here, prefixed with
        // the layout path.
        std::fprintf(stderr, "mapgen: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
