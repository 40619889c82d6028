// Fuzzes a packed .vks map through the loader: unpacking, the header, every object record, the
// texture .info files it names and the grids the objects are put into.
#include <memory>

#include "FuzzFolder.h"
#include "core/GameError.h"
#include "startup/Program.h"
#include "world/MapLoader.h"
#include "world/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::FuzzFolder folder{"gfx", "skripta"};
    static Program program{folder.Path(), CommandLine{}};
    program.TempDir = (folder.Path() / "tmp").string() + "/";
    folder.Write("mapy/fuzz.vks", fuzz::Bytes(data, size));

    // Bitmaps are not decoded here (no window); only whether the map names one that exists.
    MapLoadContext context{program,
                           [](const std::filesystem::path& path, bool) {
                               if (!std::filesystem::exists(path)) RaiseFileNotFound();
                               return std::shared_ptr<platform::Surface>();
                           },
                           [](const std::string&) {}};
    // Kept across inputs: the loader replaces the world anyway, and its grids are large enough that
    // making a second one per input halves the speed.
    static World world;
    try {
        LoadMapFile(world, "fuzz.vks", context);
    } catch (const GameError&) {
        // A malformed map is reported to the player, which is the wanted outcome.
    }
    folder.ClearLogs();
    return 0;
}
