// The tracker module the game's music is stored as (the FastTracker 2 "Extended Module" format):
// what a module holds, and its encoding to bytes. XmWriter.cpp shows the byte layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Pattern notes: 1 is C-0, 49 is C-4, 96 is B-7; this one releases the playing note.
constexpr uint8_t kXmKeyOff = 97;
constexpr uint8_t kXmLastNote = 96;
/// The volume column sets a note's volume 0..64 as this plus the volume.
constexpr uint8_t kXmVolumeBase = 0x10;
constexpr uint8_t kXmMaxVolume = 64;
/// Effect 8: set the channel's panning (0 left .. 255 right).
constexpr uint8_t kXmEffectPanning = 0x08;

/// One channel of one row. Zeroes mean "nothing here".
struct XmCell {
    uint8_t note = 0;
    uint8_t instrument = 0;  // 1-based
    uint8_t volume = 0;      // the volume column as stored (kXmVolumeBase + 0..64)
    uint8_t effect = 0;
    uint8_t parameter = 0;
};

struct XmPattern {
    int rows = 0;
    int channels = 0;
    std::vector<XmCell> cells;  // row by row

    XmPattern(int rowCount, int channelCount);
    XmCell& At(int row, int channel);
    const XmCell& At(int row, int channel) const;
};

/// A point of a volume envelope: a time in ticks and a level 0..64.
struct XmEnvelopePoint {
    uint16_t tick = 0;
    uint16_t level = 0;
};

/// An instrument with one 16-bit sample.
struct XmInstrument {
    std::string name;
    std::vector<int16_t> sample;
    bool loop = false;  // forward loop over [loopStart, loopStart + loopLength) samples
    uint32_t loopStart = 0;
    uint32_t loopLength = 0;
    uint8_t volume = kXmMaxVolume;
    uint8_t panning = 128;
    int8_t relativeNote = 0;  // semitones added to every note played
    int8_t finetune = 0;      // 1/128 semitone
    /// Empty: the note plays at full level and a key-off silences it at once.
    std::vector<XmEnvelopePoint> envelope;
    int sustainPoint = -1;  // the envelope holds here until key-off; -1 for none
    uint16_t fadeout = 0;   // how fast a released note fades out
};

struct XmModule {
    std::string name;
    int channels = 0;
    int speed = 6;  // ticks per row
    int bpm = 125;  // ticks per second are bpm * 2 / 5
    std::vector<uint8_t> order;  // patterns in playing order; the song then loops to restart
    int restart = 0;
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
};

/// The module's bytes. Throws std::invalid_argument for what the format cannot hold (too many
/// channels, patterns, rows, envelope points; an order naming a missing pattern; a bad loop).
std::vector<uint8_t> EncodeXm(const XmModule& module);
/// Encodes and writes the module; throws std::runtime_error when the file cannot be written.
void WriteXm(const std::string& path, const XmModule& module);
/// How long one pass through the order lasts, in seconds, at the module's speed and tempo.
double PlayingSeconds(const XmModule& module);
