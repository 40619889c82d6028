// Field-by-field reading of sequential-file records.
#include "core/RecordReader.h"

#include "core/Convert.h"
#include "core/GameError.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

void RecordReader::SkipBlanks() {
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
}

// Reads ahead from m_pos without moving it, so trailing blanks and line ends after the last field
// count as the end; Field skips the same characters before raising Input past end of file.
bool RecordReader::AtEnd() const {
    for (size_t i = m_pos; i < m_text.size(); ++i) {
        if (!IsBlank(m_text[i]) && !IsLineEnd(m_text[i])) return false;
    }
    return true;
}

std::string RecordReader::Field() {
    // A new field starts after blank lines.
    while (m_pos < m_text.size() && (IsBlank(m_text[m_pos]) || IsLineEnd(m_text[m_pos]))) ++m_pos;
    if (m_pos >= m_text.size()) throw GameError(ErrorNumber::kInputPastEndOfFile, "Input past end of file");

    std::string field;
    m_lastFieldCut = false;
    if (m_text[m_pos] == '"') {
        // A quoted field runs to the next quote, with no escaping; without a closing quote it
        // takes the rest of the text. Example: "ab"c,d gives ab, drops c and sets m_lastFieldCut,
        // and the next field is d.
        const size_t close = m_text.find('"', m_pos + 1);
        const size_t end = close == std::string::npos ? m_text.size() : close;
        field = m_text.substr(m_pos + 1, end - m_pos - 1);
        m_pos = close == std::string::npos ? end : close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !IsLineEnd(m_text[m_pos])) {
            if (!IsBlank(m_text[m_pos])) m_lastFieldCut = true;
            ++m_pos;
        }
    } else {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !IsLineEnd(m_text[m_pos])) ++m_pos;
        // Leading blanks were passed above and trailing ones are trimmed next, so "  12  ," gives
        // "12", while ",," yields an empty field.
        field = m_text.substr(start, m_pos - start);
        while (!field.empty() && IsBlank(field.back())) field.pop_back();
    }
    // Consume one separator: a comma (and a line end right after it) or a line end.
    if (m_pos < m_text.size() && m_text[m_pos] == ',') {
        ++m_pos;
        // Blanks after the comma are passed, so a line end that follows them is consumed with the
        // comma as one separator.
        SkipBlanks();
    }
    if (m_pos < m_text.size() && m_text[m_pos] == '\r') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
    return field;
}

// Each conversion reads only up to a NUL in the field, raising Type mismatch for text that is no
// number and Overflow for a number out of range.
int16_t RecordReader::Int16() { return CInt(std::string_view(Field())); }
float RecordReader::Single() { return CSng(std::string_view(Field())); }
bool RecordReader::Boolean() { return CBool(Field()); }
