// Editing and drawing of the text box.
#include "controls/TextBox.h"

#include <algorithm>
#include <cstdlib>

#include "controls/TextLayout.h"
#include "platform/Keys.h"

namespace controls {

namespace {
using Kind = platform::InputEvent::Type;

// Room between the frame and the text.
constexpr int32_t kPadding = 3;
constexpr int32_t kCaretWidth = 1;

// A text limited to its first count characters.
std::string FirstCharacters(const std::string& text, size_t count) {
    // Counts characters, not bytes, by stepping over whole UTF-8 sequences, so a limit never cuts
    // a character in half.
    size_t end = 0;
    for (size_t i = 0; i < count && end < text.size(); ++i) end = NextCharacter(text, end);
    return text.substr(0, end);
}
}  // namespace

void TextBox::SetText(const std::string& text) {
    // The caret lands at the byte end of the text, and Change is not called.
    m_text = MaxLength > 0 ? FirstCharacters(text, MaxLength) : text;
    m_caret = m_text.size();
}

void TextBox::Changed() {
    if (Change) Change();
}

void TextBox::Insert(const std::string& typed) {
    std::string accepted;
    for (size_t i = 0; i < typed.size();) {
        const size_t next = NextCharacter(typed, i);
        const std::string character = typed.substr(i, next - i);
        i = next;
        // With NumbersOnly, only single-byte ASCII digits pass; every multi-byte character and
        // every other character is dropped, not just the input as a whole.
        if (NumbersOnly && (character.size() != 1 || character[0] < '0' || character[0] > '9')) continue;
        accepted += character;
    }
    if (MaxLength > 0) {
        const size_t have = CharacterCount(m_text);
        // Only the room still left is taken, in characters. With MaxLength 5, text "abc" and
        // "1234" typed, two characters remain, so "12" is inserted.
        accepted = have >= MaxLength ? std::string() : FirstCharacters(accepted, MaxLength - have);
    }
    // Nothing accepted means no edit and no Change.
    if (accepted.empty()) return;
    m_text.insert(m_caret, accepted);
    // The caret moves by bytes, since it is a byte offset into the text.
    m_caret += accepted.size();
    Changed();
}

size_t TextBox::CaretAt(int32_t x, Backend& backend) const {
    // The caret goes to the gap between characters nearest to the click.
    const int32_t target = x - Left - kPadding + m_scroll;
    size_t best = 0;
    int32_t bestDistance = std::abs(target);
    // Each prefix ending at a character boundary is measured. A tie keeps the earlier gap. Empty
    // text never enters the loop and leaves the caret at 0.
    for (size_t at = NextCharacter(m_text, 0); at > 0; at = NextCharacter(m_text, at)) {
        const int32_t distance = std::abs(backend.TextWidth(m_text.substr(0, at), Font) - target);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
        if (at >= m_text.size()) break;
    }
    return best;
}

bool TextBox::HandleEvent(const platform::InputEvent& event, Backend& backend) {
    if (!Enabled) return false;
    switch (event.Kind) {
        case Kind::MouseButtonDown:
            // Any mouse button inside the box places the caret.
            if (!Contains(event.X, event.Y)) return false;
            m_caret = CaretAt(event.X, backend);
            return true;
        case Kind::MouseButtonUp: return true;
        case Kind::TextInput:
            // Typing and keys reach the box only while it has the focus, so other controls can
            // take them otherwise.
            if (!HasFocus()) return false;
            Insert(event.Text);
            return true;
        case Kind::KeyDown: {
            if (!HasFocus()) return false;
            switch (event.Scancode) {
                case platform::Scancode::kBackspace:
                    if (m_caret > 0) {
                        // Backspace removes the whole UTF-8 character before the caret, not just
                        // its last byte.
                        const size_t from = PreviousCharacter(m_text, m_caret);
                        m_text.erase(from, m_caret - from);
                        m_caret = from;
                        Changed();
                    }
                    return true;
                case platform::Scancode::kDelete:
                    if (m_caret < m_text.size()) {
                        m_text.erase(m_caret, NextCharacter(m_text, m_caret) - m_caret);
                        Changed();
                    }
                    return true;
                case platform::Scancode::kLeft: m_caret = PreviousCharacter(m_text, m_caret); return true;
                case platform::Scancode::kRight: m_caret = NextCharacter(m_text, m_caret); return true;
                case platform::Scancode::kHome: m_caret = 0; return true;
                case platform::Scancode::kEnd: m_caret = m_text.size(); return true;
                case platform::Scancode::kReturn:
                case platform::Scancode::kKeypadEnter:
                    if (Enter) Enter();
                    return true;
                // Keys the box does not use are returned unhandled.
                default: return false;
            }
        }
        default: return false;
    }
}

void TextBox::FocusChanged(bool focused, Backend& backend) {
    // The system's text input runs only while the box has the focus; LostFocus fires only on
    // losing it.
    backend.SetTextInput(focused);
    if (!focused && LostFocus) LostFocus();
}

void TextBox::Draw(DrawContext& context) {
    Backend& out = context.Out;
    const Box onScreen = context.OnScreen(Bounds());
    const uint8_t alpha = DrawField(context, *this, BackColor);

    // Keep the caret inside the visible part of the box.
    const int32_t inner = std::max(0, Width - 2 * kPadding);
    const int32_t caretX = out.TextWidth(m_text.substr(0, m_caret), Font);
    // The scroll moves just enough to keep the caret's pixel inside the inner width. With an inner
    // width of 100, the caret at 130 and scroll 0, the scroll becomes 130 - 100 + 1 = 31, putting
    // the caret at pixel 99.
    if (caretX - m_scroll > inner - kCaretWidth) m_scroll = caretX - inner + kCaretWidth;
    if (caretX < m_scroll) m_scroll = caretX;
    // A scroll below zero would open a gap before the text's start.
    m_scroll = std::max(0, m_scroll);

    const int32_t lineHeight = out.LineHeight(Font);
    const int32_t textY = onScreen.Top + (Height - lineHeight) / 2;
    // The clip keeps scrolled text and the caret inside the padding and one pixel within the frame
    // at top and bottom.
    out.PushClip({onScreen.Left + kPadding, onScreen.Top + 1, inner, Height - 2});
    out.DrawText(onScreen.Left + kPadding - m_scroll, textY, m_text, Font, ForeColor, alpha);
    if (HasFocus()) {
        // The caret is drawn only while focused, at the scrolled caret position.
        out.FillBox({onScreen.Left + kPadding + caretX - m_scroll, textY, kCaretWidth, lineHeight}, ForeColor, alpha);
    }
    out.PopClip();
}

}  // namespace controls
