// The menu's title theme (heroic, D major), the second menu screen's and loading screen's
// drum-and-bass beat (F minor, 170), and the end-of-game fanfare (B flat major).
#include "Instruments.h"
#include "Songs.h"

// Every song in both files calls this before adding other instruments. It fills the five kit slots
// in a fixed order and replaces them whole, so a song that changes a kit slot must do so
// afterwards. Only the kick's size and the snare differ from song to song.
void AddDrumKit(Song& song, double kickSize, const Signal& snare) {
    song.band.kick = {AddInstrument(song, MakeDrum("kick", KickDrum(kickSize))), 60};
    song.band.snare = {AddInstrument(song, MakeDrum("snare", snare)), 46};
    song.band.hat = {AddInstrument(song, MakeDrum("hat", ClosedHat())), 20, 150};
    song.band.openHat = {AddInstrument(song, MakeDrum("open hat", OpenHat())), 18, 150};
    song.band.crash = {AddInstrument(song, MakeDrum("crash", CrashCymbal())), 26, 100};
}

Song TitleTheme() {
    Song song;
    song.title = "Korvel";
    song.bpm = 108;
    AddDrumKit(song, 1.3, SnareDrum(1.0));
    // The timpani index is kept in a variable and then placed in the perc slot.
    const int timpani = AddInstrument(song, MakeDrum("timpani", Timpani()));
    song.band.perc = {timpani, 44};
    // With a 700 Hz corner above 65.4 Hz, harmonics from about the tenth (654 Hz) onward fall
    // away.
    song.band.bass = {AddInstrument(song, MakeHeld("bass", {Partials::Saw, 700.0, 0.0, 0.5, 36, {0.01, 0.3, 0.8, 0.15}}, song.bpm)), 44};
    // At 108 bpm one tick is about 0.0231 s, so the slow string envelope gives points at ticks 11,
    // 28 and 54.
    song.band.pad = {AddInstrument(song, MakeHeld("strings", {Partials::Saw, 2200.0, 9.0, 0.0, 60, {0.25, 0.4, 0.8, 0.6}}, song.bpm)), 20};
    song.band.lead = {AddInstrument(song, MakeHeld("brass", {Partials::Saw, 1800.0, 5.0, 0.0, 72, {0.04, 0.3, 0.85, 0.2}}, song.bpm)), 42, 110};
    // The bells are made at MIDI 84 (1046.5 Hz), so MakeStruck tunes middle C to kSampleRate / 4.
    song.band.arp = {AddInstrument(song, MakeStruck("bells", BellNote(MidiToHz(84)), MidiToHz(84))), 20, 170};
    // bassOctave is not set here and stays at the Song's default.
    song.band.padCentre = 62;
    song.band.arpOctave = 5;
    song.band.echoRows = 3;

    const char* march = "....X..o....X.oo";
    song.sections = {
        // A call to arms over a rising B flat, C, D.
        {.chords = "D Bb C D", .kick = "X...............", .perc = "r.......r...r.r.", .bass = "r...............",
         .pad = "x...............", .lead = "A4/3 A4/1 D5/12 F5/8 D5/4 Bb4/4 C5/3 C5/1 E5/4 G5/8 F#5/16",
         .fill = "x.x.x.x.xxxxXXXX", .crash = true},
        // The theme.
        {.chords = "D A Bm G", .kick = "X.......x.......", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r...............", .bass = "r.....r.r.....5.", .pad = "x...............",
         .arp = "x.x.x.x.x.x.x.x.", .lead = "D5/6 E5/2 F#5/4 A5/4 A5/8 G5/4 F#5/2 E5/2 F#5/6 D5/2 B4/4 D5/4 G5/6 F#5/2 E5/8",
         .crash = true},
        // Its answer, climbing to the top D.
        {.chords = "G A D Bm", .kick = "X.......x.......", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.......r.......", .bass = "r.....r.r.....5.", .pad = "x...............",
         .arp = "x.x.x.x.x.x.x.x.", .lead = "D5/6 E5/2 G5/4 B5/4 A5/6 G5/2 F#5/4 E5/4 F#5/4 A5/4 D6/8 B5/4 A5/4 F#5/8",
         .fill = "..x...x.xxx.XXXX"},
        // The bridge: half time, lower and darker.
        {.chords = "Bm G D A", .kick = "X.......X.......", .snare = "........X.......", .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.......r.r.....", .bass = "r.......r.......", .pad = "x...............",
         .arp = "x..x..x.x..x..x.", .lead = "B4/8 C#5/4 D5/4 E5/8 D5/4 B4/4 A4/8 D5/4 F#5/4 E5/16",
         .fill = "x.x.x.x.xxxxXXXX"},
        // The heroic turn: B flat, C, home to D.
        {.chords = "Bb C D D", .kick = "X.......X.x.....", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.r.r.r.r.r.r.r.", .bass = "r.....r.r.....r.", .pad = "x...............",
         .arp = "x.x.x.x.x.x.x.x.", .lead = "D5/6 F5/2 Bb5/8 C6/6 Bb5/2 G5/8 A5/4 F#5/4 A5/4 D6/4 D6/12 r/4",
         .crash = true},
        // A quiet close before the theme comes round again.
        {.chords = "D G D A", .kick = "X...............", .perc = "r...............", .bass = "r...............",
         .pad = "x...............", .arp = "x...x...x...x.x.",
         .counter = "F#6/4 E6/4 D6/8 D6/4 B5/4 G5/8 A5/4 F#5/4 D5/8 E5/8 C#6/8"},
    };
    // Section 0 opens and section 5 closes. The theme and its answer are heard twice.
    song.order = {0, 1, 2, 3, 4, 1, 2, 5};
    return song;
}

