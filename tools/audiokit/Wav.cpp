// The RIFF WAV writer for 16-bit mono PCM.
//
// Layout (all numbers little-endian):
//   "RIFF" u32 size-of-rest "WAVE"
//   "fmt " u32 16  u16 format 1 (PCM)  u16 channels 1  u32 rate  u32 bytes/s  u16 block 2  u16 bits 16
//   "data" u32 byte-count  then the samples as s16
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
constexpr uint32_t kFmtChunkSize = 16;
// "WAVE" + the fmt chunk (header and body) + the data chunk's header.
constexpr uint32_t kHeaderBytesAfterRiff = 4 + 8 + kFmtChunkSize + 8;
constexpr float kFullScale = 32767.0f;

void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

void WriteWav(const std::string& path, const Signal& sound) {
    const auto dataBytes = static_cast<uint32_t>(sound.Length()) * kBlockAlign;
    std::vector<char> out;
    out.reserve(dataBytes + kHeaderBytesAfterRiff + 8);
    PutTag(out, "RIFF");
    Put32(out, kHeaderBytesAfterRiff + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kFmtChunkSize);
    Put16(out, kFormatPcm);
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * kBlockAlign);
    Put16(out, kBlockAlign);
    Put16(out, kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : sound.Samples())
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale))));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}
