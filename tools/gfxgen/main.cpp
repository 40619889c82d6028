// gfxgen: paints the game's fixed bitmaps into a program folder. Usage: gfxgen PROGRAM_FOLDER
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Assets.h"

namespace {

// One table row: the file to write under the program folder, the exact size the painted canvas
// must have, the backdrop handed to SaveBmp, and the function that paints it.
struct Asset {
    const char* path;  // relative to the program folder
    int width;         // the engine draws fixed rectangles, so these sizes are binding
    int height;
    Backdrop backdrop;
    Canvas (*paint)();
};

// Produce handles the rows in table order, and the first row that throws ends the run, so later
// files go unwritten while earlier ones stay on disk. Widths such as 10 * 96 give 960 by 96, ten
// squares of the row's height side by side.
const Asset kAssets[] = {
    {"gfx/shadow.bmp", 80, 40, Backdrop::Magenta, PaintShadow},
    {"gfx/holes.bmp", 20, 40, Backdrop::Magenta, PaintHoles},
    {"gfx/misc/death.bmp", 170, 200, Backdrop::Magenta, PaintDeath},
    {"gfx/misc/frag.bmp", 200, 250, Backdrop::Opaque, PaintFragPanel},
    {"gfx/misc/frags.bmp", 40, 40, Backdrop::Magenta, PaintFragsIcon},
    {"gfx/misc/life.bmp", 100, 66, Backdrop::Opaque, PaintLifeBar},
    {"gfx/misc/marker.bmp", 30, 80, Backdrop::Magenta, PaintMarker},
    {"gfx/misc/arrow.bmp", 32, 24, Backdrop::Magenta, PaintPlayerArrow},
    {"gfx/misc/pause.bmp", 260, 60, Backdrop::Opaque, PaintPausePlate},
    {"gfx/misc/weapons.bmp", 64, 231, Backdrop::Magenta, PaintWeapons},
    {"gfx/fire01.bmp", 32, 16, Backdrop::Black, PaintMuzzleFlash},
    {"gfx/behind.bmp", 128, 128, Backdrop::Black, PaintBehindGlow},
    {"gfx/bullets.bmp", 40, 160, Backdrop::Magenta, PaintBullets},
    {"gfx/cross.bmp", 26, 26, Backdrop::Magenta, PaintCrosshair},
    {"gfx/particle1.bmp", 15, 3, Backdrop::Magenta, PaintSpark},
    {"gfx/fire02.bmp", 8 * 32, 32, Backdrop::Black, PaintImpactSparks},
    {"gfx/fire03.bmp", 10 * 96, 96, Backdrop::Black, PaintBigExplosion},
    {"gfx/blood01.bmp", 8 * 48, 48, Backdrop::Magenta, PaintBloodSplash},
    {"gfx/cbow.bmp", 6 * 32, 32, Backdrop::Magenta, PaintBoltDust},
    {"gfx/fire04.bmp", 10 * 128, 128, Backdrop::Black, PaintRocketExplosion},
    {"gfx/fire05.bmp", 10 * 96, 96, Backdrop::Black, PaintGrenadeExplosion},
    {"gfx/fire06.bmp", 8 * 48, 48, Backdrop::Magenta, PaintSmokePuff},
    {"gfx/font/font1.bmp", 352, 432, Backdrop::Magenta, PaintFont1},
    {"gfx/font/font2.bmp", 320, 288, Backdrop::Magenta, PaintFont2},
    {"gfx/font/font3.bmp", 400, 544, Backdrop::Magenta, PaintFont3},
    {"gfx/font/font4.bmp", 224, 256, Backdrop::Magenta, PaintFont4},
};

// Paints, writes and reads back one file, so a wrong size never reaches the game.
void Produce(const std::filesystem::path& folder, const Asset& asset) {
    // The size is checked before anything is written, so a canvas of the wrong size never leaves a
    // file behind.
    const Canvas image = asset.paint();
    if (image.Width() != asset.width || image.Height() != asset.height)
        throw std::runtime_error(std::string(asset.path) + " painted at the wrong size");
    const std::filesystem::path file = folder / asset.path;
    // This makes missing folders such as gfx/misc or gfx/font and does nothing if they exist. A
    // failure throws std::filesystem::filesystem_error, which main catches as std::exception.
    std::filesystem::create_directories(file.parent_path());
    image.SaveBmp(file.string(), asset.backdrop);

    // Loading the file back through SDL checks that the written header reports the size the table
    // demands.
    SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
    if (!loaded)
        throw std::runtime_error("cannot read back " + file.string() + ": " + SDL_GetError());
    const bool sizeOk = loaded->w == asset.width && loaded->h == asset.height;
    // The surface is freed before the size check may throw, so it never leaks.
    SDL_FreeSurface(loaded);
    if (!sizeOk) throw std::runtime_error(file.string() + " reads back at the wrong size");
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 if SDL_ttf fails to start or any asset throws, 0
// when every row is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gfxgen PROGRAM_FOLDER\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "gfxgen: cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    int status = 0;
    try {
        // argv[1] converts to std::filesystem::path when Produce is called.
        for (const Asset& asset : kAssets) Produce(argv[1], asset);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gfxgen: %s\n", e.what());
        status = 1;
    }
    // TTF_Quit runs after the catch, so it is reached on success and on failure alike.
    TTF_Quit();
    return status;
}
