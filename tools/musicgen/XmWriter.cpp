// Encoding of a tracker module. All numbers are little-endian.
//
//   header      "Extended Module: " name[20] 0x1A tracker[20] u16 version 0x0104
//               u32 header size (276, counted from this field)
//               u16 order length, u16 restart, u16 channels, u16 patterns, u16 instruments,
//               u16 flags (1 = linear frequencies), u16 speed, u16 bpm, u8 order[256]
//   pattern     u32 9 (header size), u8 0 (packing), u16 rows, u16 packed size, packed cells
//               a cell is either five bytes note, instrument, volume, effect, parameter, or a
//               byte 0x80 | mask followed by the fields whose mask bits (1 note, 2 instrument,
//               4 volume, 8 effect, 16 parameter) are set
//   instrument  u32 263 (header size), name[22], u8 0, u16 sample count (1),
//               u32 40 (sample header size), u8 note-to-sample map[96],
//               volume envelope 12 x (u16 tick, u16 level), panning envelope 12 x (u16, u16),
//               u8 volume points, u8 panning points, u8 sustain, u8 loop start, u8 loop end,
//               u8 panning sustain, loop start, loop end, u8 volume type (1 on, 2 sustain),
//               u8 panning type, u8 vibrato type, sweep, depth, rate, u16 fadeout, 22 reserved
//   sample      u32 length, u32 loop start, u32 loop length (all in bytes), u8 volume,
//               s8 finetune, u8 type (1 forward loop, 16 = 16-bit data), u8 panning,
//               s8 relative note, u8 reserved, name[22]
//               then the data: each 16-bit sample stored as its difference from the one before
#include "XmWriter.h"

#include <fstream>
#include <stdexcept>

namespace {
constexpr const char* kSignature = "Extended Module: ";
constexpr const char* kTracker = "Korvel musicgen";
constexpr size_t kNameLength = 20;
constexpr size_t kInstrumentNameLength = 22;
constexpr uint8_t kEndOfText = 0x1A;
constexpr uint16_t kVersion = 0x0104;
constexpr uint32_t kHeaderSize = 276;
constexpr size_t kOrderSlots = 256;
constexpr uint16_t kLinearFrequencies = 1;
constexpr int kMaxChannels = 32;
constexpr size_t kMaxPatterns = 256;
constexpr size_t kMaxInstruments = 128;
constexpr int kMaxRows = 256;
constexpr uint32_t kPatternHeaderSize = 9;
constexpr uint8_t kPacked = 0x80;
constexpr uint8_t kHasNote = 1, kHasInstrument = 2, kHasVolume = 4, kHasEffect = 8, kHasParameter = 16;
constexpr uint8_t kAllFields = kHasNote | kHasInstrument | kHasVolume | kHasEffect | kHasParameter;
constexpr uint32_t kInstrumentHeaderSize = 263;
constexpr uint32_t kSampleHeaderSize = 40;
constexpr size_t kNoteMapSize = 96;
constexpr size_t kEnvelopePoints = 12;
constexpr size_t kInstrumentReserved = 22;
constexpr uint8_t kEnvelopeOn = 1;
constexpr uint8_t kEnvelopeSustain = 2;
constexpr uint8_t kForwardLoop = 1;
constexpr uint8_t kSixteenBit = 16;
constexpr double kSecondsPerTickAtOneBpm = 2.5;

class Bytes {
public:
    void U8(uint8_t v) { m_out.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v & 0xFF));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v & 0xFFFF));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void Text(const std::string& text, size_t width) {
        for (size_t i = 0; i < width; ++i) U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
    void Zeroes(size_t count) { m_out.insert(m_out.end(), count, 0); }
    void Append(const std::vector<uint8_t>& more) { m_out.insert(m_out.end(), more.begin(), more.end()); }
    size_t Size() const { return m_out.size(); }
    std::vector<uint8_t> Take() { return std::move(m_out); }

private:
    std::vector<uint8_t> m_out;
};

void Require(bool ok, const std::string& what) {
    if (!ok) throw std::invalid_argument("module cannot be stored: " + what);
}

std::vector<uint8_t> PackCells(const XmPattern& pattern) {
    Bytes out;
    for (const XmCell& c : pattern.cells) {
        uint8_t mask = 0;
        if (c.note) mask |= kHasNote;
        if (c.instrument) mask |= kHasInstrument;
        if (c.volume) mask |= kHasVolume;
        if (c.effect) mask |= kHasEffect;
        if (c.parameter) mask |= kHasParameter;
        // A full cell is shorter unpacked; a note byte never has the top bit, so it cannot be
        // mistaken for a mask.
        if (mask != kAllFields) out.U8(kPacked | mask);
        if (mask & kHasNote) out.U8(c.note);
        if (mask & kHasInstrument) out.U8(c.instrument);
        if (mask & kHasVolume) out.U8(c.volume);
        if (mask & kHasEffect) out.U8(c.effect);
        if (mask & kHasParameter) out.U8(c.parameter);
    }
    return out.Take();
}

void PutPattern(Bytes& out, const XmPattern& pattern, int channels) {
    Require(pattern.channels == channels, "a pattern has the wrong number of channels");
    Require(pattern.rows >= 1 && pattern.rows <= kMaxRows, "a pattern has 1 to 256 rows");
    for (const XmCell& c : pattern.cells)
        Require(c.note <= kXmKeyOff && c.volume <= kXmVolumeBase + kXmMaxVolume, "a cell is out of range");
    const std::vector<uint8_t> packed = PackCells(pattern);
    Require(packed.size() <= UINT16_MAX, "a pattern packs to more than 64 KiB");
    out.U32(kPatternHeaderSize);
    out.U8(0);
    out.U16(static_cast<uint16_t>(pattern.rows));
    out.U16(static_cast<uint16_t>(packed.size()));
    out.Append(packed);
}

