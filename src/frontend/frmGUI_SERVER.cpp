// Filling the network game window, listing the games found and hosting or joining one.
#include "frontend/frmGUI_SERVER.h"

#include <algorithm>

#include "frontend/FormHost.h"
#include "frontend/NetFailureText.h"
#include "net/NetStart.h"
#include "startup/Program.h"

namespace {
// Texts of net_<lang>.lng.
constexpr int16_t kTextHostTitle = 1;
constexpr int16_t kTextJoinTitle = 2;
constexpr int16_t kTextHostConfirm = 3;
constexpr int16_t kTextJoinChoose = 4;
constexpr int16_t kTextProtocol = 5;
constexpr int16_t kTextSession = 6;
constexpr int16_t kTextGames = 7;
constexpr int16_t kTextOk = 8;
constexpr int16_t kTextCancel = 9;
constexpr int16_t kTextRefresh = 10;
constexpr int16_t kTextError = 11;
constexpr int16_t kTextJoinCaption = 15;
constexpr int16_t kTextChooseGame = 16;
// Protocol i takes text 17 + i; when that text is empty, the list shows the network layer's own
// name for it.
constexpr int16_t kTextFirstProtocol = 17;
constexpr int16_t kTextAddress = 19;
constexpr int16_t kTextDefaultTitle = 20;
constexpr int16_t kTextChooseProtocol = 21;
constexpr int16_t kTextTypeAddress = 22;

// The session's name travels in the session answer, whose fields end in ";".
constexpr char kFieldEnd = ';';
// Each ';' in a hosted game's title becomes ',' before the title is sent.
constexpr char kFieldEndStandIn = ',';
constexpr size_t kTitleLength = 48;
constexpr size_t kAddressLength = 64;

constexpr int32_t kFormWidth = 440;
constexpr int32_t kMargin = 16;
// Rows start 14 pixels under the title band and each row below steps down by kRow.
constexpr int32_t kTop = kTitleBandHeight + 14;
constexpr int32_t kRow = 30;
constexpr int32_t kLabelWidth = 130;
constexpr int32_t kFieldLeft = kMargin + kLabelWidth;
constexpr int32_t kFieldWidth = kFormWidth - kFieldLeft - kMargin;
constexpr int32_t kFieldHeight = 22;
// The game list starts on the fourth row, under the protocol, the title or address, and the games
// label.
constexpr int32_t kListTop = kTop + 3 * kRow;
constexpr int32_t kListHeight = 104;
constexpr int32_t kGap = 10;
// The picture of the second page goes under the title box, or under the list of games.
constexpr int32_t kHostPictureTop = kTop + 2 * kRow + kGap;
constexpr int32_t kJoinPictureTop = kListTop + kListHeight + kGap;
constexpr int32_t kPictureWidth = 240;
constexpr int32_t kPictureHeight = 48;
constexpr int32_t kButtonWidth = 110;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonGap = 14;
constexpr int32_t kButtonsBelowPicture = 12;
constexpr int32_t kBottomMargin = 12;
}  // namespace

frmGUI_SERVER::frmGUI_SERVER(Program& program, FormHost& host, std::optional<NewGameChoices> hostGame,
                             BoxFunction showBox)
    : OptionsDialog(program, host), m_hostGame(std::move(hostGame)), m_showBox(std::move(showBox)) {}

