// The maps' tracks, each its own key, tempo and feel: the harbour warehouse's driving rock
// (E minor, 140), the caves' tribal drums and dark echoes (D minor, 118), the night city's
// synth run over the roofs (F sharp minor, 124) and the factory's grinding machine beat
// (G minor, 150).
#include "Instruments.h"
#include "Songs.h"

Song HarbourFight() {
    Song song;
    song.title = "Sklad";
    song.bpm = 140;
    // AddDrumKit adds the kick, snare, hats and crash before anything else, so the instruments
    // below are added after those five.
    AddDrumKit(song, 1.0, SnareDrum(1.1));
    song.band.perc = {AddInstrument(song, MakeDrum("tom", Tom())), 40};
    // The pluck is made at MIDI 36 and MakeStruck is told the same pitch, so on C-4 it plays at 4
    // × kSampleRate and sounds middle C.
    song.band.bass = {AddInstrument(song, MakeStruck("pick bass", PluckedNote(MidiToHz(36), 0.7), MidiToHz(36))), 54};
    // HeldTone fields in order are partials, cornerHz, detuneCents, sub, baseMidi and envelope. A
    // 7-cent detune on 256 cycles is 1.04, which rounds to 1 and gives voices of 257 and 255
    // cycles.
    song.band.pad = {AddInstrument(song, MakeHeld("power", {Partials::Saw, 1400.0, 7.0, 0.0, 60, {0.005, 0.25, 0.6, 0.1}}, song.bpm)), 20};
    song.band.lead = {AddInstrument(song, MakeHeld("drive lead", {Partials::Saw, 3000.0, 6.0, 0.0, 72, {0.01, 0.2, 0.8, 0.12}}, song.bpm)), 36, 100};
    // The square lead in FactoryFloor has this same name and so the same seed. Its sines start at
    // the same phases even though its other settings differ.
    song.band.arp = {AddInstrument(song, MakeHeld("square", {Partials::Square, 2500.0, 0.0, 0.0, 72, {0.002, 0.08, 0.3, 0.05}}, song.bpm)), 18, 170};
    song.band.bassOctave = 2;
    song.band.padCentre = 60;
    song.band.arpOctave = 4;

    // Each pattern string in these songs is 16 characters long.
    const char* kick = "X.....x.X.x.....";
    const char* snare = "....X.......X...";
    const char* hat = "x.x.x.x.x.x.x.O.";
    const char* bass = "r.r.r.r.r.r.r.o.";
    const char* stabs = "x.....x.....x...";
    // Every lead and counter line in these songs has note lengths that add up to 64. In the second
    // section, for example, 3+3+2+4+2+2+6+2+4+4+3+3+2+4+2+2+8+4+4 = 64.
    song.sections = {
        {.chords = "Em Em C D", .kick = kick, .snare = "............X...", .hat = "x.x.x.x.x.x.x.x.", .bass = bass,
         .fill = "x.x.x.x.1.2.3.4.", .crash = true},
        {.chords = "Em C Am B", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = stabs,
         .lead = "E5/3 E5/3 G5/2 B5/4 A5/2 G5/2 E5/6 G5/2 C6/4 B5/4 A5/3 A5/3 C6/2 E6/4 D6/2 C6/2 B5/8 D#5/4 F#5/4",
         .crash = true},
        {.chords = "Em C G D", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = stabs,
         .lead = "B5/3 B5/3 A5/2 G5/4 E5/4 E5/6 D5/2 C5/4 E5/4 G5/3 G5/3 A5/2 B5/4 D6/4 A5/8 F#5/8",
         .fill = "x.x.x.xx1.2.3.4."},
        // The chorus: the arpeggio runs in sixteenths under a higher line.
        {.chords = "C D Em B", .kick = "X.x...x.X.x...x.", .snare = snare, .hat = hat, .bass = "r.r.r.r.r.r.o.r.",
         .pad = "x.......x.......", .arp = "xxxxxxxxxxxxxxxx",
         .lead = "E6/6 D6/2 C6/8 D6/6 C6/2 B5/8 G5/4 B5/4 E6/8 D#6/8 B5/8", .crash = true},
        // Half-time break.
        {.chords = "Am Em Am B", .kick = "X...............", .snare = "........X.......", .hat = "x...x...x...x...",
         .bass = "r.......r.......", .pad = "x...............", .arp = "x.x.x.x.x.x.x.x.",
         .fill = "x.x.xxx.1122334X"},
    };
    // The entries index sections 0–4. The intro is heard once, and the order ends on the chorus.
    song.order = {0, 1, 2, 3, 4, 1, 2, 3, 4, 3};
    return song;
}

