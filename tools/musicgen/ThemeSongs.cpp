// The later maps' tracks: the mountain station's bright, bell-lit run (B minor, 132), the moon
// base's slow, echoing synth pulse (C minor, 108), the jungle temple's timpani and flute
// (A minor with its Phrygian B flat, 126) and the metro's breakbeat rush (F minor, 164).
#include "Instruments.h"
#include "Songs.h"

Song MountainStation() {
    Song song;
    song.title = "Stanice";
    // Set before the MakeHeld calls below, each of which is handed song.bpm.
    song.bpm = 132;
    // AddDrumKit runs first, with kick weight 1.0 and a snare backbeat, so later lines can change
    // parts of the kit it made.
    AddDrumKit(song, 1.0, SnareDrum(1.0));
    // The pick bass sample and the pitch it is registered at both use MIDI note 36, so they agree;
    // change the two together.
    song.band.bass = {AddInstrument(song, MakeStruck("pick bass", PluckedNote(MidiToHz(36), 0.6), MidiToHz(36))), 50};
    song.band.pad = {AddInstrument(song, MakeHeld("frost pad", {Partials::Soft, 2200.0, 10.0, 0.0, 62, {0.4, 0.5, 0.8, 0.8}}, song.bpm)), 22};
    song.band.lead = {AddInstrument(song, MakeHeld("horn", {Partials::Saw, 2000.0, 4.0, 0.0, 72, {0.03, 0.3, 0.7, 0.2}}, song.bpm)), 34, 96};
    song.band.arp = {AddInstrument(song, MakeStruck("ice bells", BellNote(MidiToHz(84)), MidiToHz(84))), 20, 176};
    song.band.bassOctave = 2;
    song.band.padCentre = 62;
    song.band.arpOctave = 5;
    song.band.echoRows = 4;

    // These patterns are shared by several sections below, so editing one changes every section
    // that names it; every pattern string in this file is 16 characters long.
    const char* kick = "X.......X.x.....";
    const char* snare = "....X.......X...";
    const char* hat = "x.xxx.xxx.xxx.xx";
    const char* bass = "r..r..r.r..r..5.";
    const char* arp = "x.xx.xx.x.xx.xx.";
    // The slash numbers in each lead line add up to 64, as in 6+2+4+4+6+2+8+6+2+4+4+8+8 for the
    // third section. Every chords line names four chords. The summit's lead ends with r/16 to
    // reach its total of 64.
    song.sections = {
        // Bells alone over the pad, like wind through the pylons.
        {.chords = "Bm G D A", .pad = "x...............", .arp = arp},
        {.chords = "Bm G D A", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x...............",
         .arp = arp, .crash = true},
        {.chords = "Bm G D A", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x.......x.......",
         .lead = "F#5/6 E5/2 D5/4 B4/4 D5/6 E5/2 F#5/8 A5/6 G5/2 F#5/4 E5/4 D5/8 C#5/8"},
        {.chords = "Em G Bm F#", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x.......x.......",
         .lead = "G5/6 F#5/2 E5/8 B5/6 A5/2 G5/8 F#5/6 D5/2 B4/8 A#4/8 C#5/8", .fill = "x.x.x.x.1.2.3.44"},
        // The summit: the horn climbs while the bells run underneath.
        {.chords = "G A Bm Bm", .kick = "X...X...X...X...", .snare = snare, .hat = hat, .bass = "r.r.r.r.r.r.r.o.",
         .pad = "x...............", .arp = "xxxxxxxxxxxxxxxx", .lead = "D6/8 C#6/8 B5/12 A5/4 B5/16 r/16",
         .crash = true},
    };
    // Each entry is an index into sections, so it must be 0 to 4. Main rejects any song whose pass
    // through its module lasts under 60 seconds, so trimming this list can stop the build.
    song.order = {0, 1, 2, 3, 2, 4, 1, 3, 4, 2};
    return song;
}