Song MenuBeat() {
    Song song;
    song.title = "Beat 170";
    song.bpm = 170;
    AddDrumKit(song, 0.8, SnareDrum(0.9));
    // 14 cents on 64 cycles rounds up to a shift of 1, giving 65 and 63 cycles (about 27 cents),
    // over a sub of 32 cycles at 0.7. At 170 bpm the envelope points fall at ticks 1, 15 and 20.
    song.band.bass = {AddInstrument(song, MakeHeld("reese", {Partials::Saw, 600.0, 14.0, 0.7, 36, {0.005, 0.2, 0.9, 0.08}}, song.bpm)), 46};
    song.band.pad = {AddInstrument(song, MakeHeld("haze", {Partials::Soft, 1500.0, 12.0, 0.0, 60, {0.6, 0.5, 0.8, 0.8}}, song.bpm)), 24};
    song.band.lead = {AddInstrument(song, MakeHeld("whistle", {Partials::Square, 1600.0, 4.0, 0.0, 72, {0.02, 0.3, 0.7, 0.15}}, song.bpm)), 34, 100};
    // The chime is made at MIDI 84, like the title theme's bells, so C-4 plays it at kSampleRate /
    // 4.
    song.band.arp = {AddInstrument(song, MakeStruck("chime", BellNote(MidiToHz(84)), MidiToHz(84))), 18, 180};
    song.band.bassOctave = 2;
    song.band.padCentre = 63;
    song.band.arpOctave = 5;
    song.band.echoRows = 6;

    const char* kick = "X.........X.....";
    const char* snare = "....X..o.o..X..o";
    const char* hat = "x.xox.x.x.xox.xO";
    const char* bass = "r.....r...r.o...";
    // Sections 2 and 3 share these two lines, and the drop plays its own copy an octave higher.
    const char* leadA = "C5/6 Ab4/6 F4/4 G4/4 Ab4/4 C5/8 Db5/6 C5/6 Ab4/4 Bb4/8 G4/8";
    const char* leadB = "Db5/6 C5/2 Bb4/8 C5/6 Ab4/2 F4/8 F5/6 Eb5/2 Db5/8 E5/8 G5/8";
    song.sections = {
        {.chords = "Fm Fm Db Eb", .hat = "..x...x...x...x.", .pad = "x...............", .arp = "x...x...x...x..."},
        {.chords = "Fm Fm Db Eb", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x...............",
         .fill = "....X..o.oXxXXXX", .crash = true},
        {.chords = "Fm Fm Db Eb", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x...............",
         .lead = leadA},
        {.chords = "Bbm Fm Db C", .kick = kick, .snare = snare, .hat = hat, .bass = bass, .pad = "x...............",
         .lead = leadB, .fill = "....X..o.oXxXXXX"},
        // Breakdown: the drums drop out and the chimes run.
        {.chords = "Db Eb Fm Fm", .bass = "r...............", .pad = "x...............", .arp = "x.x.x.x.x.x.x.x."},
        // The drop: everything, and the melody an octave up.
        {.chords = "Fm Db Eb C", .kick = kick, .snare = snare, .hat = hat, .bass = "r.r...r...r.o.5.",
         .pad = "x...............", .arp = "x...x...x...x...",
         .lead = "C6/6 Ab5/6 F5/4 Db6/6 C6/6 Ab5/4 Bb5/6 G5/6 Eb5/4 E5/8 G5/8", .crash = true},
    };
    // The drop, section 5, is heard twice and ends the order.
    song.order = {0, 1, 2, 3, 1, 2, 3, 4, 5, 2, 3, 5};
    return song;
}

