// Building, splitting and checking the game's network messages.
#include "net/NetMessage.h"

#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"

namespace net {

// The Czech texts go into the log. A value outside the listed ones gets the empty text.
const char* FaultText(Fault fault) {
    switch (fault) {
        case Fault::kNone: return "bez chyby";
        case Fault::kTooShort: return "zpráva kratší než její typ";
        case Fault::kUnknownType: return "neznámý typ zprávy";
        case Fault::kTooLong: return "zpráva delší než 512 bajtů";
        case Fault::kMissingField: return "chybí pole zprávy";
        case Fault::kBadNumber: return "pole zprávy není číslo v rozsahu";
        case Fault::kBadText: return "neplatný text ve zprávě";
        case Fault::kOutOfRange: return "index mimo rozsah";
        case Fault::kNotApplied: return "zprávu nelze provést";
        case Fault::kFlood: return "příliš mnoho čekajících zpráv";
    }
    return "";
}

// Encode drops any payload given for these two types, so they travel as their type bytes alone.
bool HasPayload(int32_t type) { return type != kClientHelp && type != kServerOk; }

bool IsPosition(int32_t type) { return type == kPositionX || type == kPositionY; }

std::string Encode(int32_t type, std::string_view payload) {
    const auto bits = static_cast<uint32_t>(type);
    std::string packet(kTypeBytes, '\0');
    // Byte i holds bits 8i to 8i+7, lowest byte first. A negative type goes out as its
    // two's-complement bits, and Decode puts them back the same way.
    for (size_t i = 0; i < kTypeBytes; ++i) packet[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    if (HasPayload(type)) packet.append(payload);
    return packet;
}

// The checks run in this order: length, type range, payload size. fault becomes kNone only on
// success, and an empty payload is accepted.
std::optional<Message> Decode(std::string_view packet, Fault& fault) {
    if (packet.size() < kTypeBytes) {
        fault = Fault::kTooShort;
        return std::nullopt;
    }
    uint32_t bits = 0;
    for (size_t i = 0; i < kTypeBytes; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(packet[i])) << (8 * i);
    const auto type = static_cast<int32_t>(bits);
    if (type < kLowestType || type > kHighestType) {
        fault = Fault::kUnknownType;
        return std::nullopt;
    }
    // The first check ensures size is at least kTypeBytes, so this subtraction cannot wrap.
    if (packet.size() - kTypeBytes > kMaxPayload) {
        fault = Fault::kTooLong;
        return std::nullopt;
    }
    fault = Fault::kNone;
    return Message{type, std::string(packet.substr(kTypeBytes))};
}

// For "12;abc;" the result is "12" and s becomes "abc;". Text after the last ';' is discarded and
// answers empty.
std::string GetNr(std::string& s) {
    const auto p = s.find(';');
    if (p == std::string::npos) {
        s.clear();
        return {};
    }
    std::string field = s.substr(0, p);
    s.erase(0, p + 1);
    return field;
}

PayloadBuilder& PayloadBuilder::Whole(int64_t value) {
    m_text += std::to_string(value) + ";";
    return *this;
}

// With 17 significant digits a double reads back as exactly the same value.
PayloadBuilder& PayloadBuilder::Real(double value) {
    constexpr int kRoundTripDigits = 17;
    m_text += FormatNumber(value, kRoundTripDigits) + ";";
    return *this;
}

// The text goes in unchanged, so a ';' inside it splits it into two fields when read.
PayloadBuilder& PayloadBuilder::Text(std::string_view value) {
    m_text.append(value);
    m_text += ";";
    return *this;
}

// Once a fault is set, every later read returns nothing. A single GetFault after several reads
// therefore covers them all.
std::optional<std::string> FieldReader::Field() {
    if (m_fault != Fault::kNone) return std::nullopt;
    if (m_rest.find(';') == std::string::npos) {
        m_fault = Fault::kMissingField;
        return std::nullopt;
    }
    return GetNr(m_rest);
}

// A missing field or a conversion that throws GameError yields T{}. The throw also sets
// kBadNumber.
template <typename T, typename Convert>
T FieldReader::Number(Convert convert) {
    const auto field = Field();
    if (!field) return T{};
    try {
        return convert(std::string_view(*field));
    } catch (const GameError&) {
        m_fault = Fault::kBadNumber;
        return T{};
    }
}

uint8_t FieldReader::Byte() {
    return Number<uint8_t>([](std::string_view t) { return CByte(t); });
}

int16_t FieldReader::Int16() {
    return Number<int16_t>([](std::string_view t) { return CInt(t); });
}

int32_t FieldReader::Int32() {
    return Number<int32_t>([](std::string_view t) { return CLng(t); });
}

// Infinities and NaN are refused by raising an overflow, which Number turns into kBadNumber.
double FieldReader::Real() {
    return Number<double>([](std::string_view t) {
        const double value = CDbl(t);
        if (!std::isfinite(value)) RaiseOverflow();
        return value;
    });
}

std::string FieldReader::Name() {
    auto field = Field();
    if (!field) return {};
    bool control = false;
    // Bytes below 0x20 and DEL count as control characters.
    for (char c : *field) control = control || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (field->size() > kMaxNameBytes || control || !text::IsValidUtf8(*field)) {
        m_fault = Fault::kBadText;
        return {};
    }
    return *field;
}

// An empty name is refused, as is one starting with '.' (such as "..") or one holding '/', '\\' or
// ':'.
bool IsPlainSkinName(std::string_view skin) {
    if (skin.empty() || skin.front() == '.') return false;
    return skin.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace net
