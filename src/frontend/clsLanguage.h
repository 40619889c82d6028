// The general text table of the chosen language, filled by the language file's "main" and read by
// index everywhere in the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextLimits.h"
#include "platform/ScriptBinding.h"

class clsLogWrite;

class clsLanguage : public ScriptObject {
public:
    /// Length of a language code; shorter codes are padded with blanks.
    static constexpr size_t kCodeLength = 3;

    clsLanguage(std::filesystem::path programFolder, const clsLogWrite& log);

    /// The code is the first three characters of the value, padded with blanks.
    void SetLanguage(const std::string& value);
    std::string Language() const { return m_code; }

    /// The index the next text will get (the number of texts + 1).
    int16_t TOS() const { return m_next; }

    /// Runs "main" of skripta/lang/main_<code>.lng against this table. A missing or faulty file
    /// leaves the table partly or wholly empty (the fault is noted in script.htm).
    void InitByLanguage();

    /// Text number index; an index outside 1 .. TOS - 1 raises Subscript out of range.
    std::string GetText(int16_t index) const;

    /// Appends the next text. A text longer than kMaxScriptTextBytes, or one that would take the
    /// table past kMaxScriptTableBytes, raises "Out of string space" and is not kept.
    void SetText(const std::string& text);

    const ScriptClass& GetScriptClass() const override;

private:
    std::filesystem::path m_programFolder;
    const clsLogWrite& m_log;
    std::string m_code = std::string(kCodeLength, ' ');
    std::vector<std::string> m_texts;
    ScriptTextBudget m_budget;
    int16_t m_next = 1;
};

/// Text number index of a table, or "" when there is no table or it lacks that text: a missing
/// caption or HUD text must not stop the game.
std::string TextOrEmpty(const clsLanguage* table, int16_t index);

/// A language code as the game keeps it: the first three characters, padded with blanks.
std::string LanguageCode(std::string_view value);
