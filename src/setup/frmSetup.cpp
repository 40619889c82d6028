// The setup window's controls, its loading and saving, the logo timer and the test.
#include "setup/frmSetup.h"

#include <algorithm>

#include "frontend/FormHost.h"
#include "platform/Files.h"
#include "setup/TestReport.h"

namespace {

// Every control's font, as the window has always used.
const controls::Font kFormFont{"Verdana", 8, false};
const controls::Font kTitleFont{"Verdana", 16, true};
const controls::Font kButtonFont{"Verdana", 8, true};
constexpr controls::Colour kTitleColour{230, 200, 120};
constexpr controls::Colour kDeviceColour{170, 200, 255};

// The layout, in pixels of the window.
constexpr int32_t kMargin = 16;
// A small space between neighbours, and the larger one that sets groups of controls apart.
constexpr int32_t kGap = 12;
constexpr int32_t kGroupGap = 14;
// kTitleBandHeight comes from the form's header; the title and the first row both sit below that
// band.
constexpr int32_t kTitleTop = kTitleBandHeight + kGap;
constexpr int32_t kTitleHeight = 30;
constexpr int32_t kFirstRow = kTitleBandHeight + 64;
constexpr int32_t kRowStep = 30;
constexpr int32_t kLabelWidth = 130;
constexpr int32_t kRowHeight = 22;
// A label's text sits this much lower than its list's top, so that the two read as one line.
constexpr int32_t kLabelDrop = 3;
constexpr int32_t kSwitchDrop = 4;
constexpr int32_t kComboLeft = kMargin + kLabelWidth;
constexpr int32_t kComboWidth = 170;
constexpr int32_t kCheckWidth = 140;
constexpr int32_t kCheckHeight = 26;
// The logo column starts right of the lists: 16 + 130 + 170 + 12 = 328 pixels in.
constexpr int32_t kLogoLeft = kComboLeft + kComboWidth + kGap;
constexpr int32_t kLogoTop = kFirstRow;
constexpr int32_t kLogoMaxWidth = frmSetup::kWidth - kLogoLeft - kMargin;
constexpr int32_t kLogoMaxHeight = 150;
constexpr int32_t kButtonWidth = 145;
constexpr int32_t kButtonHeight = 32;
constexpr int32_t kButtons = 3;
// Spreads the three buttons so the outer two touch the margins; a 520-pixel window would give (520
// - 32 - 435) / 2 = 26. Integer division drops any odd pixel.
constexpr int32_t kButtonGap = (frmSetup::kWidth - 2 * kMargin - kButtons * kButtonWidth) / (kButtons - 1);

// How long each logo shows before the other takes its place.
constexpr double kLogoMilliseconds = 2500.0;

// Relative to the application folder; they are passed to files::Resolve or host.LoadPicture.
const char* const kConfigPath = "\\config.cfg";
const char* const kKorvelLogo = "\\gfx\\korvel.bmp";
const char* const kHalvekLogo = "\\gfx\\halvek.bmp";
const char* const kTestSound = "\\sound\\test.wav";
const char* const kSaveFailed = "Nastavení nelze uložit do config.cfg!";
const char* const kErrorTitle = "Chyba";

template <typename List>
void Fill(controls::ComboBox& combo, const List& items) {
    for (const auto& item : items) combo.AddItem(std::string(item));
    // Selects the first item so a fresh list always shows a choice; OnShow later replaces it with
    // the stored one.
    combo.SetListIndex(0);
}

// A logo at its own size, made smaller (keeping its shape) where it would not fit its place.
void PlaceLogo(controls::PictureBox& box, std::shared_ptr<controls::Picture> picture) {
    box.Image = std::move(picture);
    // No picture: the box keeps the zero size Layout gave it, so nothing shows there.
    if (!box.Image) return;
    // The smallest of 1 and the two fits, so a logo is never enlarged: a 300x100 picture in a
    // 200-wide place gives min(1, 0.667, 1.5) = 0.667 and is drawn 200x66, the cast dropping the
    // fraction.
    const double scale = std::min({1.0, static_cast<double>(kLogoMaxWidth) / box.Image->Width(),
                                   static_cast<double>(kLogoMaxHeight) / box.Image->Height()});
    box.Stretch = scale < 1.0;
    box.Move(kLogoLeft, kLogoTop, static_cast<int32_t>(box.Image->Width() * scale),
             static_cast<int32_t>(box.Image->Height() * scale));
}

}  // namespace

