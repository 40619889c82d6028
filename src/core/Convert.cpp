// Number conventions shared by every part of the game.
#include "core/Convert.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/GameError.h"

namespace {

// Blanks are space, tab, CR and LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

template <typename T>
T CheckedRound(double x) {
    if (!std::isfinite(x)) RaiseOverflow();
    // Rounding comes before the range check. So for a byte, 255.4 passes as 255, 255.5 rounds to
    // 256 and overflows, and 254.5 rounds to 254.
    const double r = RoundHalfEven(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        RaiseOverflow();
    }
    return static_cast<T>(r);
}

// "&H1F" or "&O17" as an integer; nullopt when the text is not of that form.
std::optional<double> ParseRadixInteger(std::string_view digits, int radix) {
    // More than 16 digits is rejected, as is an empty digit string.
    if (digits.empty() || digits.size() > 16) return std::nullopt;
    double value = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : 99;
        if (d >= radix) return std::nullopt;
        value = value * radix + d;
    }
    return value;
}

}  // namespace

double RoundHalfEven(double x) { return std::nearbyint(x); }

int16_t round16(double x) { return CheckedRound<int16_t>(x); }
int32_t round32(double x) { return CheckedRound<int32_t>(x); }
double Int(double x) { return std::floor(x); }

std::string_view UpToNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

std::optional<double> ParseNumber(std::string_view text) {
    // Text after an embedded NUL is ignored, and surrounding blanks are trimmed before parsing.
    text = UpToNul(text);
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.size() > 2 && text[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
        if (kind == 'H') return ParseRadixInteger(text.substr(2), 16);
        if (kind == 'O') return ParseRadixInteger(text.substr(2), 8);
        // A '&' prefix other than H or O is not a number.
        return std::nullopt;
    }
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            plain += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !point) {
            plain += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or point without any digit, such as "-" or ".", is not a number.
    if (digits == 0) return std::nullopt;
    // D or d is accepted as an exponent letter, like E or e. An exponent letter with no digits
    // after it makes the whole text invalid.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        size_t expDigits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            plain += text[i];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    // Any trailing character makes the whole text invalid, unlike Val.
    if (i != text.size()) return std::nullopt;
    const double value = std::strtod(plain.c_str(), nullptr);
    // Results too large for a double are rejected instead of becoming infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double Val(std::string_view text) {
    std::string plain;
    bool point = false;
    bool sign = false;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    // Hex and octal read as many valid digits as follow, so "&HFFz" gives 255. No valid digit, or
    // more than 16, gives 0.
    if (i + 1 < text.size() && text[i] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
        if (radix == 0) return 0;
        std::string_view rest = text.substr(i + 2);
        size_t n = 0;
        while (n < rest.size() && ParseRadixInteger(rest.substr(n, 1), radix)) ++n;
        return ParseRadixInteger(rest.substr(0, n), radix).value_or(0);
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Blanks between digits are skipped, so " 12 34abc" reads as 1234. Reading stops at the
        // first other character.
        if (IsBlank(c)) continue;
        // A sign counts only before any digit or point.
        if ((c == '+' || c == '-') && !sign && plain.empty()) {
            plain += c;
            sign = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            plain += c;
        } else if (c == '.' && !point) {
            plain += c;
            point = true;
        } else {
            break;
        }
    }
    // An exponent is taken only after at least one digit, and only when digits follow it;
    // otherwise it is ignored and not treated as an error.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && plain.find_first_of("0123456789") != std::string::npos) {
        std::string exponent = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const size_t start = exponent.size();
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
        if (exponent.size() > start) plain += exponent;
    }
    const double value = std::strtod(plain.c_str(), nullptr);
    // Text with no number, and results that overflow, give 0.
    return std::isfinite(value) ? value : 0;
}

int16_t CInt(double x) { return CheckedRound<int16_t>(x); }
int32_t CLng(double x) { return CheckedRound<int32_t>(x); }
uint8_t CByte(double x) { return CheckedRound<uint8_t>(x); }

float CSng(double x) {
    // Values beyond float's range overflow. Values within range are only narrowed to float
    // precision.
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) RaiseOverflow();
    return static_cast<float>(x);
}

namespace {
double NumberOrMismatch(std::string_view text) {
    const auto value = ParseNumber(text);
    // Text that ParseNumber rejects raises a type mismatch, not an overflow; overflow comes only
    // from the range checks.
    if (!value) RaiseTypeMismatch();
    return *value;
}
}  // namespace

int16_t CInt(std::string_view text) { return CInt(NumberOrMismatch(text)); }
int32_t CLng(std::string_view text) { return CLng(NumberOrMismatch(text)); }
uint8_t CByte(std::string_view text) { return CByte(NumberOrMismatch(text)); }
float CSng(std::string_view text) { return CSng(NumberOrMismatch(text)); }
double CDbl(std::string_view text) { return NumberOrMismatch(text); }

bool CBool(std::string_view text) {
    std::string lowered;
    for (char c : UpToNul(text)) {
        // Blanks are removed everywhere before the case-free comparison, so " TRUE " reads as
        // true.
        if (!IsBlank(c)) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    // Any other text must be a number, and any non-zero number is true.
    return NumberOrMismatch(text) != 0;
}

std::string FormatNumber(double x, int significantDigits) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    // Whole numbers below 1e15 in size print without a fraction or exponent. Comparing against 0
    // turns negative zero into "0".
    if (x == std::floor(x) && std::fabs(x) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", x == 0 ? 0.0 : x);
        return buf;
    }
    char buf[64];
    // %G picks fixed or exponent form from the significant digits. For example, 1.5e-7 prints
    // "1.5E-07", which the steps below shorten to "1.5E-7".
    std::snprintf(buf, sizeof buf, "%.*G", significantDigits, x);
    std::string text = buf;
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : text.substr(e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (!exponent.empty()) {
        // "E+05" is printed "E+5"
        std::string digits = exponent.substr(2);
        while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
        exponent = exponent.substr(0, 2) + digits;
    }
    return mantissa + exponent;
}

// Singles are formatted with 7 significant digits.
std::string FormatSingle(float x) { return FormatNumber(static_cast<double>(x), 7); }

std::string FormatBool(bool b) { return b ? "True" : "False"; }