Song MoonBase() {
    Song song;
    song.title = "Zakladna";
    song.bpm = 108;
    AddDrumKit(song, 1.3, HandClap());
    // This runs after AddDrumKit, so this volume replaces the one the kit gave the clap.
    song.band.snare.volume = 38;
    song.band.bass = {AddInstrument(song, MakeHeld("sub bass", {Partials::Saw, 500.0, 3.0, 0.9, 36, {0.01, 0.3, 0.8, 0.15}}, song.bpm)), 50};
    song.band.pad = {AddInstrument(song, MakeHeld("vacuum pad", {Partials::Saw, 1600.0, 16.0, 0.0, 60, {1.0, 0.8, 0.8, 1.2}}, song.bpm)), 20};
    song.band.lead = {AddInstrument(song, MakeHeld("signal lead", {Partials::Square, 2400.0, 8.0, 0.0, 72, {0.02, 0.4, 0.6, 0.4}}, song.bpm)), 32, 110};
    song.band.arp = {AddInstrument(song, MakeHeld("blip", {Partials::Square, 3000.0, 0.0, 0.0, 72, {0.002, 0.05, 0.2, 0.05}}, song.bpm)), 16, 150};
    song.band.bassOctave = 2;
    song.band.padCentre = 60;
    song.band.arpOctave = 5;
    // This song uses six echo rows where MountainStation uses four, and it is the only song here
    // that also sets echoVolume.
    song.band.echoRows = 6;
    song.band.echoVolume = 22;

    const char* kick = "X.........X.....";
    const char* clap = "........X.......";
    const char* hat = "..x...x...x...x.";
    const char* bass = "r.......r...r.b.";
    const char* arp = "x.x.x.x.x.x.x.x.";
    // The last section sets no kick, snare or hat, so only bass, pad, arp and lead patterns are
    // given there; its lead, 16+8+8+32, still totals 64.
    song.sections = {
        {.chords = "Cm Ab Eb Bb", .pad = "x...............", .arp = "x...x...x...x..."},
        {.chords = "Cm Ab Eb Bb", .kick = kick, .snare = clap, .hat = hat, .bass = bass, .pad = "x...............",
         .arp = arp, .crash = true},
        {.chords = "Cm Ab Eb Bb", .kick = kick, .snare = clap, .hat = hat, .bass = bass, .pad = "x...............",
         .arp = arp, .lead = "G5/12 Eb5/4 C5/8 D5/8 Eb5/12 G5/4 F5/8 D5/8"},
        {.chords = "Fm Ab Cm G", .kick = kick, .snare = clap, .hat = "x.x.x.x.x.x.x.x.", .bass = bass,
         .pad = "x...............", .arp = arp, .lead = "Ab5/8 G5/4 F5/4 Eb5/8 C5/8 Eb5/6 F5/2 G5/8 B4/16",
         .fill = "x...x...1.2.3.4."},
        // Drift: no drums, the signal repeats into the dark.
        {.chords = "Ab Bb Cm Cm", .bass = "r...............", .pad = "x...............",
         .arp = "x..x..x.x..x..x.", .lead = "C6/16 Bb5/8 G5/8 C5/32"},
    };
    // The drum-free section 4 closes the pass and also comes at the fifth entry, so it is reached
    // twice.
    song.order = {0, 1, 2, 3, 4, 2, 3, 1, 4};
    return song;
}

Song JungleTemple() {
    Song song;
    song.title = "Chram";
    song.bpm = 126;
    AddDrumKit(song, 1.2, HandClap());
    // As in MoonBase, this is set after AddDrumKit so that it replaces the clap's volume.
    song.band.snare.volume = 36;
    // A fifth drum, the timpani, goes in band.perc, and each of the five sections below gives perc
    // a pattern.
    song.band.perc = {AddInstrument(song, MakeDrum("timpani", Timpani())), 44};
    song.band.bass = {AddInstrument(song, MakeStruck("marimba bass", PluckedNote(MidiToHz(36), 0.4), MidiToHz(36))), 52};
    song.band.pad = {AddInstrument(song, MakeHeld("reed pad", {Partials::Organ, 1400.0, 8.0, 0.0, 60, {0.2, 0.4, 0.7, 0.5}}, song.bpm)), 18};
    song.band.lead = {AddInstrument(song, MakeHeld("pan flute", {Partials::Soft, 2200.0, 4.0, 0.0, 72, {0.05, 0.2, 0.8, 0.2}}, song.bpm)), 38, 92};
    song.band.arp = {AddInstrument(song, MakeStruck("kalimba", PluckedNote(MidiToHz(72), 0.8), MidiToHz(72))), 22, 168};
    song.band.bassOctave = 2;
    song.band.padCentre = 60;
    song.band.arpOctave = 4;

    const char* kick = "X..X..X...X..X..";
    const char* clap = "....X.......X...";
    const char* timps = "r.....r...r.....";
    const char* hat = "x.x.xxx.x.x.xxx.";
    const char* bass = "r..r..r.r..r.b..";
    // The first four sections share timps; the inner chamber swaps it for a denser pattern and
    // leaves out the clap.
    song.sections = {
        {.chords = "Am Bb Am G", .perc = timps, .pad = "x...............", .arp = "x..x..x.x..x..x."},
        {.chords = "Am Bb Am G", .kick = kick, .snare = clap, .hat = hat, .perc = timps, .bass = bass,
         .arp = "x..x..x.x..x..x.", .crash = true},
        {.chords = "Am Bb Am G", .kick = kick, .snare = clap, .hat = hat, .perc = timps, .bass = bass,
         .pad = "x...............", .lead = "A5/6 Bb5/2 A5/4 G5/4 E5/8 D5/8 E5/6 F5/2 G5/4 E5/4 D5/8 E5/8"},
        {.chords = "F G Am Am", .kick = kick, .snare = clap, .hat = hat, .perc = timps, .bass = bass,
         .pad = "x...............", .arp = "xxxxxxxxxxxxxxxx", .lead = "C6/6 B5/2 A5/8 D6/6 C6/2 B5/8 A5/16 r/16",
         .fill = "1.1.2.2.3.3.4.4."},
        // The inner chamber: timpani rolls and the flute's lowest notes.
        {.chords = "Dm Bb E Am", .kick = "X...............", .hat = "x...x...x...x...", .perc = "r.r.r.r.rrrrrrrr",
         .bass = "r.......r.......", .pad = "x...............", .lead = "D5/8 F5/8 E5/4 D5/4 C5/8 B4/16 A4/16"},
    };
    // This order has ten entries, with section 3 closing the pass.
    song.order = {0, 1, 2, 3, 1, 4, 2, 3, 4, 3};
    return song;
}

