// texgen: paints the map textures (with their .info files) and the backgrounds into a program
// folder, or renders a packed map's loading picture and preview.
//   texgen PROGRAM_FOLDER
//   texgen --preview PROGRAM_FOLDER MAPNAME...
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "Catalog.h"
#include "Painters.h"
#include "Preview.h"
#include "startup/TextFile.h"
#include "world/MapFormat.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: texgen PROGRAM_FOLDER\n"
                 "       texgen --preview PROGRAM_FOLDER MAPNAME...\n");
    return 2;
}

std::map<std::string, Painter> AllPainters() {
    std::map<std::string, Painter> painters;
    for (const auto* table : {&TilePainters(), &WallPainters(), &PropPainters(), &EffectPainters(), &ItemPainters(),
                              &ThemeTilePainters(), &ThemePropPainters()})
        for (const PainterEntry& entry : *table) painters[entry.key] = entry.paint;
    return painters;
}

std::vector<BackgroundEntry> AllBackgrounds() {
    std::vector<BackgroundEntry> all = Backgrounds();
    all.insert(all.end(), ThemeBackgrounds().begin(), ThemeBackgrounds().end());
    return all;
}

void WriteTexture(const fs::path& textures, const MapTexture& tex, Painter paint) {
    const Canvas canvas = paint(tex);
    if (canvas.Width() != tex.width || canvas.Height() != tex.height)
        throw std::runtime_error(tex.name + ": painted at the wrong size");
    const fs::path folder = textures / std::to_string(tex.folder);
    fs::create_directories(folder);
    canvas.SaveBmp((folder / (tex.name + ".bmp")).string(), tex.additive ? Backdrop::Black : Backdrop::Magenta);
    TextureInfo info;
    info.SolidTop = static_cast<int16_t>(tex.solidTop);
    info.SolidWidth = static_cast<int16_t>(tex.solidWidth);
    info.SolidHeight = static_cast<int16_t>(tex.solidHeight);
    info.Width = static_cast<int16_t>(tex.width);
    info.Height = static_cast<int16_t>(tex.height);
    if (!WriteFileBytes(folder / (tex.name + ".info"), WriteTextureInfo(info)))
        throw std::runtime_error("cannot write the .info of " + tex.name);
}

void PaintAll(const fs::path& program) {
    const fs::path textures = program / "gfx" / "textures";
    const auto painters = AllPainters();
    for (const MapTexture& tex : Catalog()) {
        const auto it = painters.find(tex.painter);
        if (it == painters.end()) throw std::runtime_error("no painter for " + tex.name);
        WriteTexture(textures, tex, it->second);
    }
    fs::create_directories(textures / "back");
    for (const BackgroundEntry& back : AllBackgrounds()) {
        Canvas canvas = back.paint();
        // A hole cut into a background (a crane's open frame) keeps the colour the haze laid into
        // it, rather than fading toward black by how little of the hole the haze covered.
        canvas.MakeOpaque();
        canvas.SaveBmp((textures / "back" / back.file).string(), Backdrop::Opaque);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2) {
            PaintAll(argv[1]);
            return 0;
        }
        if (argc >= 4 && std::string(argv[1]) == "--preview") {
            for (int i = 3; i < argc; ++i) RenderMapPictures(argv[2], argv[i]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "texgen: %s\n", e.what());
        return 1;
    }
    return Usage();
}
