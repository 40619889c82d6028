// Checks of script texts against their bounds.
#include "core/TextLimits.h"

#include "core/GameError.h"

namespace {

[[noreturn]] void RaiseOutOfStringSpace(const std::string& detail) {
    throw GameError(ErrorNumber::kOutOfStringSpace, "Out of string space: " + detail);
}

}  // namespace

void CheckScriptText(const std::string& text) {
    // The bound is in bytes, so multi-byte UTF-8 characters count per byte; a text of exactly
    // kMaxScriptTextBytes passes.
    if (text.size() > kMaxScriptTextBytes) {
        RaiseOutOfStringSpace("a text of " + std::to_string(text.size()) + " bytes, more than the " +
                              std::to_string(kMaxScriptTextBytes) + " one text may have");
    }
}

void ScriptTextBudget::Replace(std::size_t oldBytes, std::size_t newBytes) {
    // oldBytes must be the size this entry was last counted with; the sum goes to a local first,
    // so a raise leaves m_used unchanged. Example: 1000 used, 10 replaced by 50, gives 1040.
    const std::size_t used = m_used - oldBytes + newBytes;
    if (used > kMaxScriptTableBytes) {
        RaiseOutOfStringSpace("the texts would take " + std::to_string(used) + " bytes, more than the " +
                              std::to_string(kMaxScriptTableBytes) + " one table may hold");
    }
    m_used = used;
}
