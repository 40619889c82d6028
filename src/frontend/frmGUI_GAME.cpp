// Filling the new-game window and turning its choices into a game.
#include "frontend/frmGUI_GAME.h"

#include <algorithm>

#include "frontend/FormHost.h"
#include "players/clsBotUI.h"
#include "startup/Program.h"

namespace {
// Texts of game_<lang>.lng: the six skills first, in the order of kBotLevels.
constexpr int16_t kTextFirstLevel = 1;
// Slots 1 to 6 hold the skills, so the title is 7, the five row captions take 8 to 12
// (kTextFirstCaption plus the row), and the two buttons follow at 13 and 14.
constexpr int16_t kTextTitle = 7;
constexpr int16_t kTextFirstCaption = 8;
constexpr int16_t kTextStart = 13;
constexpr int16_t kTextCancel = 14;

// What a player usually wants: five average bots in a deathmatch to ten frags.
constexpr int32_t kUsualBots = 5;
constexpr int32_t kUsualLevel = 3;
constexpr const char* kUsualMode = "deathmatch";
constexpr const char* kUsualFragLimit = "10";
// The frag-limit box accepts at most five characters.
constexpr size_t kFragLimitLength = 5;

// The rows of captions and fields on the left, the preview beside them, the description under them.
constexpr int32_t kMargin = 14;
constexpr int32_t kFirstRowTop = 42;
constexpr int32_t kRowStep = 30;
constexpr int32_t kRowHeight = 22;
constexpr int32_t kCaptionWidth = 118;
constexpr int32_t kFieldLeft = kMargin + kCaptionWidth + 4;
constexpr int32_t kFieldWidth = 134;
// With these widths the fields start at x = 136 and the preview at 280, which leaves the preview
// 400 − 280 − 14 = 106 pixels wide.
constexpr int32_t kPreviewLeft = kFieldLeft + kFieldWidth + 10;
constexpr int32_t kPreviewHeight = 100;
// The description starts below the five rows: 42 + 5 × 30 + 4 = 196.
constexpr int32_t kInfoTop = kFirstRowTop + 5 * kRowStep + 4;
constexpr int32_t kInfoHeight = 70;
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonGap = 20;
constexpr int32_t kButtonBottom = 10;

const controls::Font kTextFont{"Verdana", 10, false};
constexpr controls::Colour kWhite{255, 255, 255};
constexpr const char* kClickSound = "\\sound\\gui\\click.wav";
}  // namespace

// Only wires up the controls; texts, list contents and positions come from Form_Load, which has to
// run before the form is shown.
frmGUI_GAME::frmGUI_GAME(Program& program, FormHost& host, std::function<void()> openNetworkGame)
    : m_program(program), m_host(host), m_openNetworkGame(std::move(openNetworkGame)) {
    for (controls::Label& caption : m_captions) {
        caption.Font = kTextFont;
        caption.ForeColor = kWhite;
        caption.Shadow = true;
        caption.WordWrap = false;
        Controls.Add(caption);
    }
    lblInfo.Font = kTextFont;
    lblInfo.ForeColor = kWhite;
    lblInfo.Shadow = true;
    Controls.Add(lblInfo);
    picPreview.Stretch = true;
    Controls.Add(picPreview);
    // Added in the order Tab walks them.
    for (controls::ComboBox* list : {&cmbMapy, &cmbMody, &cmbBotNum, &cmbUI}) {
        list->Font = kTextFont;
        Controls.Add(*list);
    }
    txtFrag.Font = kTextFont;
    txtFrag.MaxLength = kFragLimitLength;
    Controls.Add(txtFrag);
    for (controls::PictureButton* button : {&btnOk, &btnCancel}) {
        button->SoundOnClick = kClickSound;
        Controls.Add(*button);
    }
    // The handlers capture this, so the form must stay at its address once constructed.
    cmbMapy.Click = [this] { cmbMapy_Click(); };
    cmbMody.Click = [this] { cmbMody_Click(); };
    btnOk.Click = [this] { btnOk_Click(); };
    btnCancel.Click = [this] { Unload(); };
    // Pressing Enter in the frag-limit box confirms the game just as the Start button does.
    txtFrag.Enter = [this] { btnOk_Click(); };
}

