// Turning a written song into patterns: chord names, rhythm strings and melodies to cells.
#include "Composer.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "Instruments.h"

namespace {

// Each part writes to its own channel index, and kChannelCount (12) is both the pattern width and
// the module's channel count. Pad voices are addressed as kPad1 + v, so kPad1..kPad3 must stay
// consecutive.
enum Channel { kKick, kSnare, kHat, kPerc, kCymbal, kBass, kPad1, kPad2, kPad3, kLead, kEcho, kArp, kChannelCount };
constexpr int kPadVoices = 3;
// The three pad voices, sorted low to high, are panned left of centre, centre (0x80, the Part
// default) and right of centre.
constexpr int kPadPans[kPadVoices] = {0x50, 0x80, 0xB0};
constexpr int kSemitones = 12;
constexpr int kFifth = 7;
constexpr int kPassingStep = 2;
// A level scales a part's volume as volume * level / kAccentLevel. For example, volume 48 gives 48
// at accent, 36 at normal and 19 at ghost (1248 / 64, rounded down).
constexpr int kAccentLevel = 64;
constexpr int kNormalLevel = 48;
constexpr int kGhostLevel = 26;
// Toms '1'..'4', from high to low, around middle C.
constexpr int kTomSteps[] = {7, 4, 0, -5};
// A tuned drum plays chord roots in the octave below middle C.
constexpr int kTunedDrumBase = kMiddleC - kSemitones;
constexpr int kArpOctaves = 2;
// MIDI note of C in octave 0 is 12; a pattern's C-4 is MIDI 60.
constexpr int kMidiOfOctaveZero = 12;
// The tracker note is midi - 11. MIDI 60 becomes note 49, and MIDI 12 becomes 1, the lowest that
// Note accepts.
constexpr int kMidiToXmNote = 11;
constexpr int kBarsAtMost = 8;

// root is a pitch class, and intervals are semitones above it. Every chord ParseChord builds
// starts with 0 and has at least two intervals.
struct Chord {
    int root = 0;  // pitch class, 0 = C
    std::vector<int> intervals;
};

// Arrange catches this and throws it again with the song's title in front.
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

// Reads one capital letter and an optional '#' or lowercase 'b', and advances at past them. The
// result is wrapped into 0..11, so "Cb" gives -1 + 12 = 11 and "B#" gives 12 % 12 = 0.
int PitchClass(const std::string& text, size_t& at) {
    static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') Fail("no note name in \"" + text + "\"");
    int pc = kNatural[text[at] - 'A'];
    ++at;
    if (at < text.size() && text[at] == '#') {
        ++pc;
        ++at;
    } else if (at < text.size() && text[at] == 'b') {
        --pc;
        ++at;
    }
    return (pc + kSemitones) % kSemitones;
}

// The text after the root must match one quality exactly. For example, "F#m7" gives root 6 with
// {0, 3, 7, 10}.
Chord ParseChord(const std::string& name) {
    size_t at = 0;
    Chord chord;
    chord.root = PitchClass(name, at);
    const std::string quality = name.substr(at);
    if (quality.empty()) chord.intervals = {0, 4, 7};
    else if (quality == "m") chord.intervals = {0, 3, 7};
    else if (quality == "5") chord.intervals = {0, 7};
    else if (quality == "7") chord.intervals = {0, 4, 7, 10};
    else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
    else if (quality == "maj7") chord.intervals = {0, 4, 7, 11};
    else if (quality == "sus4") chord.intervals = {0, 5, 7};
    else if (quality == "sus2") chord.intervals = {0, 2, 7};
    else if (quality == "dim") chord.intervals = {0, 3, 6};
    else Fail("unknown chord \"" + name + "\"");
    return chord;
}

// Exactly one octave digit must follow the pitch. "C4" gives 12 + 48 + 0 = 60, but "Cb4" gives 12
// + 48 + 11 = 71, because the flat wraps its pitch class and does not lower the octave.
int ParseMidi(const std::string& token) {
    size_t at = 0;
    const int pc = PitchClass(token, at);
    if (at + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[at])))
        Fail("bad note \"" + token + "\"");
    return kMidiOfOctaveZero + kSemitones * (token[at] - '0') + pc;
}

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The chord sounding at each row of the section.
std::vector<Chord> ChordsByRow(const char* text) {
    // With 64 rows, the chord count must divide 64 and be at most 8, so only 1, 2, 4 or 8 pass.
    // Four chords give a span of 16 rows each, and three fail because 64 % 3 is not 0.
    const std::vector<std::string> names = Words(text);
    if (names.empty() || names.size() > kBarsAtMost || kSectionRows % static_cast<int>(names.size()) != 0)
        Fail(std::string("a section needs 1, 2, 4 or 8 chords: \"") + text + "\"");
    const int span = kSectionRows / static_cast<int>(names.size());
    std::vector<Chord> rows;
    for (const std::string& name : names) rows.insert(rows.end(), static_cast<size_t>(span), ParseChord(name));
    return rows;
}

