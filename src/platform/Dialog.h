// The system message box: a window of its own, or standard error when the game runs headless or
// no display can show one.
#pragma once

#include <string>

namespace platform {

/// Message box styles the game passes (the icon part of the style number).
namespace BoxStyle {
inline constexpr int kCritical = 16;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
}  // namespace BoxStyle

class Dialog {
public:
    explicit Dialog(bool headless) : m_headless(headless) {}

    /// Shows the text with a title and waits until it is closed.
    void MsgBox(const std::string& text, int style, const std::string& title) const;

private:
    bool m_headless;
};

}  // namespace platform
