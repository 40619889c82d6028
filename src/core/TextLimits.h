// Bounds on the texts scripts hand over to the game. Inside a script the heap cap holds them, but
// a text the game keeps (a language table entry, a form caption, an object's value) lives outside
// that heap and would otherwise let one careless file take all the memory there is.
#pragma once

#include <cstddef>
#include <string>

/// The longest text the game keeps from a script: far beyond any caption, message or name.
inline constexpr std::size_t kMaxScriptTextBytes = std::size_t{4} << 10;
/// The most all the texts of one table (a language's, or a form's list) may hold together.
inline constexpr std::size_t kMaxScriptTableBytes = std::size_t{1} << 20;

/// Raises "Out of string space" when the text is longer than kMaxScriptTextBytes.
void CheckScriptText(const std::string& text);

/// The running size of a table of script texts.
class ScriptTextBudget {
public:
    /// Accounts for one entry changing from oldBytes to newBytes; raises "Out of string space"
    /// (leaving the count as it was) when the table would pass kMaxScriptTableBytes.
    void Replace(std::size_t oldBytes, std::size_t newBytes);

private:
    std::size_t m_used = 0;
};