void frmGUI_SERVER::Form_Load() {
    // Every opening starts without a session of its own.
    m_program.Net.DestroyDirectPlay();
    // Results of an earlier opening are cleared too, so Confirmed and Chosen stay empty until this
    // opening sets them.
    m_confirmed.reset();
    m_chosen.reset();
    m_sessions.clear();
    const bool hosting = Hosting();
    // The height follows the picture and ends 96 pixels below its top (48 + 12 + 24 + 12); the
    // joining picture sits at kTop + 204 against kTop + 70 for hosting, so the joining window is
    // 134 pixels taller.
    const int32_t pictureTop = hosting ? kHostPictureTop : kJoinPictureTop;
    const int32_t buttonsTop = pictureTop + kPictureHeight + kButtonsBelowPicture;
    Prepare("net", kFormWidth, buttonsTop + kButtonHeight + kBottomMargin);

    SetUpLabel(lblProtocol, m_texts.Text(kTextProtocol));
    lblProtocol.Move(kMargin, kTop + 3, kLabelWidth, kFieldHeight);
    lstProtocols.Font = controls::Font{"Verdana", 10, false};
    const std::vector<std::string> names = clsNet::Protocols();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& text = m_texts.Text(kTextFirstProtocol + static_cast<int16_t>(i));
        lstProtocols.AddItem(text.empty() ? names[i] : text);
    }
    // The player chooses how to look for the game; nothing is taken for granted.
    lstProtocols.SetListIndex(-1);
    lstProtocols.Click = [this] { ShowAddressBox(); };
    lstProtocols.Move(kFieldLeft, kTop, kFieldWidth, kFieldHeight);

    SetUpLabel(lblSess, m_texts.Text(kTextSession));
    lblSess.Move(kMargin, kTop + kRow + 3, kLabelWidth, kFieldHeight);
    txtSess.Font = lstProtocols.Font;
    txtSess.MaxLength = kTitleLength;
    const std::string& title = m_texts.Text(kTextDefaultTitle);
    // The default title is text 20 (or kDefaultTitle when it is empty) followed by the player's
    // name.
    txtSess.SetText((title.empty() ? kDefaultTitle : title) + m_program.PlayerName);
    // Enter in the title box acts as OK, which on the second page hosts the game.
    txtSess.Enter = [this] { btnOk_Click(); };
    txtSess.Move(kFieldLeft, kTop + kRow, kFieldWidth, kFieldHeight);

    SetUpLabel(lblAddress, m_texts.Text(kTextAddress));
    // The address row takes the title row's place; the title row shows only when hosting and
    // ShowAddressBox shows the address only when joining, so the two never show together.
    lblAddress.Move(kMargin, kTop + kRow + 3, kLabelWidth, kFieldHeight);
    txtAddress.Font = lstProtocols.Font;
    txtAddress.MaxLength = kAddressLength;
    // Enter in the address box goes on to the list, or lists again once it is open.
    txtAddress.Enter = [this] { m_page == 0 ? btnOk_Click() : btnRefresh_Click(); };
    txtAddress.Move(kFieldLeft, kTop + kRow, kFieldWidth, kFieldHeight);

    SetUpLabel(lblGames, m_texts.Text(kTextGames));
    lblGames.Move(kMargin, kTop + 2 * kRow + 3, kFormWidth - 2 * kMargin, kFieldHeight);
    lstGames.Font = lstProtocols.Font;
    lstGames.Click = [this] { lstGames_Click(); };
    lstGames.Move(kMargin, kListTop, kFormWidth - 2 * kMargin, kListHeight);

    picNet.Image = m_host.LoadPicture("\\gfx\\gui\\net.bmp");
    picNet.Stretch = true;
    picNet.Move((kFormWidth - kPictureWidth) / 2, pictureTop, kPictureWidth, kPictureHeight);

    lblSess.Visible = hosting;
    txtSess.Visible = hosting;
    lblGames.Visible = !hosting;
    lstGames.Visible = !hosting;

    SetUpButton(btnOk, m_texts.Text(kTextOk), [this] { btnOk_Click(); });
    SetUpButton(btnRefresh, m_texts.Text(kTextRefresh), [this] { btnRefresh_Click(); });
    SetUpButton(btnCancel, m_texts.Text(kTextCancel), [this] { Unload(); });
    for (controls::PictureButton* button : {&btnOk, &btnRefresh, &btnCancel}) {
        // Only the top is final here; ShowPage sets the left edge of each shown button.
        button->Move(0, buttonsTop, kButtonWidth, kButtonHeight);
    }

    for (controls::Control* control : std::initializer_list<controls::Control*>{
             &lblProtocol, &lstProtocols, &lblSess, &txtSess, &lblAddress, &txtAddress, &lblGames, &lstGames, &picNet,
             &btnOk, &btnRefresh, &btnCancel}) {
        Controls.Add(*control);
    }
    ShowPage(0);
}