// The clock is kept by reference and must outlive the form; the machine's callbacks are moved in
// and each may be empty, which the form checks before calling.
frmSetup::frmSetup(std::filesystem::path appPath, const platform::IClock& clock, Machine machine)
    : m_appPath(std::move(appPath)), m_clock(clock), m_machine(std::move(machine)) {
    Caption = kCaption;
    Width = kWidth;
    Height = kHeight;
    // The panel is the whole window: nothing to drag it within.
    CaptionHeight = 0;

    lblTitle.Caption = kTitle;
    lblTitle.Font = kTitleFont;
    lblTitle.ForeColor = kTitleColour;
    lblTitle.Shadow = true;
    lblDriver3D.Caption = "Direct 3D Driver :";
    lblRozliseni.Caption = "Rozlišení :";
    lblBBP.Caption = "Barevná hloubka :";
    lblFrekvence.Caption = "Frekvence :";
    lblMod.Caption = "Jazyk :";
    lblAdapterCaption.Caption = "Grafika :";
    lblZKCaption.Caption = "Zvuk :";
    lblAdapter.Caption = kUnknownDevice;
    lblZK.Caption = kUnknownDevice;
    chkSound.Caption = "Povolit Zvuky";
    chkMusic.Caption = "Povolit Hudbu";
    cmdTest.Caption = "&Otestovat";
    cmdSaveExit.Caption = "Save && E&xit";
    cmdExit.Caption = "&Exit";

    for (controls::Label* label : {&lblDriver3D, &lblRozliseni, &lblBBP, &lblFrekvence, &lblMod, &lblAdapterCaption,
                                   &lblZKCaption, &lblAdapter, &lblZK}) {
        label->Font = kFormFont;
        label->WordWrap = false;
    }
    lblAdapter.ForeColor = kDeviceColour;
    lblZK.ForeColor = kDeviceColour;
    for (controls::ComboBox* combo : {&cmbDriver3D, &cmbRozliseni, &cmbBBP, &cmbFrekvence, &cmbMod}) {
        combo->Font = kFormFont;
    }
    cmbRozliseni.DropRows = static_cast<int32_t>(setup::kResolutions.size());
    for (controls::PictureButton* button :
         std::initializer_list<controls::PictureButton*>{&chkSound, &chkMusic, &cmdTest, &cmdSaveExit, &cmdExit}) {
        button->Font = kButtonFont;
    }
    Fill(cmbDriver3D, setup::kRenderers);
    Fill(cmbRozliseni, setup::kResolutions);
    Fill(cmbBBP, setup::kDepths);
    Fill(cmbFrekvence, setup::kRefreshRates);
    Fill(cmbMod, setup::kLanguages);

    // The handlers capture this, so they call back into this form object.
    cmdTest.Click = [this] { cmdTest_Click(); };
    cmdSaveExit.Click = [this] { cmdSaveExit_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
    Layout();

    // The Tab order: the lists top to bottom, the switches, then the buttons; an open list is drawn
    // over everything else.
    for (controls::Control* control : std::initializer_list<controls::Control*>{
             &picKorvel, &picHalvek, &lblTitle, &lblDriver3D, &cmbDriver3D, &lblRozliseni, &cmbRozliseni, &lblBBP,
             &cmbBBP, &lblFrekvence, &cmbFrekvence, &lblMod, &cmbMod, &chkSound, &chkMusic, &lblAdapterCaption,
             &lblAdapter, &lblZKCaption, &lblZK, &cmdTest, &cmdSaveExit, &cmdExit}) {
        Controls.Add(*control);
    }
}

void frmSetup::Layout() {
    lblTitle.Move(kMargin, kTitleTop, kWidth - 2 * kMargin, kTitleHeight);
    controls::Label* labels[] = {&lblDriver3D, &lblRozliseni, &lblBBP, &lblFrekvence, &lblMod};
    controls::ComboBox* combos[] = {&cmbDriver3D, &cmbRozliseni, &cmbBBP, &cmbFrekvence, &cmbMod};
    int32_t top = kFirstRow;
    // Five rows, 30 pixels apart, each label 3 pixels lower than its list; after the loop top is
    // kFirstRow + 150.
    for (size_t i = 0; i < std::size(labels); ++i, top += kRowStep) {
        labels[i]->Move(kMargin, top + kLabelDrop, kLabelWidth, kRowHeight);
        combos[i]->Move(kComboLeft, top, kComboWidth, kRowHeight);
    }
    top += kSwitchDrop;
    chkSound.Move(kMargin, top, kCheckWidth, kCheckHeight);
    chkMusic.Move(kMargin + kCheckWidth + kMargin, top, kCheckWidth, kCheckHeight);
    top += kCheckHeight + kGroupGap;
    lblAdapterCaption.Move(kMargin, top, kLabelWidth - kMargin, kRowHeight);
    // The device names start at 16 + 65 = 81 and run to the right margin.
    lblAdapter.Move(kMargin + kLabelWidth / 2, top, kWidth - kLabelWidth / 2 - 2 * kMargin, kRowHeight);
    top += kRowHeight;
    lblZKCaption.Move(kMargin, top, kLabelWidth - kMargin, kRowHeight);
    lblZK.Move(kMargin + kLabelWidth / 2, top, kWidth - kLabelWidth / 2 - 2 * kMargin, kRowHeight);
    // Buttons are anchored to the bottom edge, kMargin above it, whatever the rows above take.
    const int32_t buttonTop = kHeight - kMargin - kButtonHeight;
    cmdTest.Move(kMargin, buttonTop, kButtonWidth, kButtonHeight);
    cmdSaveExit.Move(kMargin + kButtonWidth + kButtonGap, buttonTop, kButtonWidth, kButtonHeight);
    cmdExit.Move(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    // Zero size until PlaceLogo sizes them; the second logo starts hidden so the first shows
    // alone.
    picKorvel.Move(kLogoLeft, kLogoTop, 0, 0);
    picHalvek.Move(kLogoLeft, kLogoTop, 0, 0);
    picHalvek.Visible = false;
}

std::filesystem::path frmSetup::ConfigPath() const { return files::Resolve(m_appPath, kConfigPath); }

void frmSetup::OnShow(FormHost& host) {
    // A device name replaces kUnknownDevice only when its callback exists and returns text.
    if (m_machine.AdapterName) {
        const std::string name = m_machine.AdapterName();
        if (!name.empty()) lblAdapter.Caption = name;
    }
    if (m_machine.SoundName) {
        const std::string name = m_machine.SoundName();
        if (!name.empty()) lblZK.Caption = name;
    }
    // Starts from what the controls show, so keys LoadSettings cannot read keep those values; its
    // result is not checked, and a partly read file is shown as far as it went.
    setup::SetupChoice choice = Choice();
    setup::LoadSettings(ConfigPath(), choice);
    ShowChoice(choice);
    // Either logo may be missing: its place then stays empty.
    PlaceLogo(picKorvel, host.LoadPicture(kKorvelLogo));
    PlaceLogo(picHalvek, host.LoadPicture(kHalvekLogo));
    m_nextLogo = m_clock.Milliseconds() + kLogoMilliseconds;
}

setup::SetupChoice frmSetup::Choice() const {
    // In SetupChoice's field order: Renderer, Resolution, Depth, Refresh, Language, Sound, Music.
    return {cmbDriver3D.ListIndex(), cmbRozliseni.ListIndex(), cmbBBP.ListIndex(), cmbFrekvence.ListIndex(),
            cmbMod.ListIndex(),      chkSound.Value,           chkMusic.Value};
}

void frmSetup::ShowChoice(const setup::SetupChoice& choice) {
    cmbDriver3D.SetListIndex(choice.Renderer);
    cmbRozliseni.SetListIndex(choice.Resolution);
    cmbBBP.SetListIndex(choice.Depth);
    cmbFrekvence.SetListIndex(choice.Refresh);
    cmbMod.SetListIndex(choice.Language);
    chkSound.Value = choice.Sound;
    chkMusic.Value = choice.Music;
}

void frmSetup::Tick(FormHost& /*host*/) {
    // The next swap is timed from now, not from the missed deadline, so a late tick pushes every
    // later swap back.
    if (m_clock.Milliseconds() >= m_nextLogo) {
        m_nextLogo = m_clock.Milliseconds() + kLogoMilliseconds;
        picKorvel.Visible = !picKorvel.Visible;
        // Set from the other logo's new value, so exactly one of the two is visible after each
        // swap.
        picHalvek.Visible = !picKorvel.Visible;
    }
    // The test runs as steps across ticks: Playing waits for the sound to end, Drawing lets one
    // tick pass, Report shows the box and returns to Idle.
    switch (m_test) {
        case TestState::Playing:
            if (!m_sound.Playing()) m_test = TestState::Drawing;
            break;
        case TestState::Drawing: m_test = TestState::Report; break;
        case TestState::Report: ShowReport(); break;
        case TestState::Idle: break;
    }
}

void frmSetup::cmdTest_Click() {
    // A click while Testing() is true is ignored; the button also stays disabled until ShowReport.
    if (Testing()) return;
    cmdTest.Enabled = false;
    // The display test uses the choice on screen, not the saved one, and runs within the click;
    // with no DisplayTest callback it is reported as failing at VideoSystem.
    m_displayResult = setup::DisplayResult(m_machine.DisplayTest ? m_machine.DisplayTest(setup::ModeOf(Choice()))
                                                                 : platform::DisplayTestStep::VideoSystem);
    // The sound plays to its end while the window keeps answering; Tick sees it end.
    const platform::SoundTestStep sound = m_sound.Start(files::Resolve(m_appPath, kTestSound));
    m_soundResult = setup::SoundResult(sound);
    // A sound that could not start skips Playing and goes straight to Drawing.
    m_test = sound == platform::SoundTestStep::Passed ? TestState::Playing : TestState::Drawing;
}

void frmSetup::ShowReport() {
    // Idle and the button come back first, so with no MsgBox callback the test still ends, only
    // without showing anything.
    m_test = TestState::Idle;
    cmdTest.Enabled = true;
    if (m_machine.MsgBox) m_machine.MsgBox(setup::TestReport(m_displayResult, m_soundResult), kTitle);
}

void frmSetup::cmdSaveExit_Click() {
    // On a failed write the window stays open with the choice still on screen.
    if (!setup::SaveSettings(ConfigPath(), Choice())) {
        // Closing as if saved would lose the choice without a word.
        if (m_machine.MsgBox) m_machine.MsgBox(kSaveFailed, kErrorTitle);
        return;
    }
    Unload();
}

// Closes without writing anything.
void frmSetup::cmdExit_Click() { Unload(); }
