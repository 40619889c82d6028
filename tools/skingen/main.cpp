// skingen: paints the fighters' skins into a program folder. Usage: skingen PROGRAM_FOLDER
// Each skin NAME gets gfx/NAME/{hlava,telo,nohy,ruce+brokovnice}.bmp; the matching skin scripts
// are hand-written data in data/skripta/skins.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Sheet.h"
#include "Skins.h"

namespace {

// The head sheet: column 0 faces left, column 1 right.
constexpr int kHeadColumns = 2;
constexpr int kHeadRightColumn = 1;
// The arms sheet: column 0 faces left, column 1 right; row 0 holds, row 1 fires.
constexpr int kArmsColumns = 2;
constexpr int kArmsRows = 2;
constexpr int kArmsRightColumn = 1;
// The legs sheet: rows 0..2 walk, stand and jump facing left, rows 3..5 the same facing right.
constexpr int kLegsRowsPerFacing = 3;
constexpr int kWalkRow = 0;
constexpr int kStandRow = 1;
// The torso sheet: row 0 faces left, row 1 right.
constexpr int kBodyRightRow = 1;

Canvas HeadSheet(const Skin& skin) {
    const Canvas right = skin.head();
    return PaintSheet(kHeadColumns, 1, rig::kHeadW, rig::kHeadH, [&](int column, int) {
        return column == kHeadRightColumn ? right : MirrorX(right);
    });
}

Canvas BodySheet(const Skin& skin) {
    return PaintSheet(rig::kBodyColumns, rig::kBodyRows, rig::kBodyW, rig::kBodyH,
                      [&](int column, int row) {
                          const Canvas right = skin.body(column);
                          return row == kBodyRightRow ? right : MirrorX(right);
                      });
}

// The pose of a legs sheet cell facing right.
LegPose LegsPose(int column, int row) {
    switch (row % kLegsRowsPerFacing) {
        case kWalkRow:
            return WalkPose(column);
        case kStandRow:
            return StandPose();
        default:
            return AirPose();
    }
}

Canvas LegsSheet(const Skin& skin) {
    return PaintSheet(rig::kLegsColumns, rig::kLegsRows, rig::kLegsW, rig::kLegsH,
                      [&](int column, int row) {
                          const Canvas right = skin.legs(LegsPose(column, row));
                          return row >= kLegsRowsPerFacing ? right : MirrorX(right);
                      });
}

Canvas ArmsSheet(const Skin& skin) {
    return PaintSheet(kArmsColumns, kArmsRows, rig::kArmsW, rig::kArmsH, [&](int column, int row) {
        const Canvas right = PaintArms(skin.arms, row == 0 ? 0 : rig::kArmsRecoil);
        // The game turns the left-facing frame half a turn, which brings it upright again.
        return column == kArmsRightColumn ? right : MirrorY(right);
    });
}

// Writes one sheet and reads it back, so a wrong size never reaches the game.
void Produce(const std::filesystem::path& file, const Canvas& image, int width, int height) {
    if (image.Width() != width || image.Height() != height)
        throw std::runtime_error(file.string() + " painted at the wrong size");
    std::filesystem::create_directories(file.parent_path());
    image.SaveBmp(file.string(), Backdrop::Magenta);
    SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
    if (!loaded)
        throw std::runtime_error("cannot read back " + file.string() + ": " + SDL_GetError());
    const bool sizeOk = loaded->w == width && loaded->h == height;
    SDL_FreeSurface(loaded);
    if (!sizeOk) throw std::runtime_error(file.string() + " reads back at the wrong size");
}

void PaintSkin(const std::filesystem::path& programFolder, const Skin& skin) {
    const std::filesystem::path folder = programFolder / "gfx" / skin.name;
    Produce(folder / "hlava.bmp", HeadSheet(skin), kHeadColumns * rig::kHeadW, rig::kHeadH);
    Produce(folder / "telo.bmp", BodySheet(skin), rig::kBodyColumns * rig::kBodyW,
            rig::kBodyRows * rig::kBodyH);
    Produce(folder / "nohy.bmp", LegsSheet(skin), rig::kLegsColumns * rig::kLegsW,
            rig::kLegsRows * rig::kLegsH);
    Produce(folder / "ruce+brokovnice.bmp", ArmsSheet(skin), kArmsColumns * rig::kArmsW,
            kArmsRows * rig::kArmsH);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        for (const Skin& skin : {VojakSkin(), RobotSkin(), NinjaSkin(), PiratSkin(), RytirSkin(), KosmonautSkin(),
                                 KovbojSkin(), ZombieSkin(), PotapecSkin(), SamurajSkin(), HasicSkin(),
                                 MimozemstanSkin()})
            PaintSkin(argv[1], skin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingen: %s\n", e.what());
        return 1;
    }
    return 0;
}
