// The general text table.
#include "frontend/clsLanguage.h"

#include <limits>

#include "core/GameError.h"
#include "frontend/LanguageScript.h"

std::string LanguageCode(std::string_view value) {
    // A shorter value is taken whole and padded with blanks, so "cz" becomes "cz " and "english"
    // becomes "eng".
    std::string code(value.substr(0, clsLanguage::kCodeLength));
    code.resize(clsLanguage::kCodeLength, ' ');
    return code;
}

std::string TextOrEmpty(const clsLanguage* table, int16_t index) {
    // Uses the same bounds as GetText, so this never raises; a null table gives "".
    return table && index >= 1 && index < table->TOS() ? table->GetText(index) : std::string();
}

clsLanguage::clsLanguage(std::filesystem::path programFolder, const clsLogWrite& log)
    : m_programFolder(std::move(programFolder)), m_log(log) {}

void clsLanguage::SetLanguage(const std::string& value) { m_code = LanguageCode(value); }

void clsLanguage::InitByLanguage() {
    // The code is added before the table object, as the table has always been filled.
    RunLanguageFile(LanguageFilePath(m_programFolder, "main", m_code), *this, "LanguageObject", true, m_log);
}

std::string clsLanguage::GetText(int16_t index) const {
    // Texts are stored from zero, so index 1 reads m_texts[0].
    if (index < 1 || index >= m_next) RaiseSubscript();
    return m_texts[static_cast<size_t>(index - 1)];
}

void clsLanguage::SetText(const std::string& text) {
    // The checks run before push_back and the increment, so a raise keeps m_texts and m_next in
    // step. The table holds at most 32766 texts.
    if (m_next == std::numeric_limits<int16_t>::max()) RaiseOverflow();
    CheckScriptText(text);
    m_budget.Replace(0, text.size());
    m_texts.push_back(text);
    ++m_next;
}

const ScriptClass& clsLanguage::GetScriptClass() const {
    // Built once on the first call and shared by every table.
    static const ScriptClass cls = ScriptClass("clsLanguage")
                                       .Method("SetText", &clsLanguage::SetText)
                                       .Method("GetText", &clsLanguage::GetText)
                                       .Method("TOS", &clsLanguage::TOS);
    return cls;
}