void frmGUI_GAME::Form_Load() {
    // Cleared so that a form loaded again starts unconfirmed and a later Cancel leaves Confirmed()
    // empty.
    m_confirmed.reset();
    LoadFormTexts(m_texts, m_program.AppPath, "game", m_program.Lang, m_program.LogWriter);
    LookPicture = m_host.LoadPicture("\\gfx\\gui\\all.bmp");
    Caption = m_texts.Text(kTextTitle);
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].Caption = m_texts.Text(kTextFirstCaption + static_cast<int16_t>(i));
    }
    btnOk.Caption = m_texts.Text(kTextStart);
    btnCancel.Caption = m_texts.Text(kTextCancel);

    cmbMapy.Clear();
    for (const std::string& entry : MapEntries(m_program.AppPath)) cmbMapy.AddItem(entry);
    // The first map is selected and the handler is called directly so its preview shows at once.
    cmbMapy.SetListIndex(0);
    cmbMapy_Click();

    m_modes = ModeEntries(m_program.AppPath, m_program.Lang);
    cmbMody.Clear();
    for (const ModeEntry& mode : m_modes) cmbMody.AddItem(mode.Caption);
    // The mode list is filled from m_modes in the same order, so a list index is also an index
    // into m_modes; the usual mode is looked up by its internal name, and the first entry is used
    // when it is absent.
    const auto usual = std::find_if(m_modes.begin(), m_modes.end(), [](const ModeEntry& m) { return m.Name == kUsualMode; });
    cmbMody.SetListIndex(usual == m_modes.end() ? 0 : static_cast<int32_t>(usual - m_modes.begin()));
    cmbMody_Click();

    cmbBotNum.Clear();
    for (const std::string& entry : BotNumberEntries()) cmbBotNum.AddItem(entry);
    // btnOk_Click takes the list index as the bot count, so index 5 means five bots.
    cmbBotNum.SetListIndex(kUsualBots);
    cmbUI.Clear();
    for (size_t level = 0; level < kBotLevels.size(); ++level) {
        cmbUI.AddItem(m_texts.Text(kTextFirstLevel + static_cast<int16_t>(level)));
    }
    cmbUI.SetListIndex(kUsualLevel);
    // Bots of a network game are set up by its host form.
    cmbBotNum.Enabled = !NetworkMode;
    cmbUI.Enabled = !NetworkMode;
    txtFrag.SetText(kUsualFragLimit);

    Width = kWidth;
    Height = kHeight;
    PlaceControls();
}

void frmGUI_GAME::OnShow(FormHost& /*host*/) { CentreOnScreen(); }

void frmGUI_GAME::PlaceControls() {
    const std::array<controls::Control*, 5> fields{&cmbMapy, &cmbMody, &cmbBotNum, &cmbUI, &txtFrag};
    for (size_t i = 0; i < fields.size(); ++i) {
        const int32_t top = kFirstRowTop + kRowStep * static_cast<int32_t>(i);
        // Row i sits at 42 + 30 × i; for example, the frag-limit row (i = 4) is at 162, with its
        // caption 2 pixels lower.
        m_captions[i].Move(kMargin, top + 2, kCaptionWidth, kRowHeight);
        fields[i]->Move(kFieldLeft, top, kFieldWidth, kRowHeight);
    }
    picPreview.Move(kPreviewLeft, kFirstRowTop, kWidth - kPreviewLeft - kMargin, kPreviewHeight);
    lblInfo.Move(kMargin, kInfoTop, kWidth - 2 * kMargin, kInfoHeight);
    const int32_t buttonsTop = kHeight - kButtonHeight - kButtonBottom;
    // Centres both buttons with the gap between them: (400 − 200 − 20) / 2 = 90, so Start spans
    // 90–190 and Cancel spans 210–310.
    const int32_t firstButton = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
    btnOk.Move(firstButton, buttonsTop, kButtonWidth, kButtonHeight);
    btnCancel.Move(firstButton + kButtonWidth + kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
}

void frmGUI_GAME::cmbMapy_Click() {
    // No preview (or none that loads) leaves the box empty.
    const std::string name = MapNameOf(cmbMapy.Text());
    picPreview.Image = name.empty() ? nullptr : m_host.LoadPicture("\\mapy\\" + name + ".jpg");
}

void frmGUI_GAME::cmbMody_Click() {
    const int32_t index = cmbMody.ListIndex();
    // With no selection (-1) the description is blanked.
    lblInfo.Caption = index >= 0 ? m_modes[static_cast<size_t>(index)].Description : "";
}

void frmGUI_GAME::btnOk_Click() {
    // Without a chosen map nothing happens and the form stays open.
    if (cmbMapy.ListIndex() < 0) return;
    NewGameChoices choices;
    choices.Map = MapNameOf(cmbMapy.Text());
    // A missing selection (-1) becomes zero bots.
    choices.Bots = static_cast<int16_t>(std::max(0, cmbBotNum.ListIndex()));
    // Clamping keeps the index inside kBotLevels: -1 gives the first level and anything past the
    // end gives the last.
    const int32_t level = std::clamp(cmbUI.ListIndex(), 0, static_cast<int32_t>(kBotLevels.size()) - 1);
    choices.Level = kBotLevels[static_cast<size_t>(level)];
    // With no mode selected, choices.Mode keeps the default value of NewGameChoices.
    if (const int32_t mode = cmbMody.ListIndex(); mode >= 0) choices.Mode = m_modes[static_cast<size_t>(mode)].Name;
    choices.FragLimit = LeadingNumber(txtFrag.Text());
    // The bot count and frag limit are stored on Program as well as in the confirmed choices.
    m_program.BotCount = choices.Bots;
    m_program.FragLimit = choices.FragLimit;
    // Set before Unload so that the caller finds the choices once the modal run ends.
    m_confirmed = choices;
    Unload();
    // The callback runs after the form has left and only in network mode; an empty function is
    // skipped.
    if (NetworkMode && m_openNetworkGame) m_openNetworkGame();
}
