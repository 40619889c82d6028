// Shot sounds. Each weapon is told apart by ear: the pistol's dry crack, the shotgun's broad blast
// and pump, the autogun's tight short bark (it fires ten times a second), the crossbow's string,
// the bazooka's rushing launch and the grenade launcher's hollow pop.
#include "Layers.h"
#include "Recipes.h"

Signal Pistol(Rng& rng, int) {
    Signal s(0.4);
    s.Mix(NoiseLayer(rng, 0.1, FilterMode::High, Constant(1800.0), 0.7, 0.0003, 0.05), 0.0, 0.8f);
    s.Mix(NoiseLayer(rng, 0.25, FilterMode::Low, Glide(4000.0, 700.0, 0.08), 0.9, 0.0008, 0.16));
    s.Mix(Thump(190.0, 70.0, 0.06, 0.12), 0.0, 0.7f);
    // The room answers a little later.
    s.Mix(NoiseLayer(rng, 0.4, FilterMode::Low, Constant(1500.0), 0.6, 0.01, 0.35), 0.012, 0.15f);
    Drive(s, 2.0);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal Shotgun(Rng& rng, int) {
    Signal s(0.9);
    s.Mix(NoiseLayer(rng, 0.15, FilterMode::High, Constant(900.0), 0.7, 0.0005, 0.09), 0.0, 0.7f);
    s.Mix(NoiseLayer(rng, 0.7, FilterMode::Low, Glide(3500.0, 250.0, 0.3), 1.0, 0.002, 0.55));
    s.Mix(Thump(120.0, 38.0, 0.18, 0.4), 0.0, 1.0f);
    Signal rumble = Rumble(0.9, 220.0, rng);
    Filter(rumble, FilterMode::Low, Constant(350.0));
    Shape(rumble, Strike(0.02, 0.8));
    s.Mix(rumble, 0.0, 0.6f);
    Drive(s, 3.0);
    // The pump: back and forth, after the blast has died down.
    s.Mix(Click(rng, 2200.0), 0.52, 0.35f);
    s.Mix(Ping(900.0, 0.06), 0.52, 0.06f);
    s.Mix(Click(rng, 1700.0), 0.66, 0.4f);
    s.Mix(Ping(700.0, 0.08), 0.66, 0.08f);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal Autogun(Rng& rng, int) {
    Signal s(0.18);
    s.Mix(NoiseLayer(rng, 0.06, FilterMode::High, Constant(2500.0), 0.7, 0.0003, 0.03), 0.0, 0.8f);
    s.Mix(NoiseLayer(rng, 0.15, FilterMode::Low, Glide(3000.0, 900.0, 0.04), 0.9, 0.0006, 0.08));
    s.Mix(Thump(240.0, 100.0, 0.04, 0.07), 0.0, 0.6f);
    s.Mix(Click(rng, 3500.0), 0.05, 0.2f);
    Drive(s, 2.5);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal Crossbow(Rng& rng, int) {
    Signal s(0.5);
    // The string: a low plucked note that slaps and dies quickly.
    Signal string = Pluck(0.45, 98.0, 0.8, rng);
    Shape(string, Strike(0.001, 0.35));
    s.Mix(string, 0.0, 0.9f);
    s.Mix(Click(rng, 1500.0), 0.0, 0.7f);
    // The bolt leaving: a short whoosh.
    s.Mix(NoiseLayer(rng, 0.3, FilterMode::Band, Glide(2500.0, 900.0, 0.25), 1.5, 0.02, 0.22), 0.01, 0.35f);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal Bazooka(Rng& rng, int) {
    Signal s(1.1);
    s.Mix(Thump(90.0, 40.0, 0.15, 0.35), 0.0, 0.9f);
    s.Mix(NoiseLayer(rng, 0.12, FilterMode::Low, Constant(2500.0), 0.7, 0.001, 0.1), 0.0, 0.6f);
    // The motor lighting and rushing away: a rising, then fading roar.
    Signal roar = WhiteNoise(1.1, rng);
    Filter(roar, FilterMode::Band, Glide(350.0, 2200.0, 0.5), 1.2);
    Shape(roar, Strike(0.05, 1.0));
    s.Mix(roar, 0.0, 0.9f);
    Signal hiss = NoiseLayer(rng, 1.1, FilterMode::High, Constant(4000.0), 0.7, 0.1, 0.9);
    s.Mix(hiss, 0.03, 0.25f);
    Drive(s, 2.0);
    s.SoftEdges(0.0, 0.1);
    return s;
}

Signal GrenadeLauncher(Rng& rng, int) {
    Signal s(0.45);
    s.Mix(Thump(320.0, 85.0, 0.05, 0.16));
    s.Mix(NoiseLayer(rng, 0.2, FilterMode::Low, Constant(800.0), 1.2, 0.001, 0.12), 0.0, 0.6f);
    // A hollow tube rings after the pop.
    s.Mix(Ping(260.0, 0.25), 0.005, 0.12f);
    s.Mix(Click(rng, 2800.0), 0.0, 0.4f);
    Drive(s, 1.8);
    s.SoftEdges(0.0, 0.03);
    return s;
}