// The character of a rhythm at a row; the string repeats over the section.
char RhythmAt(const char* rhythm, int row) {
    // The length is checked on every call and must divide 64. With a rhythm of length 16, row 20
    // reads index 4.
    const int length = static_cast<int>(std::char_traits<char>::length(rhythm));
    if (length == 0 || kSectionRows % length != 0)
        Fail(std::string("a rhythm's length must divide 64: \"") + rhythm + "\"");
    return rhythm[row % length];
}

// Any character other than 'X' and 'o', such as 'x' or a digit, plays at the normal level.
int Level(char c) {
    switch (c) {
    case 'X': return kAccentLevel;
    case 'o': return kGhostLevel;
    default: return kNormalLevel;
    }
}

// Holds one 64-row by 12-channel pattern. Take moves it out, so one Writer serves a single
// section.
class Writer {
public:
    Writer() : m_pattern(kSectionRows, kChannelCount) {}

    // Rows past the section, such as late echoes, are dropped without error. Every note also
    // writes a panning effect, so a cell's effect column always carries panning; a pan of -1 uses
    // the part's own.
    void Note(int channel, int row, int midi, const Part& part, int level = kAccentLevel, int pan = -1) {
        if (part.instrument == 0 || row >= kSectionRows) return;
        const int note = midi - kMidiToXmNote;
        if (note < 1 || note > kXmLastNote) Fail("a note is out of the tracker's range");
        XmCell& cell = m_pattern.At(row, channel);
        cell.note = static_cast<uint8_t>(note);
        cell.instrument = static_cast<uint8_t>(part.instrument);
        cell.volume = static_cast<uint8_t>(kXmVolumeBase + std::clamp(part.volume * level / kAccentLevel, 0, 64));
        const int panning = pan >= 0 ? pan : part.pan;
        cell.effect = kXmEffectPanning;
        cell.parameter = static_cast<uint8_t>(panning);
    }
    void Release(int channel, int row) {
        // Replaces the whole cell with a key-off, clearing any note written there earlier.
        if (row < kSectionRows) m_pattern.At(row, channel) = XmCell{kXmKeyOff};
    }
    XmPattern Take() { return std::move(m_pattern); }

private:
    XmPattern m_pattern;
};

void WriteDrums(Writer& out, const Band& band, const Section& s) {
    // A fill must be exactly 16 characters. In the last bar (rows 48..63) it replaces the snare
    // line and is indexed directly, not through RhythmAt.
    if (s.fill && std::char_traits<char>::length(s.fill) != kRowsPerBar)
        Fail(std::string("a fill is one bar long: \"") + s.fill + "\"");
    const int fillFrom = s.fill ? kSectionRows - kRowsPerBar : kSectionRows;
    for (int row = 0; row < kSectionRows; ++row) {
        if (s.kick && RhythmAt(s.kick, row) != '.') out.Note(kKick, row, kMiddleC, band.kick, Level(RhythmAt(s.kick, row)));
        const char* snare = row >= fillFrom ? s.fill : s.snare;
        if (snare) {
            // (c - '1') & 3 maps '1'..'4' to 0..3, and other digits wrap, so '5' plays the highest
            // tom. Toms go to the kPerc channel, not kSnare.
            const char c = row >= fillFrom ? snare[row - fillFrom] : RhythmAt(snare, row);
            if (std::isdigit(static_cast<unsigned char>(c)))
                out.Note(kPerc, row, kMiddleC + kTomSteps[(c - '1') & 3], band.perc);
            else if (c != '.')
                out.Note(kSnare, row, kMiddleC, band.snare, Level(c));
        }
        if (s.hat) {
            const char c = RhythmAt(s.hat, row);
            // The open hat uses the default accent level. It shares the kHat channel, so the next
            // hat note on that channel replaces it.
            if (c == 'O') out.Note(kHat, row, kMiddleC, band.openHat);
            else if (c != '.') out.Note(kHat, row, kMiddleC, band.hat, Level(c));
        }
    }
    // The crash is written only at row 0.
    if (s.crash) out.Note(kCymbal, 0, kMiddleC, band.crash);
}

