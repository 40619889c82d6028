// The main menu: the backdrop picture, a column of picture items that light up and fade under the
// mouse (arranged by the menu script), the network submenu, the credits over the music, the quit
// question, and the results screen after a game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/Label.h"
#include "controls/Pictures.h"
#include "frontend/Credits.h"
#include "frontend/Form.h"
#include "frontend/GameCycle.h"
#include "frontend/frmGUI_BOX.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuLighting.h"
#include "platform/ScriptControl.h"
#include "startup/clsTimer.h"

struct Program;
class FormHost;
class frmGUI_RESULTS;
class frmGUI_GAME;
class frmGUI_SERVER;

class frmGUI_MENU : public Form {
public:
    /// What the player chose that the game cycle carries out.
    enum class Choice { None, SinglePlayer, NetworkGame, Quit };
    static constexpr size_t kSpectrumSize = 512;

    using BoxFunction = ::BoxFunction;

    /// Without a box function the game's own message box asks (a test may answer instead).
    frmGUI_MENU(Program& program, FormHost& host, BoxFunction showBox = {});
    ~frmGUI_MENU() override;

    /// The opening routine: the menu script, the pictures, the music and, after a game, the results.
    /// What fails to load is left out; the menu comes up with the rest.
    void Open();
    /// Shows an error another part of the game left for the menu, once.
    void Form_Activate();
    /// The choice since the last call, then None.
    Choice TakeChoice();
    /// The game the new-game window set up (a SinglePlayer choice plays it), or the network game the
    /// network game window hosted or joined (a NetworkGame choice plays it).
    const NewGameChoices& NewGame() const { return m_newGame; }

    void MenuItem_Click(int index);
    /// Lights item n (-1: none), with the hover sound when the mouse came onto another item.
    void LightItem(int n);

    const MenuLayout& Layout() const { return m_layout; }
    const MenuLighting& Lighting() const { return m_lighting; }
    const Credits& CreditsRoll() const { return m_credits; }
    const std::string& MaxPlayersText() const { return lblMax.Caption; }
    bool HasItemPicture(int n) const;
    /// The results screen of the last game while it is up, else nullptr.
    frmGUI_RESULTS* Results() const { return m_results.get(); }
    /// The new-game window while it is up, else nullptr.
    frmGUI_GAME* GameForm() const;
    /// The network game window while it is up, else nullptr.
    frmGUI_SERVER* ServerForm() const;

    void Draw(FormHost& host) override;
    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;
    void Tick(FormHost& host) override;

private:
    /// Runs a procedure of the menu script; its error is logged and the menu goes on.
    void RunScript(const std::string& procedure);
    void LoadScript();
    void LoadPictures();
    void StartAudio();
    /// Puts the layout the script made onto the item controls and the label.
    void PlaceControls();
    /// Lights the item under the mouse's last place: a submenu puts other items under a still mouse.
    void LightUnderMouse();
    void StartCredits();
    /// The new-game window, modal; confirmed outside network mode it sets up the next game, in
    /// network mode it leads to hosting that game.
    void OpenGameForm(bool networkMode);
    /// The network game window, modal: hosting hostGame, or joining a game when there is none.
    void OpenServerForm(std::optional<NewGameChoices> hostGame);
    void EndCredits();
    void Notice(const std::string& caption, const std::string& text);
    void DrawCredits(FormHost& host);
    void LogError(const std::string& where, int number, const std::string& description);

    Program& m_program;
    FormHost& m_host;
    BoxFunction m_showBox;
    MenuLayout m_layout;
    MenuLighting m_lighting;
    Credits m_credits;
    std::array<float, kSpectrumSize> Spectrum{};
    ScriptControl m_script;
    std::shared_ptr<controls::Picture> m_back;
    std::array<controls::PictureBox, MenuLayout::kItemCount> MenuItem;
    std::array<std::shared_ptr<controls::Picture>, MenuLayout::kItemCount> m_on, m_off;
    controls::Label lblMax;
    clsTimer tmrBlend, Timer1;
    std::unique_ptr<frmGUI_RESULTS> m_results;
    std::unique_ptr<frmGUI_GAME> m_game;
    std::unique_ptr<frmGUI_SERVER> m_server;
    NewGameChoices m_newGame = DefaultSinglePlayer();
    Choice m_choice = Choice::None;
    int32_t m_mouseX = -1;
    int32_t m_mouseY = -1;
};
