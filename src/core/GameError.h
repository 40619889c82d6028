// The game's run-time error: a number and a description, raised where the game raised one
// and caught only where a procedure traps its errors.
#pragma once

#include <stdexcept>
#include <string>

/// A run-time error with the numbers the game's handlers log ("#6", "#53" ...).
class GameError : public std::runtime_error {
public:
    GameError(int number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}

    int Number() const { return m_number; }
    std::string Description() const { return what(); }

private:
    int m_number;
};

/// The error numbers the game's code raises itself.
namespace ErrorNumber {
inline constexpr int kInvalidProcedureCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kOutOfStringSpace = 14;
inline constexpr int kInternalError = 51;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kObjectVariableNotSet = 91;
inline constexpr int kInvalidUseOfNull = 94;
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kObjectRequired = 424;
inline constexpr int kNoSuchMember = 438;
inline constexpr int kArgumentNotOptional = 449;
inline constexpr int kWrongArgumentCount = 450;
}  // namespace ErrorNumber

/// Shorthands for the errors raised most often, with their usual descriptions.
[[noreturn]] inline void RaiseOverflow() { throw GameError(ErrorNumber::kOverflow, "Overflow"); }
[[noreturn]] inline void RaiseTypeMismatch() { throw GameError(ErrorNumber::kTypeMismatch, "Type mismatch"); }
[[noreturn]] inline void RaiseSubscript() {
    throw GameError(ErrorNumber::kSubscriptOutOfRange, "Subscript out of range");
}
[[noreturn]] inline void RaiseFileNotFound() { throw GameError(ErrorNumber::kFileNotFound, "File not found"); }
/// File not found, naming the file, where the player has to know which one is missing.
[[noreturn]] inline void RaiseFileNotFound(const std::string& file) {
    throw GameError(ErrorNumber::kFileNotFound, "File not found: " + file);
}