Song CaveRun() {
    Song song;
    song.title = "Jeskyne";
    song.bpm = 118;
    AddDrumKit(song, 1.4, HandClap());
    // This must come after AddDrumKit, because that call assigns the whole snare slot, including
    // the 46.
    song.band.snare.volume = 40;
    song.band.perc = {AddInstrument(song, MakeDrum("tom", Tom())), 46};
    // With a 400 Hz corner above 65.4 Hz, the sixth harmonic (392 Hz) already sits at the corner.
    // There is no detune, so the bass is a single voice with a strong sub.
    song.band.bass = {AddInstrument(song, MakeHeld("deep bass", {Partials::Saw, 400.0, 0.0, 0.8, 36, {0.01, 0.4, 0.7, 0.2}}, song.bpm)), 48};
    // At 118 bpm one tick is about 0.0212 s, so the envelope points fall at ticks 38, 66 and 113.
    song.band.pad = {AddInstrument(song, MakeHeld("cave air", {Partials::Soft, 1200.0, 14.0, 0.0, 60, {0.8, 0.6, 0.8, 1.0}}, song.bpm)), 26};
    song.band.lead = {AddInstrument(song, MakeHeld("bone flute", {Partials::Square, 1300.0, 3.0, 0.0, 72, {0.06, 0.3, 0.75, 0.3}}, song.bpm)), 36, 90};
    // The drip is made and declared at MIDI 60, so its rate stays at kSampleRate.
    song.band.arp = {AddInstrument(song, MakeStruck("drip", PluckedNote(MidiToHz(60), 0.5), MidiToHz(60))), 24, 190};
    song.band.bassOctave = 2;
    song.band.padCentre = 60;
    song.band.arpOctave = 5;
    song.band.echoRows = 6;
    song.band.echoVolume = 20;

    const char* kick = "X.....X...X.....";
    const char* clap = "........X.......";
    const char* toms = "..3...3.2.4..3..";
    const char* hat = "....x.......x.x.";
    const char* bass = "r.....r...b.r...";
    // Fields left out of a section, such as the kick here, keep their defaults.
    song.sections = {
        {.chords = "Dm Eb Dm C", .perc = "1.....3...2.....", .pad = "x...............", .arp = "x.....x...x....."},
        {.chords = "Dm Eb Dm C", .kick = kick, .snare = clap, .hat = hat, .perc = toms, .bass = bass,
         .pad = "x...............", .arp = "x.....x...x.....", .crash = true},
        {.chords = "Dm Eb Dm C", .kick = kick, .snare = clap, .hat = hat, .perc = toms, .bass = bass,
         .pad = "x...............", .lead = "D5/6 E5/2 F5/4 A5/4 G5/6 F5/2 Eb5/8 D5/6 F5/2 A5/8 G5/4 E5/4 C5/8"},
        {.chords = "Bb C Dm Dm", .kick = kick, .snare = clap, .hat = hat, .perc = toms, .bass = bass,
         .pad = "x...............", .lead = "F5/6 D5/2 Bb4/8 C5/6 E5/2 G5/8 A5/8 F5/4 D5/4 D5/16",
         .fill = "x...x.x.1.2.3344"},
        // The tension: the harmonic minor's bright A, then the drums alone for a bar.
        {.chords = "Gm A Dm Dm", .kick = kick, .snare = clap, .hat = "x.x.x.x.x.x.x.x.", .perc = toms,
         .bass = "r.......r.......", .pad = "x...............", .arp = "x..x..x.x..x..x.",
         .lead = "Bb5/8 A5/4 G5/4 A5/6 C#6/2 E5/8 D5/16 r/16", .fill = "1.1.2.2.3.3.4444"},
    };
    // Section 0 opens the song only, and the tension section 4 comes once, between the repeats.
    song.order = {0, 1, 2, 3, 1, 4, 2, 3};
    return song;
}

