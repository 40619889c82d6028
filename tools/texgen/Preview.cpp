// Renders a map the way the loading screen shows it: the background, then every object scaled
// down at its place (first animation frame, unrotated), in a darkened frame.
#include "Preview.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Canvas.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "platform/Files.h"
#include "startup/TextFile.h"
#include "world/MapFormat.h"
#include "world/clsCoding.h"

namespace fs = std::filesystem;

namespace {

// Size of the loading picture. Background stretches the back texture to exactly this size, and
// SaveJpeg halves it for the preview.
constexpr int kPictureWidth = 640;  // the loading picture
constexpr int kPictureHeight = 360;
// SaveJpeg averages kThumbFactor x kThumbFactor blocks, so 640 x 360 becomes 320 x 180. Both sizes
// are divided with integer division, so an odd last row or column would be dropped.
constexpr int kThumbFactor = 2;  // the preview is half the loading picture
constexpr int kJpegQuality = 90;
// Caps DrawObject's sampling grid per picture pixel. A scale of 0.25 gives ceil(1/0.25) = 4, so 4
// x 4 samples. A scale of 0.1 would ask for 10 but is held to 6 x 6 = 36.
constexpr int kMaxSubsamples = 6;
// Within 36 pixels of the nearest edge, DarkenFrame scales by 1 - 0.6 (1 - edge/36)^2. At edge 18
// that is 1 - 0.6 x 0.25 = 0.85, and at edge 36 or more the pixel is left at 1.
constexpr int kVignette = 36;  // pixels of darkening toward the edges
constexpr float kVignetteDepth = 0.6f;
// Pixels fewer than 3 from an edge are scaled by 0.15. The ring exactly 3 in is scaled by
// kBevelLight instead.
constexpr int kBorder = 3;  // the dark frame line
constexpr float kBorderShade = 0.15f;
constexpr float kBevelLight = 1.4f;  // the lit line just inside it
// SaveJpeg treats canvas channels as 0..1 and maps them to bytes by multiplying by this.
constexpr float kByteMax = 255.0f;
// The transparent key in keyed bitmaps is exactly (255, 0, 255). A pixel off by one in any channel
// stays opaque.
constexpr Uint8 kKeyRed = 255, kKeyGreen = 0, kKeyBlue = 255;

// Lets unique_ptr free SDL surfaces on every exit path, including the throws in LoadBitmap and
// SaveJpeg.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A bitmap as a canvas; with `keyed`, pure magenta becomes transparent.
Canvas LoadBitmap(const fs::path& path, bool keyed) {
    SurfacePtr loaded(SDL_LoadBMP(path.string().c_str()));
    if (!loaded) throw std::runtime_error("cannot load " + path.string() + ": " + SDL_GetError());
    // Converting to RGB24 fixes the layout at three bytes per pixel in R, G, B order, which the
    // loop indexes as row[x*3..x*3+2]. Rows are stepped by pitch because a row can be longer than
    // w*3 bytes.
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) throw std::runtime_error(std::string("SDL_ConvertSurfaceFormat: ") + SDL_GetError());
    Canvas canvas(rgb->w, rgb->h);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const Uint8 r = row[x * 3], g = row[x * 3 + 1], b = row[x * 3 + 2];
            // A keyed pixel becomes alpha 0, so it adds nothing to DrawObject's alpha-weighted
            // sums.
            const bool key = keyed && r == kKeyRed && g == kKeyGreen && b == kKeyBlue;
            canvas.Set(x, y, key ? Color{0, 0, 0, 0} : Rgb(r, g, b));
        }
    }
    return canvas;
}

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// One object to draw, with its shared texture and the size of one animation frame (texture size
// divided by frame counts). The pointer refers into the cache in RenderMapPictures, which must
// outlive every Placed.
struct Placed {
    MapObjectRecord record;
    const Canvas* texture = nullptr;
    int frameW = 0;
    int frameH = 0;
};

// The scaled-down view of the map: map point (mx, my) lands on picture pixel ((mx - x0) s, (my - y0) s).
struct View {
    double x0 = 0, y0 = 0, scale = 1;
};