void PutInstrument(Bytes& out, const XmInstrument& in) {
    Require(in.envelope.size() <= kEnvelopePoints, "an envelope has more than 12 points");
    Require(in.sustainPoint < static_cast<int>(in.envelope.size()), "an envelope's sustain point is missing");
    Require(!in.loop || (in.loopLength > 0 && in.loopStart + in.loopLength <= in.sample.size()),
            "a sample loop runs past its end");
    const size_t start = out.Size();
    out.U32(kInstrumentHeaderSize);
    out.Text(in.name, kInstrumentNameLength);
    out.U8(0);
    out.U16(1);
    out.U32(kSampleHeaderSize);
    out.Zeroes(kNoteMapSize);  // every note plays sample 0
    for (size_t i = 0; i < kEnvelopePoints; ++i) {
        const XmEnvelopePoint p = i < in.envelope.size() ? in.envelope[i] : XmEnvelopePoint{};
        out.U16(p.tick);
        out.U16(p.level);
    }
    out.Zeroes(kEnvelopePoints * 4);  // no panning envelope
    out.U8(static_cast<uint8_t>(in.envelope.size()));
    out.U8(0);
    out.U8(static_cast<uint8_t>(in.sustainPoint < 0 ? 0 : in.sustainPoint));
    out.U8(0);
    out.U8(0);
    out.Zeroes(3);  // panning sustain and loop
    uint8_t volumeType = 0;
    if (!in.envelope.empty()) volumeType |= kEnvelopeOn;
    if (in.sustainPoint >= 0) volumeType |= kEnvelopeSustain;
    out.U8(volumeType);
    out.U8(0);
    out.Zeroes(4);  // no auto-vibrato
    out.U16(in.fadeout);
    out.Zeroes(kInstrumentReserved);
    Require(out.Size() - start == kInstrumentHeaderSize, "instrument header size");

    constexpr uint32_t kBytesPerSample = 2;
    out.U32(static_cast<uint32_t>(in.sample.size()) * kBytesPerSample);
    out.U32(in.loop ? in.loopStart * kBytesPerSample : 0);
    out.U32(in.loop ? in.loopLength * kBytesPerSample : 0);
    out.U8(in.volume);
    out.U8(static_cast<uint8_t>(in.finetune));
    out.U8(static_cast<uint8_t>(kSixteenBit | (in.loop ? kForwardLoop : 0)));
    out.U8(in.panning);
    out.U8(static_cast<uint8_t>(in.relativeNote));
    out.U8(0);
    out.Text(in.name, kInstrumentNameLength);
    int16_t previous = 0;
    for (int16_t s : in.sample) {
        out.U16(static_cast<uint16_t>(static_cast<uint16_t>(s) - static_cast<uint16_t>(previous)));
        previous = s;
    }
}
}  // namespace

XmPattern::XmPattern(int rowCount, int channelCount)
    : rows(rowCount), channels(channelCount), cells(static_cast<size_t>(rowCount * channelCount)) {}

XmCell& XmPattern::At(int row, int channel) { return cells.at(static_cast<size_t>(row * channels + channel)); }

const XmCell& XmPattern::At(int row, int channel) const {
    return cells.at(static_cast<size_t>(row * channels + channel));
}

std::vector<uint8_t> EncodeXm(const XmModule& module) {
    Require(module.channels >= 1 && module.channels <= kMaxChannels, "1 to 32 channels");
    Require(!module.order.empty() && module.order.size() <= kOrderSlots, "1 to 256 order entries");
    Require(module.patterns.size() <= kMaxPatterns, "at most 256 patterns");
    Require(module.instruments.size() <= kMaxInstruments, "at most 128 instruments");
    Require(module.restart >= 0 && static_cast<size_t>(module.restart) < module.order.size(), "restart inside the order");
    for (uint8_t p : module.order) Require(p < module.patterns.size(), "the order names a missing pattern");

    Bytes out;
    out.Text(kSignature, std::char_traits<char>::length(kSignature));
    out.Text(module.name, kNameLength);
    out.U8(kEndOfText);
    out.Text(kTracker, kNameLength);
    out.U16(kVersion);
    out.U32(kHeaderSize);
    out.U16(static_cast<uint16_t>(module.order.size()));
    out.U16(static_cast<uint16_t>(module.restart));
    out.U16(static_cast<uint16_t>(module.channels));
    out.U16(static_cast<uint16_t>(module.patterns.size()));
    out.U16(static_cast<uint16_t>(module.instruments.size()));
    out.U16(kLinearFrequencies);
    out.U16(static_cast<uint16_t>(module.speed));
    out.U16(static_cast<uint16_t>(module.bpm));
    for (size_t i = 0; i < kOrderSlots; ++i) out.U8(i < module.order.size() ? module.order[i] : 0);
    for (const XmPattern& pattern : module.patterns) PutPattern(out, pattern, module.channels);
    for (const XmInstrument& instrument : module.instruments) PutInstrument(out, instrument);
    return out.Take();
}

void WriteXm(const std::string& path, const XmModule& module) {
    const std::vector<uint8_t> bytes = EncodeXm(module);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

double PlayingSeconds(const XmModule& module) {
    const double rowSeconds = module.speed * kSecondsPerTickAtOneBpm / module.bpm;
    double seconds = 0.0;
    for (uint8_t p : module.order) seconds += module.patterns.at(p).rows * rowSeconds;
    return seconds;
}
