// The game's own message box: a skinned, translucent panel with a notice button or the two
// answers of a question, shown modally by ShowBox, which tells which button was pressed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/Label.h"
#include "controls/Pictures.h"
#include "frontend/Form.h"
#include "frontend/FormTexts.h"

struct Program;

/// What ShowBox answers.
namespace BoxAnswer {
inline constexpr int32_t kClosed = 0;
inline constexpr int32_t kFirst = 1;
inline constexpr int32_t kSecond = 2;
inline constexpr int32_t kNotice = 3;
}  // namespace BoxAnswer

/// Which buttons ShowBox puts on the box.
namespace BoxButtons {
inline constexpr uint8_t kNotice = 0;
inline constexpr uint8_t kQuestion = 1;
}  // namespace BoxButtons

/// A message box as the forms ask one: caption, text and buttons (BoxButtons) give the pressed
/// button (BoxAnswer). Forms take one so that a test may answer in the player's place.
using BoxFunction = std::function<int32_t(const std::string& caption, const std::string& text, uint8_t buttons)>;

class frmGUI_BOX : public Form {
public:
    /// The box's constant alpha while shown, while dragged, and the fade-out's step and pace.
    static constexpr uint8_t kShownAlpha = 230;
    static constexpr uint8_t kDraggedAlpha = 128;
    static constexpr int32_t kFadeStep = 20;
    static constexpr double kFadeMilliseconds = 10;

    explicit frmGUI_BOX(Program& program);

    /// Form_Load: the texts of the box's language file and its picture.
    void Form_Load();
    /// Fills the box for one showing: title, text and font, which buttons show, and its size.
    void Prepare(const std::string& caption, const std::string& text, uint8_t buttons, const std::string& fontName,
                 int16_t fontSize);

    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;

    controls::Label lblText;
    controls::Label lblShadow;
    /// 0: the notice's button; 1 and 2: the question's answers.
    std::array<controls::PictureButton, 3> MenuItem;

protected:
    void OnShow(FormHost& host) override;
    void OnUnload(FormHost& host) override;
    void DragStarted() override { Alpha = kDraggedAlpha; }
    void DragEnded() override { Alpha = kShownAlpha; }

private:
    void Answer(int32_t result);

    Program& m_program;
    FormTexts m_texts;
    bool m_loaded = false;
};

/// Shows the box modally and returns the pressed button's code (BoxAnswer), clearing BoxResult.
/// Headless, or when no window can be opened, the text goes to standard error (or the system's
/// box) and the answer is kClosed.
int32_t ShowBox(Program& program, const std::string& caption, const std::string& text,
                uint8_t buttons = BoxButtons::kNotice, const std::string& fontName = "Verdana", int16_t fontSize = 10);
