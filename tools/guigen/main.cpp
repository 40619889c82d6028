// guigen: paints the front end's pictures (menu backdrop, window looks, menu items in every
// language, colour picker, face preview, setup logos) into a program folder, setting captions in
// the game's own bitmap fonts, which gfxgen has put there first. Usage: guigen PROGRAM_FOLDER
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BitmapFont.h"
#include "Chrome.h"
#include "Pictures.h"

namespace {

namespace fs = std::filesystem;

// Sizes the front end draws these pictures at; they are binding.
constexpr int kItemW = 320;
constexpr int kItemH = 48;
constexpr int kTitleBand = 28;
constexpr int kCornerSize = 16;

struct Job {
    std::string path;  // relative to the program folder
    int width;
    int height;
    Backdrop backdrop;
    std::function<Canvas()> paint;
};

// The captions of the menu items 0..9, in the order of their numbers.
struct Language {
    const char* code;
    std::vector<std::string> captions;
};

const std::vector<Language>& Languages() {
    static const std::vector<Language> languages = {
        {"cze", {"Hra jednoho hráče", "Síťová hra", "Nastavení", "Autoři", "Konec", "Založit hru", "Připojit se",
                 "Protokol", "Max. hráčů", "Zpět"}},
        {"eng", {"Single player", "Network game", "Options", "Credits", "Quit", "Host a game", "Join a game",
                 "Protocol", "Max. players", "Back"}},
    };
    return languages;
}

std::vector<Job> Jobs(const BitmapFont& captionFont, const BitmapFont& logoFont) {
    std::vector<Job> jobs = {
        {"gfx/gui/menuback.bmp", 1280, 720, Backdrop::Opaque, PaintMenuBackdrop},
        {"gfx/gui/all.bmp", 512, 384, Backdrop::Opaque, [] { return PaintWindow(512, 384, kTitleBand, kCornerSize); }},
        {"gfx/gui/guibox.bmp", 400, 180, Backdrop::Opaque, [] { return PaintWindow(400, 180, kTitleBand, kCornerSize); }},
        {"gfx/rgb.bmp", 256, 128, Backdrop::Opaque, PaintColourField},
        {"gfx/face_back.bmp", 64, 64, Backdrop::Magenta, PaintFaceBack},
        {"gfx/face_fore.bmp", 64, 64, Backdrop::Magenta, PaintFaceFore},
        {"gfx/korvel.bmp", 480, 96, Backdrop::Opaque, [&logoFont] { return PaintGameLogo(logoFont, "SETUP"); }},
        {"gfx/gui/net.bmp", 480, 96, Backdrop::Opaque, [&logoFont] { return PaintGameLogo(logoFont, "UDP/IP"); }},
        {"gfx/halvek.bmp", 480, 96, Backdrop::Opaque, PaintTeamLogo},
    };
    std::vector<std::string> allCaptions;
    for (const Language& language : Languages())
        allCaptions.insert(allCaptions.end(), language.captions.begin(), language.captions.end());
    const float captionScale = CaptionScale(captionFont, allCaptions, kItemW, kItemH);
    for (const Language& language : Languages())
        for (size_t n = 0; n < language.captions.size(); ++n)
            for (const bool lit : {true, false}) {
                const std::string path = std::string("gfx/gui/") + language.code + "/Item0" + std::to_string(n) +
                                         (lit ? "_ON.bmp" : "_OFF.bmp");
                const std::string caption = language.captions[n];
                jobs.push_back({path, kItemW, kItemH, Backdrop::Opaque, [&captionFont, caption, captionScale, lit] {
                                    return PaintItem(captionFont, caption, captionScale, lit, kItemW, kItemH);
                                }});
            }
    return jobs;
}

// Paints, writes and reads back one file, so a wrong size never reaches the game.
void Produce(const fs::path& folder, const Job& job) {
    const Canvas image = job.paint();
    if (image.Width() != job.width || image.Height() != job.height)
        throw std::runtime_error(job.path + " painted at the wrong size");
    const fs::path file = folder / job.path;
    fs::create_directories(file.parent_path());
    image.SaveBmp(file.string(), job.backdrop);
    SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
    if (!loaded) throw std::runtime_error("cannot read back " + file.string() + ": " + SDL_GetError());
    const bool sizeOk = loaded->w == job.width && loaded->h == job.height;
    SDL_FreeSurface(loaded);
    if (!sizeOk) throw std::runtime_error(file.string() + " reads back at the wrong size");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: guigen PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        const BitmapFont captionFont(folder / "gfx/font/font3.bmp");
        const BitmapFont logoFont(folder / "gfx/font/font1.bmp");
        for (const Job& job : Jobs(captionFont, logoFont)) Produce(folder, job);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "guigen: %s\n", e.what());
        return 1;
    }
    return 0;
}