void WritePerc(Writer& out, const Band& band, const Section& s, const std::vector<Chord>& chords) {
    if (!s.perc) return;
    // A fill's toms take the last bar.
    const int until = s.fill ? kSectionRows - kRowsPerBar : kSectionRows;
    for (int row = 0; row < until; ++row) {
        const char c = RhythmAt(s.perc, row);
        if (c == '.') continue;
        if (c == 'r') out.Note(kPerc, row, kTunedDrumBase + chords[static_cast<size_t>(row)].root, band.perc);
        else if (std::isdigit(static_cast<unsigned char>(c))) out.Note(kPerc, row, kMiddleC + kTomSteps[(c - '1') & 3], band.perc);
        else out.Note(kPerc, row, kMiddleC, band.perc, Level(c));
    }
}

void WriteBass(Writer& out, const Band& band, const Section& s, const std::vector<Chord>& chords) {
    if (!s.bass) return;
    for (int row = 0; row < kSectionRows; ++row) {
        const char c = RhythmAt(s.bass, row);
        const Chord& chord = chords[static_cast<size_t>(row)];
        // For example, bassOctave 2 with an A chord (pitch class 9) gives a root of 12 + 24 + 9 =
        // 45.
        const int root = kMidiOfOctaveZero + kSemitones * band.bassOctave + chord.root;
        int step = 0;
        switch (c) {
        case '.': continue;
        case '-': out.Release(kBass, row); continue;
        case 'r': step = 0; break;
        case 'o': step = kSemitones; break;
        case '5': step = kFifth; break;
        case '3': step = chord.intervals.size() > 1 ? chord.intervals[1] : kSemitones; break;
        // On a chord with three or fewer tones, '7' falls back to the octave, so a C major chord
        // plays its root 12 semitones up.
        case '7': step = chord.intervals.size() > 3 ? chord.intervals[3] : kSemitones; break;
        case 'b': step = -kPassingStep; break;
        default: Fail(std::string("unknown bass step '") + c + "'");
        }
        // Only the root is accented; every other step plays at the normal level.
        out.Note(kBass, row, root + step, band.bass, c == 'r' ? kAccentLevel : kNormalLevel);
    }
}

// The chord's voices, each placed within half an octave of the centre.
std::vector<int> Voicing(const Chord& chord, int centre) {
    // A four-tone chord loses its third entry (the fifth), and a two-tone power chord gains its
    // root an octave up. Each tone is then folded into [centre - 6, centre + 6). For example, C
    // with centre 64 gives 60, 64 and 67.
    std::vector<int> tones = chord.intervals;
    if (tones.size() > kPadVoices) tones.erase(tones.begin() + 2);  // a seventh chord drops its fifth
    while (tones.size() < kPadVoices) tones.push_back(tones.front() + kSemitones);
    std::vector<int> voices;
    for (int interval : tones) {
        int note = chord.root + interval;
        while (note < centre - kSemitones / 2) note += kSemitones;
        while (note >= centre + kSemitones / 2) note -= kSemitones;
        voices.push_back(note);
    }
    // After sorting, the lowest voice goes to kPad1 and is panned left.
    std::sort(voices.begin(), voices.end());
    return voices;
}

void WritePad(Writer& out, const Band& band, const Section& s, const std::vector<Chord>& chords) {
    if (!s.pad) return;
    for (int row = 0; row < kSectionRows; ++row) {
        const char c = RhythmAt(s.pad, row);
        if (c == '.') continue;
        for (int v = 0; v < kPadVoices; ++v) {
            if (c == '-') {
                out.Release(kPad1 + v, row);
                continue;
            }
            const std::vector<int> voices = Voicing(chords[static_cast<size_t>(row)], band.padCentre);
            out.Note(kPad1 + v, row, voices[static_cast<size_t>(v)], band.pad, Level(c), kPadPans[v]);
        }
    }
}

