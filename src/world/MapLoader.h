// Map loading: unpacks a .vks map into the temporary cache text, reads it object by object into
// the world while the progress label counts, and logs the progress to map.htm.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct Program;
struct World;
struct MapObjectRecord;
class ScriptControl;

namespace platform {
class Surface;
}

/// What map loading needs from the engine around it.
struct MapLoadContext {
    Program& program;
    /// Loads a bitmap as a texture (true) or plain surface with the default colour key; raises a
    /// GameError when it cannot.
    std::function<std::shared_ptr<platform::Surface>(const std::filesystem::path&, bool texture)> LoadSurface;
    /// Shows the progress caption and lets the window process its events.
    std::function<void(const std::string& caption)> Progress;
};

/// Reads the map script when asked, then the map name + ".vks". Errors are raised to the caller.
void LoadMap(World& world, const std::string& name, bool script, ScriptControl* control, MapLoadContext& context);

/// The whole load of one map file; errors (missing or malformed files, a cell outside the grid)
/// are raised to the caller.
void LoadMapFile(World& world, const std::string& file, MapLoadContext& context);

/// Sets the scroll limits from the back layer and reports them in debug.htm.
void TestPoints(World& world, const Program& program);
