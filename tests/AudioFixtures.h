// Tiny sound files written by the tests: a WAV tone and a minimal tracker module that plays one
// looped note.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audiofixture {

inline void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void PutText(std::string& out, const std::string& text, size_t size) {
    std::string field = text.substr(0, size);
    field.resize(size, '\0');
    out += field;
}

/// A 16-bit stereo 44 100 Hz WAV file: a sine tone of the given length and amplitude (0..1).
inline std::string Tone(double seconds, double amplitude = 0.5, double frequency = 440.0) {
    constexpr uint32_t kRate = 44100;
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * 3.14159265358979 * frequency * i / kRate;
        const auto sample = static_cast<int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase)));
        Put16(data, static_cast<uint16_t>(sample));
        Put16(data, static_cast<uint16_t>(sample));
    }
    std::string wav = "RIFF";
    Put32(wav, 36 + static_cast<uint32_t>(data.size()));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 2);
    Put32(wav, kRate);
    Put32(wav, kRate * 4);
    Put16(wav, 4);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<uint32_t>(data.size()));
    return wav + data;
}

/// A module of one 16-row pattern on two channels whose first row starts a looped square wave.
inline std::string Module() {
    constexpr uint32_t kHeaderSize = 276;
    constexpr int kRows = 16;
    constexpr int kChannels = 2;
    std::string xm = "Extended Module: ";
    PutText(xm, "test", 20);
    xm += '\x1A';
    PutText(xm, "korvel tests", 20);
    Put16(xm, 0x0104);
    Put32(xm, kHeaderSize);
    Put16(xm, 1);    // song length
    Put16(xm, 0);    // restart position
    Put16(xm, kChannels);
    Put16(xm, 1);    // patterns
    Put16(xm, 1);    // instruments
    Put16(xm, 1);    // linear frequencies
    Put16(xm, 6);    // tempo
    Put16(xm, 125);  // beats per minute
    xm += std::string(256, '\0');  // order table: pattern 0

    // Packed cells: 0x83 = note and instrument follow; 0x80 = an empty cell.
    std::string cells;
    for (int row = 0; row < kRows; ++row) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (row == 0 && channel == 0) {
                cells += '\x83';
                cells += static_cast<char>(49);  // C-4
                cells += '\x01';
            } else {
                cells += '\x80';
            }
        }
    }
    Put32(xm, 9);
    xm += '\0';
    Put16(xm, kRows);
    Put16(xm, static_cast<uint32_t>(cells.size()));
    xm += cells;

    constexpr uint32_t kInstrumentSize = 263;
    std::string instrument;
    Put32(instrument, kInstrumentSize);
    PutText(instrument, "square", 22);
    instrument += '\0';
    Put16(instrument, 1);  // samples
    Put32(instrument, 40);  // sample header size
    instrument += std::string(96 + 48 + 48, '\0');  // key map, envelopes
    instrument += std::string(16 + 4, '\0');        // envelope settings, vibrato, fade-out, reserved
    instrument.resize(kInstrumentSize, '\0');
    xm += instrument;

    constexpr int kLength = 64;
    Put32(xm, kLength);
    Put32(xm, 0);        // loop start
    Put32(xm, kLength);  // loop length
    xm += static_cast<char>(64);   // volume
    xm += '\0';                    // finetune
    xm += '\x01';                  // forward loop, 8-bit
    xm += static_cast<char>(128);  // panning
    xm += static_cast<char>(24);   // relative note: two octaves up
    xm += '\0';
    PutText(xm, "square", 22);
    // 8-bit samples stored as differences from the previous one.
    int8_t previous = 0;
    for (int i = 0; i < kLength; ++i) {
        const int8_t value = i < kLength / 2 ? 100 : -100;
        xm += static_cast<char>(static_cast<int8_t>(value - previous));
        previous = value;
    }
    return xm;
}

}  // namespace audiofixture
