// A one-line text box: the focus brings a caret and the system's text input; Backspace, Delete,
// the arrows, Home and End edit as usual; Enter and the loss of focus have hooks; it can take
// digits only and be limited in length.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "controls/Control.h"

namespace controls {

class TextBox : public Control {
public:
    controls::Font Font;
    Colour ForeColor{kOpaque, kOpaque, kOpaque};
    Colour BackColor{16, 18, 26};
    /// At most this many characters (0: no limit); typing past it is ignored.
    size_t MaxLength = 0;
    /// Only the digits 0-9 are taken from typing.
    bool NumbersOnly = false;

    /// The text changed by the user.
    std::function<void()> Change;
    /// Enter was pressed in the box.
    std::function<void()> Enter;
    /// The box lost the focus.
    std::function<void()> LostFocus;

    const std::string& Text() const { return m_text; }
    /// Sets the text (cut to MaxLength) with the caret at its end; no Change is reported.
    void SetText(const std::string& text);
    /// The caret as a byte offset into Text().
    size_t Caret() const { return m_caret; }

    bool CanFocus() const override { return true; }
    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;
    void FocusChanged(bool focused, Backend& backend) override;

private:
    void Insert(const std::string& typed);
    void Changed();
    size_t CaretAt(int32_t x, Backend& backend) const;

    std::string m_text;
    size_t m_caret = 0;
    // How far the text is scrolled left so that the caret stays in view.
    int32_t m_scroll = 0;
};

}  // namespace controls