Song EndFanfare() {
    Song song;
    song.title = "Konec hry";
    song.bpm = 96;
    AddDrumKit(song, 1.4, SnareDrum(1.0));
    // The timpani is built on middle C, so its perc notes sound at their written pitch.
    song.band.perc = {AddInstrument(song, MakeDrum("timpani", Timpani())), 46};
    song.band.bass = {AddInstrument(song, MakeHeld("bass", {Partials::Saw, 600.0, 0.0, 0.6, 36, {0.01, 0.3, 0.8, 0.2}}, song.bpm)), 42};
    song.band.pad = {AddInstrument(song, MakeHeld("strings", {Partials::Saw, 2400.0, 10.0, 0.0, 60, {0.3, 0.4, 0.85, 0.7}}, song.bpm)), 20};
    // At 96 bpm one tick is about 0.026 s, so the trumpet envelope gives points at ticks 1, 11 and
    // 19.
    song.band.lead = {AddInstrument(song, MakeHeld("trumpets", {Partials::Saw, 2400.0, 6.0, 0.0, 72, {0.03, 0.25, 0.85, 0.2}}, song.bpm)), 44, 120};
    song.band.arp = {AddInstrument(song, MakeStruck("glockenspiel", BellNote(MidiToHz(84)), MidiToHz(84))), 20, 160};
    song.band.padCentre = 62;
    song.band.arpOctave = 5;

    const char* march = "....X.......X.oo";
    song.sections = {
        {.chords = "Bb F Gm Eb", .kick = "X.......X.......", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.......r.......", .bass = "r.......r.......", .pad = "x...............",
         .lead = "F4/2 F4/1 F4/1 Bb4/6 F4/2 Bb4/2 D5/2 C5/6 A4/2 F4/4 C5/4 D5/6 Bb4/2 G4/4 D5/4 Eb5/6 D5/2 C5/8",
         .crash = true},
        {.chords = "Bb F Eb F", .kick = "X.......X.......", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.......r.......", .bass = "r.......r.....5.", .pad = "x...............",
         .lead = "F5/2 F5/1 F5/1 D5/4 Bb4/4 D5/4 C5/8 A4/4 C5/4 Bb4/4 G4/4 Eb5/8 F5/12 r/4",
         .fill = "x.x.x.x.xxxxXXXX"},
        // The victory song, broad and singing.
        {.chords = "Eb Bb Cm F", .kick = "X...............", .snare = "........X.......", .hat = "x...x...x...x...",
         .perc = "r...............", .bass = "r.......5.......", .pad = "x...............", .arp = "x.x.x.x.x.x.x.x.",
         .lead = "G5/8 F5/4 Eb5/4 D5/8 Bb4/8 C5/6 D5/2 Eb5/8 F5/16", .crash = true},
        {.chords = "Gm Eb Bb F", .kick = "X...............", .snare = "........X.......", .hat = "x...x...x...x...",
         .perc = "r...............", .bass = "r.......5.......", .pad = "x...............", .arp = "x.x.x.x.x.x.x.x.",
         .lead = "D5/8 G5/8 G5/6 F5/2 Eb5/8 D5/6 C5/2 Bb4/8 C5/16", .fill = "x.x.x.x.xxxxXXXX"},
        // The last cadence, with a timpani roll.
        {.chords = "Eb F Bb Bb", .kick = "X.......X.......", .snare = march, .hat = "x.x.x.x.x.x.x.x.",
         .perc = "r.r.r.r.r.r.r.r.", .bass = "r.......r.......", .pad = "x...............",
         .lead = "Eb5/4 G5/4 Bb5/8 A5/4 C6/4 F5/8 Bb5/16 -/12 r/4", .crash = true},
        // Quiet coda under the glockenspiel.
        {.chords = "Bb Eb Bb F", .perc = "r...............", .bass = "r...............", .pad = "x...............",
         .arp = "x...x...x...x.x."},
    };
    // The opening pair 0 and 1 returns before the final cadence 4, and the quiet coda 5 ends the
    // song.
    song.order = {0, 1, 2, 3, 0, 1, 4, 5};
    return song;
}