// The covered pixel rectangle uses floor at the start and ceil at the end, so partly covered
// pixels are included, and it is clipped to the picture. Each pixel then samples an n x n grid of
// map points inside the frame's top-left cell of the texture, which is the first frame. It sums
// colour times alpha and the alpha itself.
void DrawObject(Canvas& picture, const Placed& p, const View& view) {
    const MapObjectRecord& o = p.record;
    const int px0 = static_cast<int>(std::floor((o.X - view.x0) * view.scale));
    const int py0 = static_cast<int>(std::floor((o.Y - view.y0) * view.scale));
    const int px1 = static_cast<int>(std::ceil((o.X + p.frameW - view.x0) * view.scale));
    const int py1 = static_cast<int>(std::ceil((o.Y + p.frameH - view.y0) * view.scale));
    // n grows as the map is shrunk. A scale of 0.5 gives n = 2, so each picture pixel averages 4
    // texture samples.
    const int n = std::clamp(static_cast<int>(std::ceil(1.0 / view.scale)), 1, kMaxSubsamples);
    for (int py = std::max(py0, 0); py < std::min(py1, picture.Height()); ++py) {
        for (int px = std::max(px0, 0); px < std::min(px1, picture.Width()); ++px) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    // Sample centres sit at (sx + 0.5)/n inside the pixel. They are taken back to
                    // map space through the view and then made relative to the object's top-left
                    // corner.
                    const double mx = view.x0 + (px + (sx + 0.5) / n) / view.scale - o.X;
                    const double my = view.y0 + (py + (sy + 0.5) / n) / view.scale - o.Y;
                    if (mx < 0 || my < 0 || mx >= p.frameW || my >= p.frameH) continue;
                    const Color c = p.texture->Get(static_cast<int>(mx), static_cast<int>(my));
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, covered += c.a;
                }
            }
            // A pixel no opaque sample touched keeps the picture as it is.
            if (covered <= 0) continue;
            const float coverage = covered / static_cast<float>(n * n);
            // For additive objects the alpha-weighted sums are passed undivided with weight
            // Blend/(n*n). The light added is therefore the sample average scaled by Blend, and
            // transparent samples contribute nothing.
            if (o.AlfaBlend) {
                const float k = o.Blend / static_cast<float>(n * n);
                picture.AddLightClamped(px, py, {r, g, b, 1}, k);
            } else {
                // Opaque objects use the mean colour of the covered samples, weighted by the
                // fraction covered. With 3 of 4 samples covered, coverage is 0.75, times Blend.
                picture.Blend(px, py, {r / covered, g / covered, b / covered, 1}, coverage * o.Blend);
            }
        }
    }
}

// Nearest-neighbour stretch of the back texture to 640 x 360 through integer indexes. A 1280-wide
// texture contributes every second column.
Canvas Background(const fs::path& program, const std::string& file) {
    const Canvas back = LoadBitmap(files::Resolve(program, "\\gfx\\textures\\back\\" + file), false);
    Canvas out(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            out.Set(x, y, back.Get(x * back.Width() / kPictureWidth, y * back.Height() / kPictureHeight));
    return out;
}

void DarkenFrame(Canvas& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Distance to the nearest of the four sides. It is 0 on the outermost row and column.
            const int edge = std::min({x, y, picture.Width() - 1 - x, picture.Height() - 1 - y});
            float k = 1.0f;
            if (edge < kBorder)
                k = kBorderShade;
            else if (edge < kVignette)
                k = 1.0f - kVignetteDepth * std::pow(1.0f - static_cast<float>(edge) / kVignette, 2.0f);
            // This runs after the other branches, so the ring at edge 3 is brightened by 1.4
            // rather than taking its vignette value.
            if (edge == kBorder) k = kBevelLight;
            picture.Set(x, y, ScaleClamped(picture.Get(x, y), k));
        }
    }
}

void SaveJpeg(const Canvas& picture, const fs::path& path) {
    const int w = picture.Width() / kThumbFactor, h = picture.Height() / kThumbFactor;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kThumbFactor; ++sy)
                for (int sx = 0; sx < kThumbFactor; ++sx) {
                    const Color c = picture.Get(x * kThumbFactor + sx, y * kThumbFactor + sy);
                    r += c.r, g += c.g, b += c.b;
                }
            // Folds the average of the 4 samples and the scaling to bytes into one factor. The
            // clamp catches values above 1, for example from the bevel light.
            const float k = kByteMax / (kThumbFactor * kThumbFactor);
            row[x * 3] = static_cast<Uint8>(std::lround(std::clamp(r * k, 0.0f, kByteMax)));
            row[x * 3 + 1] = static_cast<Uint8>(std::lround(std::clamp(g * k, 0.0f, kByteMax)));
            row[x * 3 + 2] = static_cast<Uint8>(std::lround(std::clamp(b * k, 0.0f, kByteMax)));
        }
    }
    if (IMG_SaveJPG(surface.get(), path.string().c_str(), kJpegQuality) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

}  // namespace