void WriteArp(Writer& out, const Band& band, const Section& s, const std::vector<Chord>& chords) {
    if (!s.arp) return;
    int next = 0;
    for (int row = 0; row < kSectionRows; ++row) {
        const char c = RhythmAt(s.arp, row);
        // next resets at the start of every bar, even on a rest row, so each bar's 'x' run starts
        // from the lowest tone.
        if (row % kRowsPerBar == 0) next = 0;
        if (c == '.') continue;
        if (c == '-') {
            out.Release(kArp, row);
            continue;
        }
        const Chord& chord = chords[static_cast<size_t>(row)];
        std::vector<int> tones;
        // This gives two octaves of chord tones. For example, C major with arpOctave 4 gives 60,
        // 64, 67, 72, 76 and 79.
        for (int octave = 0; octave < kArpOctaves; ++octave)
            for (int interval : chord.intervals)
                tones.push_back(kMidiOfOctaveZero + kSemitones * (band.arpOctave + octave) + chord.root + interval);
        size_t index = 0;
        if (std::isdigit(static_cast<unsigned char>(c))) index = static_cast<size_t>(c - '1') % tones.size();
        else index = static_cast<size_t>(next++) % tones.size();
        out.Note(kArp, row, tones[index], band.arp, Level(c));
    }
}

// A melody on one channel, with an optional echo on another.
void WriteMelody(Writer& out, const char* melody, int channel, const Part& part, const Band& band, bool echo) {
    if (!melody) return;
    int row = 0;
    for (const std::string& token : Words(melody)) {
        const size_t slash = token.find('/');
        if (slash == std::string::npos) Fail("a melody token needs /ROWS: \"" + token + "\"");
        const std::string pitch = token.substr(0, slash);
        // std::stoi throws on a non-number, and Arrange passes that on under the song's name like
        // any other failure.
        const int rows = std::stoi(token.substr(slash + 1));
        if (rows < 1 || row + rows > kSectionRows) Fail("a melody runs past its section at \"" + token + "\"");
        if (pitch == "r") {
            out.Release(channel, row);
            if (echo) out.Release(kEcho, row + band.echoRows);
        } else if (pitch != "-") {
            const int midi = ParseMidi(pitch);
            out.Note(channel, row, midi, part);
            if (echo) {
                // The echo uses the echo volume and mirrored panning, so pan 128 becomes 127 and
                // pan 80 becomes 175.
                const Part echoPart{part.instrument, band.echoVolume, 255 - part.pan};
                // Echoes landing past row 63 are dropped by Note and are not carried into the next
                // pattern.
                out.Note(kEcho, row + band.echoRows, midi, echoPart);
            }
        }
        row += rows;
    }
}

}  // namespace

// The count after the push is returned, so the first instrument is 1, and 0 stays free for Part's
// "left out".
int AddInstrument(Song& song, XmInstrument instrument) {
    song.instruments.push_back(std::move(instrument));
    return static_cast<int>(song.instruments.size());
}

XmModule Arrange(const Song& song) {
    XmModule module;
    module.name = song.title;
    module.channels = kChannelCount;
    module.speed = song.speed;
    module.bpm = song.bpm;
    // Patterns are pushed in section order, so the song's order indexes are also pattern indexes.
    module.order = song.order;
    module.instruments = song.instruments;
    try {
        for (const Section& s : song.sections) {
            const std::vector<Chord> chords = ChordsByRow(s.chords);
            Writer out;
            // Later writers overwrite earlier cells on a shared channel. The counter melody is
            // written after the arpeggio on kArp, and fill toms share kPerc, so this order decides
            // which note wins.
            WriteDrums(out, song.band, s);
            WritePerc(out, song.band, s, chords);
            WriteBass(out, song.band, s, chords);
            WritePad(out, song.band, s, chords);
            WriteArp(out, song.band, s, chords);
            WriteMelody(out, s.lead, kLead, song.band.lead, song.band, true);
            WriteMelody(out, s.counter, kArp, song.band.arp, song.band, false);
            module.patterns.push_back(out.Take());
        }
    } catch (const std::exception& e) {
        // Any std::exception, including one from std::stoi, becomes an invalid_argument prefixed
        // with the title, and the partly built module is discarded.
        Fail(song.title + ": " + e.what());
    }
    return module;
}
