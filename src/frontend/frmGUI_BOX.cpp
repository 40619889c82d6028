// The message box: its layout, its buttons, the drag at a lower alpha and the fade-out on closing.
#include "frontend/frmGUI_BOX.h"

#include <algorithm>

#include "controls/TextLayout.h"
#include "frontend/FormHost.h"
#include "platform/Keys.h"
#include "startup/Program.h"

namespace {

const char* const kPicturePath = "\\gfx\\gui\\guibox.bmp";
const char* const kClickSound = "\\sound\\gui\\click.wav";
const char* const kLanguageFile = "guibox";
// The entries of the language file.
constexpr size_t kTextNotice = 1;
constexpr size_t kTextFirst = 2;
constexpr size_t kTextSecond = 3;
// Captions for a language file that lacks them, so that the box can still be answered.
constexpr std::array<const char*, 3> kFallbackCaptions = {"OK", "Ano", "Ne"};

// The box's layout: its picture's size, the room around the text and the buttons.
constexpr int32_t kBoxWidth = 400;
constexpr int32_t kBoxHeight = 180;
constexpr int32_t kMargin = 20;
constexpr int32_t kButtonWidth = 110;
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kButtonGap = 20;
constexpr int32_t kShadowOffset = 2;
constexpr controls::Colour kTextColour{240, 236, 220};
constexpr controls::Colour kShadowColour{0, 0, 0};

}  // namespace

frmGUI_BOX::frmGUI_BOX(Program& program) : m_program(program) {
    Width = kBoxWidth;
    Height = kBoxHeight;
    lblShadow.ForeColor = kShadowColour;
    lblText.ForeColor = kTextColour;
    Controls.Add(lblShadow);
    Controls.Add(lblText);
    for (int32_t i = 0; i < static_cast<int32_t>(MenuItem.size()); ++i) {
        MenuItem[static_cast<size_t>(i)].SoundOnClick = kClickSound;
        MenuItem[static_cast<size_t>(i)].Click = [this, i] {
            Answer(i == 0 ? BoxAnswer::kNotice : i);
        };
        Controls.Add(MenuItem[static_cast<size_t>(i)]);
    }
}

void frmGUI_BOX::Form_Load() {
    if (m_loaded) return;
    m_loaded = true;
    LoadFormTexts(m_texts, m_program.AppPath, kLanguageFile, m_program.Lang, m_program.LogWriter);
    const size_t entries[] = {kTextNotice, kTextFirst, kTextSecond};
    for (size_t i = 0; i < MenuItem.size(); ++i) {
        const std::string& text = m_texts.Text(entries[i]);
        MenuItem[i].Caption = text.empty() ? kFallbackCaptions[i] : text;
    }
}

void frmGUI_BOX::Prepare(const std::string& caption, const std::string& text, uint8_t buttons,
                         const std::string& fontName, int16_t fontSize) {
    Caption = caption;
    lblText.Caption = text;
    lblShadow.Caption = text;
    lblText.Font = {fontName, fontSize, false};
    lblShadow.Font = lblText.Font;
    MenuItem[0].Visible = buttons == BoxButtons::kNotice;
    MenuItem[1].Visible = buttons == BoxButtons::kQuestion;
    MenuItem[2].Visible = buttons == BoxButtons::kQuestion;
}

void frmGUI_BOX::OnShow(FormHost& host) {
    // The text decides the height: the picture's own, or more for a long text.
    const int32_t textWidth = kBoxWidth - 2 * kMargin;
    const auto lines = controls::WrapLines(lblText.Caption, textWidth, lblText.Font, host.Backend());
    const int32_t textHeight = static_cast<int32_t>(lines.size()) * host.Backend().LineHeight(lblText.Font);
    Width = kBoxWidth;
    Height = std::max(kBoxHeight, kTitleBandHeight + 2 * kMargin + textHeight + kButtonHeight + kMargin);
    lblText.Move(kMargin, kTitleBandHeight + kMargin, textWidth, textHeight);
    lblShadow.Move(kMargin + kShadowOffset, kTitleBandHeight + kMargin + kShadowOffset, textWidth, textHeight);

    const int32_t buttonTop = Height - kMargin - kButtonHeight;
    MenuItem[0].Move((Width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    const int32_t pairLeft = (Width - 2 * kButtonWidth - kButtonGap) / 2;
    MenuItem[1].Move(pairLeft, buttonTop, kButtonWidth, kButtonHeight);
    MenuItem[2].Move(pairLeft + kButtonWidth + kButtonGap, buttonTop, kButtonWidth, kButtonHeight);

    if (!LookPicture) LookPicture = host.LoadPicture(kPicturePath);
    Alpha = kShownAlpha;
    CentreOnScreen();
    // A notice is answered with Enter; a question waits for a choice.
    if (MenuItem[0].Visible) Controls.SetFocus(&MenuItem[0], host.Backend());
}

bool frmGUI_BOX::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    if (event.Kind == platform::InputEvent::Type::KeyDown && event.Scancode == platform::Scancode::kEscape) {
        // Closed without a button: the answer stays 0.
        Unload();
        return true;
    }
    return Form::HandleEvent(event, host);
}

void frmGUI_BOX::Answer(int32_t result) {
    m_program.BoxResult = result;
    Unload();
}

void frmGUI_BOX::OnUnload(FormHost& host) {
    for (int32_t alpha = Alpha - kFadeStep; alpha >= 1; alpha -= kFadeStep) {
        Alpha = static_cast<uint8_t>(alpha);
        host.Pause(kFadeMilliseconds);
    }
    Alpha = 0;
}

int32_t ShowBox(Program& program, const std::string& caption, const std::string& text, uint8_t buttons,
                const std::string& fontName, int16_t fontSize) {
    if (program.Options.Headless || (!program.Window.IsOpen() && !program.OpenWindow())) {
        // Nothing to show it on: the text is told as the system box would, and nobody answers.
        program.Dialog.MsgBox(text, 0, caption);
        program.BoxResult = BoxAnswer::kClosed;
        return BoxAnswer::kClosed;
    }
    FormHost& host = program.Forms();
    frmGUI_BOX box(program);
    box.Form_Load();
    box.Prepare(caption, text, buttons, fontName, fontSize);
    host.RunModal(box);
    // The window was closed under the box: it goes without an answer.
    if (box.Shown()) host.Remove(box);
    const int32_t result = program.BoxResult;
    program.BoxResult = BoxAnswer::kClosed;
    return result;
}
