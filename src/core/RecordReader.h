// The sequential-file record syntax shared by maps, skins, key bindings and texture .info files:
// fields separated by commas or line ends, double quotes removed, blanks around unquoted fields
// ignored.
#pragma once

#include <string>
#include <string_view>

class RecordReader {
public:
    explicit RecordReader(std::string text) : m_text(std::move(text)) {}

    /// The next field as text; reading past the end raises Input past end of file.
    std::string Field();
    /// The next field as a 16-bit integer, single or boolean; text that does not convert raises
    /// Type mismatch, a number out of range Overflow.
    int16_t Int16();
    float Single();
    bool Boolean();

    /// True when only blanks and line ends remain.
    bool AtEnd() const;

    /// Whether the last field read had text after its closing quote, which the syntax drops: the
    /// sign of a quote inside a quoted text, which cut the text short.
    bool LastFieldCut() const { return m_lastFieldCut; }

private:
    void SkipBlanks();

    std::string m_text;
    size_t m_pos = 0;
    bool m_lastFieldCut = false;
};
