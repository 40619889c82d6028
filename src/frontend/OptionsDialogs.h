// The small forms the options form opens: key bindings, mouse sensitivity, volumes and the colour
// picker. Each is shown modally by its Show routine and changes the program's settings.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "controls/Label.h"
#include "controls/Pictures.h"
#include "controls/ScrollBar.h"
#include "controls/TextBox.h"
#include "frontend/Form.h"
#include "frontend/FormTexts.h"
#include "frontend/OptionsRules.h"

struct Program;
class FormHost;

/// The error the player reads when a settings file cannot be written.
std::string SettingsNotSavedText(const Program& program, const std::filesystem::path& file);

/// The common parts of the small forms: the program, the host and the form's texts.
class OptionsDialog : public Form {
public:
    OptionsDialog(Program& program, FormHost& host) : m_program(program), m_host(host) {}

    /// Shows the form modally until it closes, then tells the player of a setting not written.
    void Run();

    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;
    /// The settings file that could not be written while the form was up; empty when all were.
    const std::filesystem::path& NotSaved() const { return m_notSaved; }

protected:
    /// Loads the texts of skripta/lang/<name>_<lang>.lng, the window look and the title, sizes the
    /// form and centres it.
    void Prepare(const std::string& name, int32_t width, int32_t height);
    /// A plain button with the form's click sound.
    static void SetUpButton(controls::PictureButton& button, const std::string& caption, std::function<void()> click);
    /// A white label with a shadow.
    static void SetUpLabel(controls::Label& label, const std::string& caption);
    /// Notes whether a setting was written; a failure is told to the player once the form closes.
    bool Saved(bool written);

    Program& m_program;
    FormHost& m_host;
    FormTexts m_texts;
    std::filesystem::path m_notSaved;
};

class frmGUI_OPTKEY : public OptionsDialog {
public:
    using OptionsDialog::OptionsDialog;
    void Form_Load();

    /// Starts waiting for the key of action n (0..6): the prompt shows and OK is disabled.
    void AwaitKey(size_t action);
    bool Awaiting() const { return m_awaited < kBoundActions; }
    const std::array<uint8_t, kBoundActions>& Codes() const { return m_codes; }
    const std::string& KeyName(size_t action) const { return lblKey[action].Caption; }
    const controls::PictureButton& OkButton() const { return btnOK; }
    /// OK: writes the seven codes to section "keys", takes them for the next game and closes.
    void Confirm();

    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;

private:
    void ShowNames();

    std::array<std::string, 256> m_names;
    std::array<uint8_t, kBoundActions> m_codes{};
    size_t m_awaited = kBoundActions;
    std::array<controls::PictureButton, kBoundActions> btnAction;
    std::array<controls::Label, kBoundActions> lblKey;
    controls::Label lblPrompt;
    controls::Label lblHint;
    controls::PictureButton btnOK;
};

class frmGUI_MOUSE : public OptionsDialog {
public:
    using OptionsDialog::OptionsDialog;
    void Form_Load();
    controls::ScrollBar& Bar() { return scSens; }
    const std::string& Text() const { return txtSens.Text(); }
    /// OK: the box's value becomes the sensitivity and is written as "sens"; the form closes.
    void Confirm();

private:
    controls::ScrollBar scSens;
    controls::TextBox txtSens;
    controls::Label lblSens;
    controls::Label lblHigher;
    controls::Label lblLower;
    controls::PictureButton btnOK;
    controls::PictureButton btnCancel;
};

class frmGUI_SOUND : public OptionsDialog {
public:
    using OptionsDialog::OptionsDialog;
    void Form_Load();

protected:
    void OnUnload(FormHost& host) override;

private:
    controls::ScrollBar scSnd;
    controls::ScrollBar scMus;
    controls::Label lblSnd;
    controls::Label lblMus;
    controls::Label lblNote;
    controls::PictureButton btnClose;
};

class frmGUI_COLOR : public OptionsDialog {
public:
    using OptionsDialog::OptionsDialog;
    void Form_Load();
    /// Takes the colour of the palette's pixel at (x, y) of the picture.
    void Pick(int32_t x, int32_t y);
    /// OK: the chosen colour becomes PlayerColor and the form closes.
    void Confirm();
    void Draw(FormHost& host) override;
    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;
    /// The chosen colour, red in the lowest byte.
    uint32_t Chosen() const { return m_chosen; }

private:
    bool m_picking = false;
    uint32_t m_chosen = 0;
    controls::PictureBox picColor;
    controls::Label lblHint;
    controls::Label lblChosen;
    controls::PictureButton btnOK;
    controls::PictureButton btnCancel;
};
