// The game's number conventions: rounding halves to even, floor, and the checked conversions
// between text and numbers that raise "Overflow" or "Type mismatch" where the game relies on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// x rounded to the nearest integer, halves to the even neighbour (no range check).
double RoundHalfEven(double x);

/// x rounded halves-to-even as a 16-bit integer; raises Overflow outside its range.
int16_t round16(double x);
/// x rounded halves-to-even as a 32-bit integer; raises Overflow outside its range.
int32_t round32(double x);
/// The largest integer not above x.
double Int(double x);

/// The text up to its first NUL character (how the game reads a fixed buffer).
std::string_view UpToNul(std::string_view text);

/// Parses a whole text as a number: blanks around it, a sign, digits with one decimal separator
/// ('.' or ',') and an exponent, or "&H"/"&O" integers. Nothing else may stand in it.
std::optional<double> ParseNumber(std::string_view text);

/// The leading number of a text, 0 when it starts with none (blanks inside the digits are skipped).
double Val(std::string_view text);

/// Checked conversions of a number; non-finite values and values out of range raise Overflow.
int16_t CInt(double x);
int32_t CLng(double x);
uint8_t CByte(double x);
float CSng(double x);

/// Checked conversions of a text (stops at the first NUL); text that is no number raises Type mismatch.
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);
uint8_t CByte(std::string_view text);
float CSng(std::string_view text);
double CDbl(std::string_view text);
/// "True"/"False" in any case, or a number (0 is false); anything else raises Type mismatch.
bool CBool(std::string_view text);

/// A number as the game prints it: integers without a point, otherwise up to the given number
/// of significant digits without trailing zeros ("1.5", "0.25", "1E+20").
std::string FormatNumber(double x, int significantDigits = 15);
/// A single as the game prints it (7 significant digits).
std::string FormatSingle(float x);
/// "True" or "False".
std::string FormatBool(bool b);
