// The short text list of a translated form, filled by the form's own language file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TextLimits.h"
#include "platform/ScriptBinding.h"

class clsLogWrite;

/// The entries a form puts into its captions and labels, numbered from 1. A list made with a size
/// keeps that size (an index outside it is an error of the script); one made without grows to what
/// it receives.
class FormTexts : public ScriptObject {
public:
    explicit FormTexts(size_t fixedSize = 0);

    /// Sets entry index. A text longer than kMaxScriptTextBytes, or one that would take the list
    /// past kMaxScriptTableBytes, raises "Out of string space" and is not kept.
    void SetText(int16_t index, const std::string& text);
    /// Entry index, or "" when it was never set.
    const std::string& Text(size_t index) const;
    size_t Count() const { return m_texts.size(); }

    const ScriptClass& GetScriptClass() const override;

private:
    bool m_fixed;
    std::vector<std::string> m_texts;
    ScriptTextBudget m_budget;
};

/// Fills a form's list from skripta/lang/<form>_<lang>.lng: the list is added as "OBJ" and the
/// file's "main" run. Errors are trapped (and noted in script.htm): the list keeps what was set.
void LoadFormTexts(FormTexts& texts, const std::filesystem::path& programFolder, const std::string& form,
                   const std::string& lang, const clsLogWrite& log);
