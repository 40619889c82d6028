// The new-game window: the map with its preview, the game mode with its description, the number and
// skill of the bots and the frag limit, confirmed into a single-player game or, in network mode,
// handed to the hosting of a network game.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "frontend/Form.h"
#include "frontend/FormTexts.h"
#include "frontend/GameCycle.h"
#include "frontend/NewGameLists.h"

struct Program;
class FormHost;

class frmGUI_GAME : public Form {
public:
    static constexpr int32_t kWidth = 400;
    static constexpr int32_t kHeight = 330;

    /// openNetworkGame runs when the form is confirmed in network mode, after it has left.
    frmGUI_GAME(Program& program, FormHost& host, std::function<void()> openNetworkGame);

    /// Set before Form_Load: the form sets up a network game to host (the bots are not chosen here).
    bool NetworkMode = false;

    /// Loads the texts and the look, fills the lists and chooses a usual game; the caller shows it
    /// (in the middle of the screen).
    void Form_Load();

    /// The game the player confirmed, none while the form is open or after Cancel.
    const std::optional<NewGameChoices>& Confirmed() const { return m_confirmed; }

    controls::ComboBox cmbMapy;
    controls::ComboBox cmbMody;
    controls::ComboBox cmbBotNum;
    controls::ComboBox cmbUI;
    controls::TextBox txtFrag;
    controls::PictureBox picPreview;
    controls::Label lblInfo;
    controls::PictureButton btnOk;
    controls::PictureButton btnCancel;

protected:
    void OnShow(FormHost& host) override;

private:
    void cmbMapy_Click();
    void cmbMody_Click();
    void btnOk_Click();
    void PlaceControls();

    Program& m_program;
    FormHost& m_host;
    std::function<void()> m_openNetworkGame;
    FormTexts m_texts;
    std::vector<ModeEntry> m_modes;
    std::array<controls::Label, 5> m_captions;
    std::optional<NewGameChoices> m_confirmed;
};
