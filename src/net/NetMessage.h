// The game's network messages on the wire, without any socket: the types, building a payload,
// taking it apart (GetNr) and the checked conversions of its fields.
//
// One packet is one message:
//   bytes 0..3  the type, a 32-bit integer, little-endian, -99 .. -1
//   bytes 4..   the payload as UTF-8 text (not for -57 and -56): fields, each ending in ";"
//               ("3;-1;"), or for -30 and -66 one line without fields
// A payload is at most 512 bytes. Anything else is dropped by the receiver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

/// Message types (always negative).
enum MessageType : int32_t {
    kWalkStart = -99,
    kWalkStop = -98,
    kJumpStart = -97,
    kGameOver = -66,
    kSwapInit = -59,
    kClientSelf = -58,
    kClientHelp = -57,
    kServerOk = -56,
    kServerPlayer = -55,
    kObjectChange = -40,
    kHurt = -39,
    kState = -38,
    kWeapon = -37,
    kAngle = -36,
    kTurn = -35,
    kPositionY = -32,
    kPositionX = -31,
    kChat = -30,
    kFire = -1,
};

inline constexpr int32_t kLowestType = -99;
inline constexpr int32_t kHighestType = -1;
inline constexpr size_t kMaxPayload = 512;
inline constexpr size_t kTypeBytes = 4;
/// The fixed payload of -66.
inline constexpr const char* kGameOverText = "Konec hry!";
/// Names and skins longer than this are not taken from the network.
inline constexpr size_t kMaxNameBytes = 64;

/// Why a message was dropped; each kind is logged once.
enum class Fault {
    kNone,
    kTooShort,
    kUnknownType,
    kTooLong,
    kMissingField,
    kBadNumber,
    kBadText,
    kOutOfRange,
    kNotApplied,
    kFlood,
};

/// The words net.htm uses for a kind of fault.
const char* FaultText(Fault fault);

/// Whether messages of this type carry a payload (all but -57 and -56).
bool HasPayload(int32_t type);
/// Whether this type travels with the periodic positions (unreliable) rather than reliably.
bool IsPosition(int32_t type);

/// The packet of a message.
std::string Encode(int32_t type, std::string_view payload = {});

struct Message {
    int32_t Type = 0;
    std::string Payload;
};

/// The message in a packet, or the fault that drops it.
std::optional<Message> Decode(std::string_view packet, Fault& fault);

/// The field tokenizer: answers the text before the first ";" of s and leaves s the text after it.
/// When no ";" remains, s holds no further field: the answer is empty and s is emptied.
std::string GetNr(std::string& s);

/// Builds a payload field by field, each followed by ";".
class PayloadBuilder {
public:
    PayloadBuilder& Whole(int64_t value);
    /// A double as decimal text that reads back to the same value.
    PayloadBuilder& Real(double value);
    /// A text field; it must not contain ";" (names and skins never do).
    PayloadBuilder& Text(std::string_view value);
    const std::string& Str() const { return m_text; }

private:
    std::string m_text;
};

/// Takes a payload apart front to back with the checked conversions; the first fault sticks and
/// every later read answers 0 or "".
class FieldReader {
public:
    explicit FieldReader(std::string payload) : m_rest(std::move(payload)) {}

    uint8_t Byte();
    int16_t Int16();
    int32_t Int32();
    /// A finite double.
    double Real();
    /// A name or skin: at most kMaxNameBytes, valid UTF-8 without control characters.
    std::string Name();

    /// Whether another field follows: fields added at the end of a message are read only when the
    /// sender wrote them, so a machine that does not write them is still understood.
    bool HasField() const { return Ok() && m_rest.find(';') != std::string::npos; }
    bool Ok() const { return m_fault == Fault::kNone; }
    Fault GetFault() const { return m_fault; }

private:
    std::optional<std::string> Field();
    template <typename T, typename Convert>
    T Number(Convert convert);

    std::string m_rest;
    Fault m_fault = Fault::kNone;
};

/// A skin name that names a file of the skin folder and nothing outside it.
bool IsPlainSkinName(std::string_view skin);

}  // namespace net
