// How a song is written down and turned into a module: a band of parts (drums, bass, three pad
// voices, lead with its echo, arpeggio), and sections of four bars that give each part a chord
// progression, a rhythm or a melody in a compact text form. One section becomes one pattern.
//
// Rhythm strings have one character a row (16 rows a bar; a string of 16 or 32 repeats over the
// section): '.' nothing, 'X' accent, 'x' normal, 'o' ghost.
//   hat:   'O' plays the open hat (a closed one after it chokes it, as on a real kit)
//   perc:  '1'..'4' high to low toms, 'r' the chord's root (for a tuned drum such as timpani)
//   bass:  'r' root, 'o' root an octave up, '5' fifth, '3' third, '7' the chord's fourth tone,
//          'b' a tone below the root (a passing note), '-' release
//   pad:   'x' strikes the chord, '-' releases it
//   arp:   'x' the next chord tone upward over two octaves, '1'..'6' a given one, '-' release
//   fill:  replaces the snare line in the last bar; its digits play toms
// Melodies are tokens "NOTE/ROWS": "E5/4" (a note, e.g. C4, F#3, Bb5), "r/2" (silence),
// "-/4" (hold on). Chords are names: C, Am, F#m7, Bbmaj7, E5 (power), Dsus4, Bdim, G7; four to a
// section, or eight for two a bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XmWriter.h"

constexpr int kRowsPerBar = 16;
constexpr int kBarsPerSection = 4;
constexpr int kSectionRows = kRowsPerBar * kBarsPerSection;

/// One part of the band: its instrument (1-based; 0 leaves the part out), loudness, panning.
struct Part {
    int instrument = 0;
    int volume = 48;  // 0..64
    int pan = 128;    // 0 left .. 255 right
};

struct Band {
    Part kick, snare, hat, openHat, perc, crash, bass, pad, lead, arp;
    int bassOctave = 2;  // the octave the bass root lies in (C2 = MIDI 36)
    int padCentre = 64;  // pad voices are kept near this MIDI note, for smooth voice leading
    int arpOctave = 4;
    int echoRows = 3;    // the lead's echo follows this many rows later ...
    int echoVolume = 24; // ... at this volume, panned to the other side
};

struct Section {
    const char* chords = "C C C C";
    const char* kick = nullptr;
    const char* snare = nullptr;
    const char* hat = nullptr;
    const char* perc = nullptr;
    const char* bass = nullptr;
    const char* pad = nullptr;
    const char* arp = nullptr;
    const char* lead = nullptr;
    const char* counter = nullptr;  // a second melody, played by the arpeggio's instrument
    const char* fill = nullptr;
    bool crash = false;  // a crash cymbal on the first beat
};

struct Song {
    std::string title;
    int bpm = 125;
    int speed = 6;  // with 4 rows a beat, bpm is the song's real tempo
    std::vector<XmInstrument> instruments;
    Band band;
    std::vector<Section> sections;
    std::vector<uint8_t> order;  // indexes into sections
};

/// Adds an instrument to the song and returns its 1-based number.
int AddInstrument(Song& song, XmInstrument instrument);
/// The module of a song: one pattern per section, played in the song's order. Throws
/// std::invalid_argument for a malformed chord, rhythm or melody, naming the song.
XmModule Arrange(const Song& song);
