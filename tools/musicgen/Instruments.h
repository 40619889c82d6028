// The songs' instruments, synthesised: drums as one-shot samples, plucked and struck notes as
// decaying samples, and held notes (bass, pads, leads) as seamless loops shaped by a volume
// envelope, each tuned so that a pattern note sounds at its true pitch.
#pragma once

#include <string>

#include "Signal.h"
#include "XmWriter.h"

/// Pitches are MIDI numbers: 60 is middle C (C-4 in a pattern), 69 the A at 440 Hz.
constexpr int kMiddleC = 60;
double MidiToHz(double midi);

/// A note's life in seconds: attack, decay to the sustain level (0..1), release after key-off.
struct Adsr {
    double attack = 0.01;
    double decay = 0.2;
    double sustain = 0.8;
    double release = 0.2;
};

/// The harmonic recipe of a held note.
enum class Partials {
    Saw,     // every harmonic, 1/h: brass, strings, bass
    Square,  // odd harmonics: hollow, woody leads
    Soft,    // a few low harmonics falling fast: flutes, warm pads
    Organ,   // octaves and fifths stacked: a bright, churchy pad
};

struct HeldTone {
    Partials partials = Partials::Saw;
    /// Harmonics above this (Hz, at the sample's own pitch) fall away steeply: the tone's darkness.
    double cornerHz = 3000.0;
    /// Extra voices detuned by this many cents up and down (0: one voice): chorus and width.
    double detuneCents = 0.0;
    /// An octave-below sine under the tone, 0..1: weight for basses.
    double sub = 0.0;
    /// The pitch (MIDI) the sample is made at; notes far above it lose their highest harmonics.
    int baseMidi = kMiddleC;
    Adsr envelope;
};

/// A held note looped seamlessly, with the envelope converted to ticks of the song's tempo.
XmInstrument MakeHeld(const std::string& name, const HeldTone& tone, int bpm);
/// A drum: the sound plays at its own pitch on middle C, and runs out by itself.
XmInstrument MakeDrum(const std::string& name, const Signal& sound);
/// A decaying pitched note whose fundamental is pitchHz; it runs out by itself.
XmInstrument MakeStruck(const std::string& name, const Signal& sound, double pitchHz);

// Drum and struck sounds the songs choose from; size scales a drum's weight and length.
Signal KickDrum(double size);
Signal SnareDrum(double size);
Signal HandClap();
Signal ClosedHat();
Signal OpenHat();
Signal CrashCymbal();
Signal Tom();
Signal Timpani();
Signal MetalClank();
/// A plucked string at the given pitch.
Signal PluckedNote(double hz, double brightness);
/// A soft bell or mallet at the given pitch.
Signal BellNote(double hz);
