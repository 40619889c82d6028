// icongen: the desktop icons of the installed game, in the usual sizes, cut from the frag emblem
// the HUD shows (a colour-keyed bitmap) and written as PNGs with real transparency.
// Usage: icongen EMBLEM_BMP ICON_FOLDER ICON_NAME  (writes ICON_FOLDER/<n>x<n>/apps/ICON_NAME.png)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
// The colour the game's sprites use for "no pixel here".
constexpr Uint8 kKeyRed = 255;
constexpr Uint8 kKeyGreen = 0;
constexpr Uint8 kKeyBlue = 255;
constexpr float kFull = 255.0f;

/// A picture with premultiplied colour, so that averaging never pulls the key colour in.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> pixels;  // r, g, b premultiplied by a; a

    const std::array<float, 4>& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture LoadKeyed(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (loaded == nullptr) throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) throw std::runtime_error(std::string("cannot convert the emblem: ") + SDL_GetError());
    Picture picture{rgba->w, rgba->h, {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            const bool key = p[0] == kKeyRed && p[1] == kKeyGreen && p[2] == kKeyBlue;
            const float a = key ? 0.0f : 1.0f;
            picture.pixels.push_back({p[0] / kFull * a, p[1] / kFull * a, p[2] / kFull * a, a});
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}

/// The smallest square around the painted pixels, centred on them.
SDL_Rect PaintedSquare(const Picture& picture) {
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y)[3] == 0.0f) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) throw std::runtime_error("the emblem is empty");
    const int side = std::max(right - left, bottom - top) + 1;
    return {left - (side - (right - left + 1)) / 2, top - (side - (bottom - top + 1)) / 2, side, side};
}

/// The pixel of the source, transparent outside it.
std::array<float, 4> Sample(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {0, 0, 0, 0};
    return picture.At(x, y);
}

/// Resamples the square to size x size by area: each output pixel is the average of the source
/// area it covers, which shrinks smoothly and enlarges into crisp blocks.
SDL_Surface* Resample(const Picture& picture, SDL_Rect square, int size) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) throw std::runtime_error(std::string("cannot make an icon: ") + SDL_GetError());
    const double step = static_cast<double>(square.w) / size;
    for (int oy = 0; oy < size; ++oy) {
        for (int ox = 0; ox < size; ++ox) {
            const double x0 = ox * step, x1 = x0 + step, y0 = oy * step, y1 = y0 + step;
            std::array<double, 4> sum{};
            for (int sy = static_cast<int>(y0); sy < y1; ++sy) {
                const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < x1; ++sx) {
                    const double w = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    const auto p = Sample(picture, square.x + sx, square.y + sy);
                    for (size_t c = 0; c < sum.size(); ++c) sum[c] += p[c] * w * h;
                }
            }
            const double area = step * step;
            const double a = sum[3] / area;
            auto* p = static_cast<Uint8*>(out->pixels) + oy * out->pitch + ox * 4;
            for (size_t c = 0; c < 3; ++c) {
                const double straight = a > 0.0 ? sum[c] / area / a : 0.0;
                p[c] = static_cast<Uint8>(std::clamp(straight, 0.0, 1.0) * kFull + 0.5);
            }
            p[3] = static_cast<Uint8>(std::clamp(a, 0.0, 1.0) * kFull + 0.5);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icongen EMBLEM_BMP ICON_FOLDER ICON_NAME\n");
        return 2;
    }
    try {
        const Picture emblem = LoadKeyed(argv[1]);
        const SDL_Rect square = PaintedSquare(emblem);
        for (const int size : kSizes) {
            const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = std::filesystem::path(argv[2]) / sizeName / "apps";
            std::filesystem::create_directories(folder);
            SDL_Surface* icon = Resample(emblem, square, size);
            const std::string file = (folder / (std::string(argv[3]) + ".png")).string();
            const int saved = IMG_SavePNG(icon, file.c_str());
            SDL_FreeSurface(icon);
            if (saved != 0) throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icongen: %s\n", e.what());
        return 1;
    }
    return 0;
}