void frmGUI_SERVER::ShowPage(int32_t page) {
    m_page = page;
    const bool hosting = Hosting();
    if (page == 0) {
        // Page 0 asks for the protocol; page 1 asks to confirm the hosted title or to pick a game,
        // each with its own caption.
        Caption = m_texts.Text(hosting ? kTextHostTitle : kTextJoinTitle);
    } else {
        Caption = m_texts.Text(hosting ? kTextHostConfirm : kTextJoinChoose);
    }
    // Refresh shows only when joining on page 1, and it is enabled only while shown.
    btnRefresh.Visible = !hosting && page == 1;
    btnRefresh.Enabled = btnRefresh.Visible;
    picNet.Visible = page == 1;
    ShowAddressBox();
    // The buttons shown stand side by side in the middle.
    std::vector<controls::PictureButton*> shown;
    for (controls::PictureButton* button : {&btnOk, &btnRefresh, &btnCancel}) {
        if (button->Visible) shown.push_back(button);
    }
    const auto count = static_cast<int32_t>(shown.size());
    // With two buttons shown, the row starts at (440 − 220 − 14) / 2 = 103; with three, at (440 −
    // 330 − 28) / 2 = 41.
    int32_t left = (kFormWidth - count * kButtonWidth - (count - 1) * kButtonGap) / 2;
    for (controls::PictureButton* button : shown) {
        button->Move(left, button->Top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kButtonGap;
    }
}

void frmGUI_SERVER::ShowAddressBox() {
    // Only joining with the typed-address protocol shows the box; each protocol click runs this
    // again.
    const bool typed = !Hosting() && lstProtocols.ListIndex() == kGivenAddress;
    lblAddress.Visible = typed;
    txtAddress.Visible = typed;
}

void frmGUI_SERVER::Notice(int16_t caption, int16_t text) {
    // Without a box function the notice is not shown.
    if (m_showBox) m_showBox(m_texts.Text(caption), m_texts.Text(text), BoxButtons::kNotice);
}

void frmGUI_SERVER::Failed(const net::Failure& failure) {
    // The form goes back to the first page before the message, so the protocol can be changed
    // before trying again.
    ShowPage(0);
    if (m_showBox) m_showBox(m_texts.Text(kTextError), CannotPrepareText(m_texts, failure), BoxButtons::kNotice);
}

void frmGUI_SERVER::btnOk_Click() {
    // With no protocol chosen, OK on either page only shows a notice.
    if (lstProtocols.ListIndex() < 0) {
        Notice(kTextError, kTextChooseProtocol);
        return;
    }
    if (m_page == 0) {
        ShowPage(1);
        // The list opens with the games already in it: those of the local network at once, those
        // at a typed address once there is one (Enter in the box lists them too).
        if (!Hosting() && (lstProtocols.ListIndex() == kLocalNetwork || !txtAddress.Text().empty())) {
            btnRefresh_Click();
        }
        return;
    }
    // On the second page OK commits: hosting opens a session and joining connects to the chosen
    // one.
    if (Hosting()) {
        Host();
    } else {
        Join();
    }
}

std::optional<std::pair<std::string, uint16_t>> frmGUI_SERVER::ListAddress() {
    const uint16_t port = GamePort(m_program);
    // An empty host stands for the local network; only the typed-address protocol parses the box,
    // passing the game's port to ParseAddress.
    if (lstProtocols.ListIndex() != kGivenAddress) return std::make_pair(std::string(), port);
    const auto address = ParseAddress(txtAddress.Text(), port);
    if (!address) {
        Notice(kTextError, kTextTypeAddress);
        return std::nullopt;
    }
    return std::make_pair(address->Host, address->Port);
}

void frmGUI_SERVER::btnRefresh_Click() {
    // Ignored when hosting or on the first page, where there is no game list.
    if (Hosting() || m_page != 1) return;
    const auto where = ListAddress();
    if (!where) return;
    // The port is kept so that Join connects on the port the list was asked on.
    m_listPort = where->second;
    m_sessions = m_program.Net.ListSessions(where->first, m_listPort);
    // The same row stays chosen, so a list that only refreshed its player counts keeps the choice.
    const int32_t row = lstGames.ListIndex();
    lstGames.Clear();
    for (const net::SessionInfo& session : m_sessions) {
        lstGames.AddItem(session.Name + ", Max. " + std::to_string(session.MaxPlayers));
    }
    lstGames.SetListIndex(row);
    // The row is read again so that Chosen and the frag limit follow the new list.
    lstGames_Click();
}

void frmGUI_SERVER::lstGames_Click() {
    const int32_t row = lstGames.ListIndex();
    m_chosen.reset();
    // With no row, or a row past the list, Chosen stays empty.
    if (row < 0 || static_cast<size_t>(row) >= m_sessions.size()) return;
    // Only the first three "-" part the name: a title may hold more of them.
    m_chosen = net::ParseSessionName(m_sessions[static_cast<size_t>(row)].Name);
    // Choosing a game also sets the program's frag limit to the one in its name.
    if (m_chosen) m_program.FragLimit = m_chosen->FragLimit;
}

void frmGUI_SERVER::Host() {
    // Host is only called from btnOk_Click when Hosting() is true, so m_hostGame holds a value
    // here.
    NewGameChoices game = *m_hostGame;
    // The joining machines read the map from the game's name, where "-" parts the fields.
    if (game.Map.find('-') != std::string::npos) {
        Failed({net::FailureKind::kMapNameWithDash, {game.Map}});
        return;
    }
    std::string title = txtSess.Text();
    std::replace(title.begin(), title.end(), kFieldEnd, kFieldEndStandIn);
    net::SessionName session;
    // Without a mode, the default mode's index is sent.
    session.ModeIndex = ModeIndexOf(m_program, game.Mode.value_or(kDefaultMode));
    session.MapName = game.Map;
    session.FragLimit = game.FragLimit;
    session.Title = title;
    // On failure the network layer's reason is shown and the form stays open on page 0.
    if (!HostSession(m_program, session, static_cast<uint8_t>(m_program.MaxPlayers))) {
        Failed(m_program.Net.Failure());
        return;
    }
    // A network game is played by its machines, without bots.
    game.Bots = 0;
    // The game is in Confirmed before Unload, so it can be read once the form has closed.
    m_confirmed = game;
    Unload();
}

void frmGUI_SERVER::Join() {
    const int32_t row = lstGames.ListIndex();
    // Join can be reached with nothing chosen, so the row is checked against m_sessions again.
    if (row < 0 || static_cast<size_t>(row) >= m_sessions.size()) {
        Notice(kTextJoinCaption, kTextChooseGame);
        return;
    }
    const net::SessionInfo& session = m_sessions[static_cast<size_t>(row)];
    const std::optional<SessionGame> joined = JoinSession(m_program, session.Address, m_listPort);
    if (!joined) {
        Failed(m_program.Net.Failure());
        return;
    }
    // The joined game takes its map, mode and frag limit from the session; the other choices keep
    // their defaults.
    NewGameChoices game;
    game.Map = joined->Map;
    game.Mode = joined->Mode;
    game.FragLimit = joined->FragLimit;
    m_confirmed = game;
    Unload();
}

bool frmGUI_SERVER::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    // The dialog's own handling comes first; only an event it leaves is tested for a click
    // outside.
    if (OptionsDialog::HandleEvent(event, host)) return true;
    // A click beside the window takes the focus from it, which closes it.
    const bool outside = event.X < Left || event.Y < Top || event.X >= Left + Width || event.Y >= Top + Height;
    if (event.Kind == platform::InputEvent::Type::MouseButtonDown && outside) {
        Unload();
        return true;
    }
    return false;
}
