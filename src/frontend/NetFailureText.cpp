// Wording the network's failures from net_<lang>.lng.
#include "frontend/NetFailureText.h"

#include "frontend/FormTexts.h"
#include "startup/Program.h"

namespace {
// Texts of net_<lang>.lng.
constexpr int16_t kTextCannotPrepare = 12;
// The first failure's text; one follows for each kind, in the order of FailureKind.
constexpr int16_t kTextFirstFailure = 23;
constexpr int16_t kTextGameEnded = 39;
constexpr const char* kCannotPrepareEnd = " .";
constexpr const char* kSentenceEnd = ".";

// The network window's texts in the game's language, for the places that have none loaded.
FormTexts NetTexts(const Program& program) {
    FormTexts texts;
    LoadFormTexts(texts, program.AppPath, "net", program.Lang, program.LogWriter);
    return texts;
}
}  // namespace

std::string NetFailureText(const FormTexts& netTexts, const net::Failure& failure) {
    if (!failure.Failed()) return {};
    const auto index = static_cast<size_t>(kTextFirstFailure + static_cast<int16_t>(failure.Kind) - 1);
    const std::string& pattern = netTexts.Text(index);
    return pattern.empty() ? failure.LogText() : net::FillDetails(pattern, failure.Details);
}

std::string CannotPrepareText(const FormTexts& netTexts, const net::Failure& failure) {
    return netTexts.Text(kTextCannotPrepare) + NetFailureText(netTexts, failure) + kCannotPrepareEnd;
}

std::string GameEndedText(const FormTexts& netTexts, const net::Failure& failure) {
    return netTexts.Text(kTextGameEnded) + NetFailureText(netTexts, failure) + kSentenceEnd;
}

std::string CannotPrepareText(const Program& program, const net::Failure& failure) {
    return CannotPrepareText(NetTexts(program), failure);
}

std::string GameEndedText(const Program& program, const net::Failure& failure) {
    return GameEndedText(NetTexts(program), failure);
}