Song NightRoofs() {
    Song song;
    song.title = "Mesto";
    song.bpm = 124;
    AddDrumKit(song, 1.1, HandClap());
    song.band.snare.volume = 42;
    // 5 cents on 64 cycles is 0.185, which the minimum shift of 1 raises to 65 and 63 cycles:
    // about 27 cents, far wider than asked.
    song.band.bass = {AddInstrument(song, MakeHeld("synth bass", {Partials::Saw, 1100.0, 5.0, 0.4, 36, {0.003, 0.15, 0.6, 0.06}}, song.bpm)), 46};
    // 12 cents on 256 cycles is 1.78, which rounds to 2 and gives voices of 258 and 254 cycles.
    song.band.pad = {AddInstrument(song, MakeHeld("neon pad", {Partials::Saw, 2500.0, 12.0, 0.0, 60, {0.3, 0.5, 0.8, 0.6}}, song.bpm)), 18};
    song.band.lead = {AddInstrument(song, MakeHeld("night lead", {Partials::Square, 3000.0, 5.0, 0.0, 72, {0.01, 0.3, 0.8, 0.25}}, song.bpm)), 34, 100};
    song.band.arp = {AddInstrument(song, MakeStruck("glass pluck", PluckedNote(MidiToHz(60), 0.9), MidiToHz(60))), 20, 180};
    song.band.bassOctave = 2;
    song.band.padCentre = 64;
    song.band.arpOctave = 4;
    song.band.echoRows = 3;

    const char* kick = "X...X...X...X...";
    const char* clap = "....X.......X...";
    const char* hat = "..x...x...x...xx";
    const char* offHat = "..O...O...O...O.";
    const char* bass = "r.o.r.o.r.o.r.o.";
    const char* arp = "xxxxxxxxxxxxxxxx";
    // The opening section has only the hats, pad and arpeggio.
    song.sections = {
        {.chords = "F#m D A E", .hat = hat, .pad = "x...............", .arp = arp},
        {.chords = "F#m D A E", .kick = kick, .snare = clap, .hat = offHat, .bass = bass, .pad = "x...............",
         .arp = arp, .crash = true},
        {.chords = "F#m D A E", .kick = kick, .snare = clap, .hat = hat, .bass = bass, .pad = "x...............",
         .arp = "x.x.x.x.x.x.x.x.",
         .lead = "C#5/6 E5/6 F#5/4 F#5/4 E5/4 D5/8 C#5/6 E5/2 A5/8 G#5/8 E5/8"},
        {.chords = "Bm D F#m E", .kick = kick, .snare = clap, .hat = offHat, .bass = bass, .pad = "x...............",
         .arp = "x.x.x.x.x.x.x.x.", .lead = "D5/6 F#5/2 B5/8 A5/6 F#5/2 D5/8 C#5/6 F#5/2 A5/8 B5/8 G#5/8",
         .fill = "....X...X.X.XXXX"},
        // The lift: the melody reaches over the roofs.
        {.chords = "D E C#m F#m", .kick = kick, .snare = clap, .hat = offHat, .bass = bass, .pad = "x...............",
         .arp = arp, .lead = "A5/8 F#5/8 G#5/8 B5/8 C#6/12 B5/4 A5/16", .crash = true},
    };
    // Sections 2, 3 and 4 each return, and the order ends on the lift.
    song.order = {0, 1, 2, 3, 2, 4, 1, 3, 4};
    return song;
}

Song FactoryFloor() {
    Song song;
    song.title = "Tovarna";
    song.bpm = 150;
    AddDrumKit(song, 1.2, SnareDrum(0.9));
    song.band.perc = {AddInstrument(song, MakeDrum("clank", MetalClank())), 34, 90};
    // 18 cents on 64 cycles is 0.67, which rounds to 1. That gives the same 65/63 split as
    // NightRoofs' 5-cent bass.
    song.band.bass = {AddInstrument(song, MakeHeld("grind bass", {Partials::Saw, 800.0, 18.0, 0.6, 36, {0.002, 0.1, 0.7, 0.04}}, song.bpm)), 46};
    // At 261.63 Hz all six organ stops (h up to 8) lie below the 8000 Hz harmonic limit.
    song.band.pad = {AddInstrument(song, MakeHeld("steam organ", {Partials::Organ, 2500.0, 6.0, 0.0, 60, {0.005, 0.2, 0.5, 0.1}}, song.bpm)), 20};
    song.band.lead = {AddInstrument(song, MakeHeld("saw lead", {Partials::Saw, 3500.0, 10.0, 0.0, 72, {0.005, 0.2, 0.8, 0.15}}, song.bpm)), 34, 110};
    song.band.arp = {AddInstrument(song, MakeHeld("square", {Partials::Square, 2000.0, 0.0, 0.0, 72, {0.002, 0.06, 0.3, 0.04}}, song.bpm)), 18, 170};
    song.band.bassOctave = 2;
    song.band.padCentre = 62;
    song.band.arpOctave = 4;

    const char* kick = "X..x..X...X..x..";
    const char* snare = "....X.......X...";
    const char* hat = "xoxoxoxoxoxoxoxo";
    const char* clank = "..x....x..x...x.";
    const char* bass = "r.rr.rr.r.rro.r.";
    const char* stabs = "x..x..x.........";
    song.sections = {
        {.chords = "Gm Gm Eb F", .kick = kick, .perc = clank, .bass = bass},
        {.chords = "Gm Gm Eb F", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass, .pad = stabs,
         .crash = true},
        {.chords = "Gm Gm Eb F", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass, .pad = stabs,
         .lead = "G5/3 G5/3 Bb5/2 A5/4 G5/4 D6/6 C6/2 Bb5/8 G5/3 G5/3 Bb5/2 C6/4 Eb6/4 D6/8 C6/8"},
        {.chords = "Gm Bb C D", .kick = kick, .snare = snare, .hat = hat, .perc = clank, .bass = bass, .pad = stabs,
         .arp = "x.x.x.x.x.x.x.x.", .lead = "Bb5/8 A5/4 G5/4 F5/8 D5/8 E5/6 G5/2 C6/8 F#5/8 A5/8",
         .fill = "X.x.X.x.XxXxXXXX"},
        // The machines stop; only the bass and the arpeggio keep turning.
        {.chords = "Cm Gm D D", .hat = "x.x.x.x.x.x.x.x.", .perc = "..x.............", .bass = "r.......r.......",
         .pad = "x...............", .arp = "x.x.x.x.x.x.x.x.", .fill = "....X.X.XXXXXXXX"},
    };
    // The eleven entries start with the machine intro, and sections 1–3 come back after the break.
    song.order = {0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 1};
    return song;
}