// Reads and decodes the map, then loads each texture once. It splits the objects into back and
// front layers and fits the view to the back layer. It then draws the background, back objects,
// front objects and frame in that order, and writes the full-size BMP and the halved JPEG.
void RenderMapPictures(const fs::path& program, const std::string& name) {
    const fs::path vks = files::Resolve(program, "\\mapy\\" + name + ".vks");
    const auto bytes = ReadFileBytes(vks);
    if (!bytes) throw std::runtime_error("cannot read " + vks.string());

    MapHeader header;
    std::vector<Placed> back, front;
    std::map<std::string, std::unique_ptr<Canvas>> textures;
    try {
        // Only GameError from decoding or record reading is reworded with the map name. A
        // runtime_error from LoadBitmap passes through unchanged.
        RecordReader reader(clsCoding::DecodeBytes(*bytes));
        header = ReadMapHeader(reader);
        // LastObject is the index of the last record, so LastObject + 1 records are read. A value
        // of -1 reads none and ends in the "no back-layer objects" error.
        for (int i = 0; i <= header.LastObject; ++i) {
            Placed p;
            p.record = ReadMapObject(reader);
            // Swap points are neither drawn nor counted in the bounds.
            if (IsSwapPoint(p.record.Special)) continue;
            const std::string key = "\\gfx\\textures\\" + std::to_string(p.record.Folder) + "\\" + p.record.Texture;
            // The cache is keyed by folder and texture name. operator[] inserts an empty pointer
            // on first use, which triggers the load.
            auto& texture = textures[key];
            if (!texture)
                texture =
                    std::make_unique<Canvas>(LoadBitmap(files::Resolve(program, key + ".bmp"), !p.record.AlfaBlend));
            p.texture = texture.get();
            // The max with 1 keeps a zero frame count from dividing by zero. A 128-wide texture
            // with 4 frames gives 32-wide frames.
            p.frameW = texture->Width() / std::max<int>(p.record.FramesX, 1);
            p.frameH = texture->Height() / std::max<int>(p.record.FramesY, 1);
            (p.record.Front ? front : back).push_back(p);
        }
    } catch (const GameError& e) {
        throw std::runtime_error(name + ": malformed map: " + e.Description());
    }
    if (back.empty()) throw std::runtime_error(name + ": no back-layer objects");

    // The scroll limits, as the game takes them from the back layer.
    Bounds bounds{back[0].record.X, back[0].record.Y, back[0].record.X, back[0].record.Y};
    for (const Placed& p : back) {
        bounds.left = std::min<double>(bounds.left, p.record.X);
        bounds.top = std::min<double>(bounds.top, p.record.Y);
        bounds.right = std::max<double>(bounds.right, p.record.X + p.frameW);
        bounds.bottom = std::max<double>(bounds.bottom, p.record.Y + p.frameH);
    }
    const double mapW = bounds.right - bounds.left, mapH = bounds.bottom - bounds.top;
    View view;
    // The map covers the whole picture (a wide map shows its middle part at full height), so no
    // background strip shows beyond the map's edges, which no player ever sees.
    view.scale = std::max(kPictureWidth / mapW, kPictureHeight / mapH);
    // Puts the centre of the bounds at the centre of the picture.
    view.x0 = (bounds.left + bounds.right) / 2 - kPictureWidth / view.scale / 2;
    view.y0 = (bounds.top + bounds.bottom) / 2 - kPictureHeight / view.scale / 2;

    Canvas picture = Background(program, header.Background);
    // Front objects are drawn after back ones so they cover them. DarkenFrame comes last so the
    // frame darkens objects too.
    for (const Placed& p : back) DrawObject(picture, p, view);
    for (const Placed& p : front) DrawObject(picture, p, view);
    DarkenFrame(picture);

    const fs::path folder = vks.parent_path();
    picture.SaveBmp((folder / (name + ".bmp")).string(), Backdrop::Opaque);
    SaveJpeg(picture, folder / (name + ".jpg"));
}
