// The options form: the player's name, skin with its head preview, colour with its tinted preview and
// the "free" setting, and the buttons to the key, mouse, volume and colour forms. The profile is
// written when the form closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "frontend/OptionsDialogs.h"

class frmGUI_OPTIONS : public OptionsDialog {
public:
    using OptionsDialog::OptionsDialog;

    /// Reads the profile (the settings stay as they are when it cannot be read), lists the skins and
    /// fills the controls.
    void Form_Load();
    /// Whether the profile could not be written when the form closed.
    bool ProfileNotSaved() const { return m_profileNotSaved; }

    const std::vector<std::string>& Skins() const { return cmbSkins.Items(); }
    /// The name's button, which starts and ends editing the name in its box.
    const controls::PictureButton& NameButton() const { return btnName; }
    /// Chooses a skin by its list row: the head preview follows and the setting is taken.
    void ChooseSkin(int32_t index);
    /// Ends editing the name, taking it from the box.
    void TakeName();
    void SetFree(bool free);

    void Draw(FormHost& host) override;

protected:
    void OnUnload(FormHost& host) override;

private:
    void ToggleNameEditing();
    void ToggleSkinEditing();
    template <class SmallForm>
    void OpenSmallForm() {
        SmallForm form(m_program, m_host);
        form.Form_Load();
        form.Run();
    }

    bool m_editingName = false;
    bool m_editingSkin = false;
    bool m_profileNotSaved = false;
    std::shared_ptr<controls::Picture> m_faceBack;
    std::shared_ptr<controls::Picture> m_faceFore;
    controls::Label lblName;
    controls::TextBox txtName;
    controls::PictureButton btnName;
    controls::Label lblSkin;
    controls::ComboBox cmbSkins;
    controls::PictureButton btnSkin;
    controls::Label lblPreview;
    controls::PictureBox picHead;
    controls::Label lblColour;
    controls::PictureCheckBox chkFree;
    controls::PictureButton btnColor;
    controls::PictureButton btnKeys;
    controls::PictureButton btnMouse;
    controls::PictureButton btnSnd;
    controls::PictureButton btnClose;
};

/// Opens the options form modally over whatever is shown (the menu's item 2).
void ShowOptions(Program& program, FormHost& host);