Song MetroRush() {
    Song song;
    song.title = "Metro";
    song.bpm = 164;
    AddDrumKit(song, 1.1, SnareDrum(1.2));
    // The clank's band entry carries a third value, as the lead and arp entries do in every song
    // here.
    song.band.perc = {AddInstrument(song, MakeDrum("clank", MetalClank())), 30, 70};
    song.band.bass = {AddInstrument(song, MakeHeld("reese", {Partials::Saw, 900.0, 22.0, 0.7, 36, {0.003, 0.1, 0.8, 0.05}}, song.bpm)), 46};
    song.band.pad = {AddInstrument(song, MakeHeld("tunnel pad", {Partials::Saw, 1800.0, 10.0, 0.0, 60, {0.1, 0.4, 0.6, 0.3}}, song.bpm)), 18};
    song.band.lead = {AddInstrument(song, MakeHeld("rush lead", {Partials::Square, 3200.0, 6.0, 0.0, 72, {0.005, 0.15, 0.7, 0.1}}, song.bpm)), 32, 120};
    song.band.arp = {AddInstrument(song, MakeStruck("rail pluck", PluckedNote(MidiToHz(60), 1.0), MidiToHz(60))), 18, 150};
    song.band.bassOctave = 2;
    song.band.padCentre = 62;
    song.band.arpOctave = 4;

    // Sections 1 to 3 share the kick and snare patterns; section 4 drops both and keeps hat and
    // perc lines of its own.
    const char* kick = "X.........X.....";
    const char* snare = "....X..x.x..X...";
    const char* hat = "xxxxxxxxxxxxxxxx";
    const char* clank = "......x.......x.";
    const char* bass = "r.....r.r.....o.";
    // The opening section has only hat, clank and bass. The kick, snare and pad first come in with
    // section 1, which also sets the crash.
    song.sections = {
        {.chords = "Fm Fm Db Eb", .hat = hat, .perc = clank, .bass = bass},
        {.chords = "Fm Fm Db Eb", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass,
         .pad = "x.......x.......", .crash = true},
        {.chords = "Fm Fm Db Eb", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass,
         .pad = "x.......x.......", .lead = "C6/4 Ab5/4 F5/8 C6/4 Db6/4 C6/8 Ab5/4 F5/4 G5/8 Ab5/4 Bb5/4 G5/8"},
        {.chords = "Bbm Db Eb C", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass,
         .pad = "x.......x.......", .arp = "x.x.x.x.x.x.x.x.",
         .lead = "Db6/8 C6/4 Bb5/4 Ab5/8 F5/8 G5/6 Ab5/2 Bb5/8 E5/8 G5/8", .fill = "X.X.XxXxXXXX1234"},
        // A train passes: everything drops out but the bass and the rails.
        {.chords = "Db Eb Fm Fm", .hat = "x.x.x.x.x.x.x.x.", .perc = "x.x.x.x.x.x.x.x.", .bass = "r.......r.......",
         .pad = "x...............", .arp = "xxxxxxxxxxxxxxxx", .fill = "....X...X.X.XXXX"},
    };
    // This is the longest order here, with twelve entries; sections 2 and 3 play back to back
    // three times, at the third, sixth and ninth entries.
    song.order = {0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 1, 4};
    return song;
}
