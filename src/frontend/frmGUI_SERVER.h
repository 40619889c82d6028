// The network game window: the protocol, then the hosted game's title or the list of games found,
// and the hosting or joining that leads into the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "frontend/GameCycle.h"
#include "frontend/OptionsDialogs.h"
#include "frontend/frmGUI_BOX.h"
#include "net/NetFailure.h"
#include "net/Session.h"

class frmGUI_SERVER : public OptionsDialog {
public:
    /// The two protocols in the order the list shows them.
    static constexpr int32_t kLocalNetwork = 0;
    static constexpr int32_t kGivenAddress = 1;

    /// hostGame: the game the new-game window set up, to be hosted; none to join a game.
    frmGUI_SERVER(Program& program, FormHost& host, std::optional<NewGameChoices> hostGame, BoxFunction showBox);

    /// Loads the texts and the look and fills the protocols; no protocol is chosen yet.
    void Form_Load();

    /// The game to play once hosting or joining succeeded (the session is then open); none while
    /// the form is up, after Cancel or after a failure.
    const std::optional<NewGameChoices>& Confirmed() const { return m_confirmed; }
    bool Hosting() const { return m_hostGame.has_value(); }
    /// 0 before the first OK, 1 after it.
    int32_t Page() const { return m_page; }
    /// The mode index, map and frag limit of the chosen entry of the game list; none when nothing
    /// is chosen or its name does not hold them.
    const std::optional<net::SessionName>& Chosen() const { return m_chosen; }

    void btnOk_Click();
    void btnRefresh_Click();
    void lstGames_Click();

    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override;

    controls::ComboBox lstProtocols;
    controls::TextBox txtSess;
    controls::TextBox txtAddress;
    controls::ListBox lstGames;
    controls::PictureButton btnOk;
    controls::PictureButton btnCancel;
    controls::PictureButton btnRefresh;
    controls::PictureBox picNet;

private:
    void ShowPage(int32_t page);
    void ShowAddressBox();
    void Host();
    void Join();
    /// The message box with two of the form's texts.
    void Notice(int16_t caption, int16_t text);
    /// Hosting or joining failed: the reason in the message box; the form stays on its first page.
    void Failed(const net::Failure& failure);
    /// Where the game list is asked: the typed host and port, or the local network ("") on the
    /// game's port. None (with the player told why) when the typed address is not one.
    std::optional<std::pair<std::string, uint16_t>> ListAddress();

    std::optional<NewGameChoices> m_hostGame;
    BoxFunction m_showBox;
    int32_t m_page = 0;
    std::vector<net::SessionInfo> m_sessions;
    uint16_t m_listPort = 0;
    std::optional<net::SessionName> m_chosen;
    std::optional<NewGameChoices> m_confirmed;
    controls::Label lblProtocol;
    controls::Label lblSess;
    controls::Label lblAddress;
    controls::Label lblGames;
};
