// The recipes of the game's sound effects: one function per sound, given a generator seeded for
// that file and the variant number (1, 2 ... for sounds that come in several takes).
#pragma once

#include "Synth.h"

using Recipe = Signal (*)(Rng& rng, int variant);

// Weapons (WeaponSounds.cpp).
Signal Pistol(Rng& rng, int variant);
Signal Shotgun(Rng& rng, int variant);
Signal Autogun(Rng& rng, int variant);
Signal Crossbow(Rng& rng, int variant);
Signal Bazooka(Rng& rng, int variant);
Signal GrenadeLauncher(Rng& rng, int variant);

// What shots and deaths leave behind (ImpactSounds.cpp).
Signal Explosion(Rng& rng, int variant);
Signal Ricochet(Rng& rng, int variant);
Signal BloodSplat(Rng& rng, int variant);
Signal BoltImpact(Rng& rng, int variant);
Signal BodyHit(Rng& rng, int variant);
Signal DeathCry(Rng& rng, int variant);
Signal Respawn(Rng& rng, int variant);

// The fighter's own noises and pick-ups (PlayerSounds.cpp).
Signal Footstep(Rng& rng, int variant);
Signal Landing(Rng& rng, int variant);
Signal WeaponChange(Rng& rng, int variant);
Signal WeaponPickup(Rng& rng, int variant);
Signal AmmoPickup(Rng& rng, int variant);
Signal HealthPickup(Rng& rng, int variant);

// Menus and messages (InterfaceSounds.cpp).
Signal MenuHover(Rng& rng, int variant);
Signal MenuClick(Rng& rng, int variant);
Signal MessageChime(Rng& rng, int variant);
Signal CameraShutter(Rng& rng, int variant);
Signal SpeakerTest(Rng& rng, int variant);
