// soundgen: synthesises the game's sound effects into a program folder. Usage: soundgen PROGRAM_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Recipes.h"
#include "Wav.h"

namespace {

// How loud each kind of sound is, as the RMS of its loudest 50 ms (dBFS). Blasts and the heavy
// guns lead, then the rest of the shots (the crossbow's string and the fast autogun lightest),
// hits and cries sit under them, pick-ups and the interface are modest and footsteps are soft, so
// a busy match stays readable and no kind buries another.
enum class Kind { Blast, HeavyShot, Shot, LightShot, Impact, Voice, Pickup, Body, Step, Interface, Hover, Test };

double LoudnessOf(Kind kind) {
    switch (kind) {
    case Kind::Blast: return -6.0;
    case Kind::HeavyShot: return -7.0;
    case Kind::Shot: return -9.0;
    case Kind::LightShot: return -11.0;
    case Kind::Impact: return -13.0;
    case Kind::Voice: return -12.0;
    case Kind::Pickup: return -16.0;
    case Kind::Body: return -18.0;
    case Kind::Step: return -26.0;
    case Kind::Interface: return -18.0;
    case Kind::Hover: return -24.0;
    case Kind::Test: return -14.0;
    }
    return -20.0;
}

// No sound peaks above this, so none clips even at full effect volume.
constexpr double kCeilingDb = -1.0;

struct Effect {
    // Relative to the program folder; a '#' stands for the variant number.
    const char* path;
    Recipe recipe;
    Kind kind;
    int variants;
};

// Every sound the program, the weapon table and the effect scripts name. Footsteps and weapon
// changes come in the four takes the player logic picks from; an effect folder holds as many takes
// as its script's MaxGen, numbered 01, 02 ...
const Effect kEffects[] = {
    {"sound/gui/OnMouse.wav", MenuHover, Kind::Hover, 1},
    {"sound/gui/click.wav", MenuClick, Kind::Interface, 1},
    {"sound/misc/message.wav", MessageChime, Kind::Interface, 1},
    {"sound/misc/hit.wav", BodyHit, Kind::Impact, 1},
    {"sound/misc/health.wav", HealthPickup, Kind::Pickup, 1},
    {"sound/weapons/pick1.wav", WeaponPickup, Kind::Pickup, 1},
    {"sound/weapons/pick.wav", AmmoPickup, Kind::Pickup, 1},
    {"sound/player/land.wav", Landing, Kind::Body, 1},
    {"sound/player/foot0#.wav", Footstep, Kind::Step, 4},
    {"sound/player/change#.wav", WeaponChange, Kind::Body, 4},
    {"sound/f12.wav", CameraShutter, Kind::Interface, 1},
    {"sound/test.wav", SpeakerTest, Kind::Test, 1},
    {"sound/weapons/pistol.wav", Pistol, Kind::Shot, 1},
    {"sound/weapons/shotgun.wav", Shotgun, Kind::HeavyShot, 1},
    {"sound/weapons/autogun.wav", Autogun, Kind::LightShot, 1},
    {"sound/weapons/crossbow.wav", Crossbow, Kind::LightShot, 1},
    {"sound/weapons/bazooka.wav", Bazooka, Kind::HeavyShot, 1},
    {"sound/weapons/grenade.wav", GrenadeLauncher, Kind::Shot, 1},
    {"sound/explosion/0#.wav", Explosion, Kind::Blast, 3},
    {"sound/ricochet/0#.wav", Ricochet, Kind::Impact, 3},
    {"sound/blood/0#.wav", BloodSplat, Kind::Impact, 3},
    {"sound/bolt/0#.wav", BoltImpact, Kind::Impact, 2},
    {"sound/death/0#.wav", DeathCry, Kind::Voice, 3},
    {"sound/respawn/0#.wav", Respawn, Kind::Pickup, 2},
};

std::string PathOf(const Effect& effect, int variant) {
    std::string path = effect.path;
    const size_t mark = path.find('#');
    if (mark != std::string::npos) path.replace(mark, 1, std::to_string(variant));
    return path;
}

void Produce(const std::filesystem::path& folder, const Effect& effect) {
    for (int variant = 1; variant <= effect.variants; ++variant) {
        const std::string path = PathOf(effect, variant);
        Rng rng(Rng::SeedOf(path));
        Signal sound = effect.recipe(rng, variant);
        sound.Level(LoudnessOf(effect.kind), kCeilingDb);
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        WriteWav(file.string(), sound);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        for (const Effect& effect : kEffects) Produce(argv[1], effect);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
