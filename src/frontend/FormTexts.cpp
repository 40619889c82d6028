// Form text lists and the loading of a form's language file.
#include "frontend/FormTexts.h"

#include "core/GameError.h"
#include "frontend/LanguageScript.h"

namespace {
// This is a static empty string, so Text can return a reference for entries that were never set.
const std::string kNoText;
}

// A size of 0 makes a growable list that starts empty.
FormTexts::FormTexts(size_t fixedSize) : m_fixed(fixedSize > 0), m_texts(fixedSize) {}

void FormTexts::SetText(int16_t index, const std::string& text) {
    // Indices start at 1. Going past the end fails only on a fixed list, while a growable one
    // grows: SetText(5) on two entries leaves entries 3 and 4 empty.
    if (index < 1) RaiseSubscript();
    const auto slot = static_cast<size_t>(index);
    if (slot > m_texts.size() && m_fixed) RaiseSubscript();
    CheckScriptText(text);
    // The budget swaps the old length (0 for a new slot) for the new one before anything is
    // stored.
    m_budget.Replace(slot <= m_texts.size() ? m_texts[slot - 1].size() : 0, text.size());
    if (slot > m_texts.size()) m_texts.resize(slot);
    m_texts[slot - 1] = text;
}

const std::string& FormTexts::Text(size_t index) const {
    return index >= 1 && index <= m_texts.size() ? m_texts[index - 1] : kNoText;
}

const ScriptClass& FormTexts::GetScriptClass() const {
    static const ScriptClass cls = ScriptClass("FormTexts").Method("SetText", &FormTexts::SetText);
    return cls;
}

void LoadFormTexts(FormTexts& texts, const std::filesystem::path& programFolder, const std::string& form,
                   const std::string& lang, const clsLogWrite& log) {
    RunLanguageFile(LanguageFilePath(programFolder, form, lang), texts, "OBJ", false, log);
}
