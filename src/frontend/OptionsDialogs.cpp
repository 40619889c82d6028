// The key, mouse, volume and colour forms of the options.
#include "frontend/OptionsDialogs.h"

#include <algorithm>

#include "core/Convert.h"
#include "frontend/FormHost.h"
#include "frontend/frmGUI_BOX.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "startup/clsINI.h"

namespace {
// Paths under the program folder, written with a leading backslash; the settings and keymap paths
// go through Program::Resolve and the pictures through the host's LoadPicture.
constexpr const char* kClickSound = "\\sound\\gui\\click.wav";
constexpr const char* kLookPicture = "\\gfx\\gui\\all.bmp";
constexpr const char* kPalettePicture = "\\gfx\\rgb.bmp";
constexpr const char* kKeymapPath = "\\skripta\\keymap.txt";
constexpr const char* kSettingsPath = "\\config.cfg";

const controls::Font kTextFont{"Verdana", 10, false};
const controls::Font kPickerFont{"Fixedsys", 10, false};
constexpr controls::Colour kWhite{255, 255, 255};
constexpr controls::Colour kPromptColour{255, 220, 120};
constexpr controls::Colour kPreviewEdge{150, 150, 170};

constexpr int32_t kMargin = 16;
// Content starts 12 pixels below the title band that every options form shares.
constexpr int32_t kContentTop = kTitleBandHeight + 12;
constexpr int32_t kRowHeight = 24;
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kBarThickness = 16;

// Key form: a button per action and the key's name beside it.
constexpr int32_t kKeyFormWidth = 320;
constexpr int32_t kActionWidth = 150;
constexpr int32_t kKeyNameLeft = kMargin + kActionWidth + 12;
constexpr int16_t kTextKeyTitle = 1;
constexpr int16_t kTextFirstAction = 2;
constexpr int16_t kTextKeyPrompt = 9;
constexpr int16_t kTextKeyOK = 10;
constexpr int16_t kTextKeyHint = 11;

// Mouse form: the bar on the left, the box and the buttons beside it.
constexpr int32_t kMouseFormWidth = 280;
constexpr int32_t kMouseFormHeight = 220;
constexpr int32_t kMouseBarLength = 150;
constexpr int32_t kMouseSideLeft = 80;
constexpr int32_t kMouseBoxWidth = 80;
constexpr int16_t kTextMouseTitle = 1;
constexpr int16_t kTextMouseLabel = 2;
constexpr int16_t kTextMouseHigher = 3;
constexpr int16_t kTextMouseLower = 4;
constexpr int16_t kTextMouseOK = 5;
constexpr int16_t kTextMouseCancel = 6;

// Sound form: two horizontal bars under their labels.
constexpr int32_t kSoundFormWidth = 320;
constexpr int32_t kSoundFormHeight = 240;
constexpr int32_t kVolumeStep = 100;
constexpr int32_t kMusicStep = 16;
constexpr int16_t kTextSoundTitle = 1;
constexpr int16_t kTextSoundEffects = 2;
constexpr int16_t kTextSoundMusic = 3;
constexpr int16_t kTextSoundNote = 4;
constexpr int16_t kTextSoundClose = 5;

// Colour form: the palette at its own size, the chosen colour beside the buttons.
constexpr int32_t kPaletteWidth = 256;
constexpr int32_t kPaletteHeight = 128;
// The palette keeps its natural 256 pixels with a margin on each side, so the form is 288 wide.
constexpr int32_t kColourFormWidth = kPaletteWidth + 2 * kMargin;
constexpr int32_t kSwatchSize = 24;
constexpr int16_t kTextColourTitle = 1;
constexpr int16_t kTextColourHint = 2;
constexpr int16_t kTextColourChosen = 3;
constexpr int16_t kTextColourOK = 4;
constexpr int16_t kTextColourCancel = 5;

// FromRgb reads red from bits 16..23, green from 8..15 and blue from the lowest byte. The picked
// layout keeps red lowest and blue at kBlueShift.
constexpr int kRedShift = 16;
constexpr int kBlueShift = 16;  // in a picked value, red is the lowest byte
constexpr int kGreenShift = 8;
constexpr uint32_t kByte = 255;

controls::Colour FromRgb(uint32_t rgb) {
    // For example, 0x102030 gives red 0x10, green 0x20 and blue 0x30.
    return {static_cast<uint8_t>((rgb >> kRedShift) & kByte), static_cast<uint8_t>((rgb >> kGreenShift) & kByte),
            static_cast<uint8_t>(rgb & kByte)};
}

// Each call makes a fresh clsINI that only knows its file name; nothing is read here.
clsINI SettingsFile(const Program& program) {
    clsINI ini;
    ini.FileName = program.Resolve(kSettingsPath);
    return ini;
}

// Bottom buttons sit half a margin above the form's lower edge: for a height of 220 that is 220 -
// 24 - 8 = 188.
int32_t BottomRow(int32_t height) { return height - kButtonHeight - kMargin / 2; }
}  // namespace

std::string SettingsNotSavedText(const Program& program, const std::filesystem::path& file) {
    // English needs a code of at least three characters beginning with E or e, so "ENG" is English
    // while a two-letter "EN" falls to Czech.
    const bool english = program.Lang.size() >= 3 && (program.Lang[0] == 'E' || program.Lang[0] == 'e');
    // The \r marks split the message into lines inside the box.
    return (english ? "The settings could not be saved to\r" : "Nastavení nelze uložit do souboru\r") +
           file.string() + (english ? "\rThe file or its folder is read-only." : "\rSoubor nebo složka je jen pro čtení.");
}

// Texts and the look picture are loaded before the size is set, and every dialog calls this from
// its Form_Load so Run can centre the form on these sizes.
void OptionsDialog::Prepare(const std::string& name, int32_t width, int32_t height) {
    LoadFormTexts(m_texts, m_program.AppPath, name, m_program.Lang, m_program.LogWriter);
    LookPicture = m_host.LoadPicture(kLookPicture);
    Width = width;
    Height = height;
}

void OptionsDialog::SetUpButton(controls::PictureButton& button, const std::string& caption,
                                std::function<void()> click) {
    button.Caption = caption;
    button.SoundOnClick = kClickSound;
    button.Click = std::move(click);
}

void OptionsDialog::SetUpLabel(controls::Label& label, const std::string& caption) {
    label.Caption = caption;
    label.Font = kTextFont;
    label.ForeColor = kWhite;
    label.Shadow = true;
    label.WordWrap = true;
}

// A failed write records the settings path for Run to report after the form closes; a later
// success does not clear it. The flag is returned unchanged.
bool OptionsDialog::Saved(bool written) {
    if (!written) m_notSaved = m_program.Resolve(kSettingsPath);
    return written;
}

bool OptionsDialog::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    // Escape closes the form as its closing button would.
    if (event.Kind == platform::InputEvent::Type::KeyDown && event.Scancode == platform::Scancode::kEscape) {
        // Escape is taken before the form's controls see it, and it closes every options dialog,
        // whether or not it has a Cancel button.
        Unload();
        return true;
    }
    return Form::HandleEvent(event, host);
}

void OptionsDialog::Run() {
    // The form is shown modal and centred before RunModal, which returns only once the form
    // unloads.
    m_host.Show(*this, true);
    CentreOnScreen();
    m_host.RunModal(*this);
    // Told once the form is off the screen: the box is a modal form of its own.
    if (!m_notSaved.empty()) ShowBox(m_program, m_texts.Text(1), SettingsNotSavedText(m_program, m_notSaved));
}

// --- Key bindings ---

void frmGUI_OPTKEY::Form_Load() {
    // Beyond one row per bound action there are three rows: one for the prompt and two for the
    // hint.
    const int32_t height = kContentTop + kRowHeight * static_cast<int32_t>(kBoundActions + 3) + kButtonHeight + kMargin;
    Prepare("key", kKeyFormWidth, height);
    Caption = m_texts.Text(kTextKeyTitle);
    // ShowNames indexes the names by key code, so the keymap's list has to reach every code that
    // BoundKeys returns.
    m_names = ReadKeyNames(m_program.Resolve(kKeymapPath));
    m_codes = BoundKeys(m_program);
    for (size_t i = 0; i < kBoundActions; ++i) {
        const auto y = kContentTop + kRowHeight * static_cast<int32_t>(i);
        // Action captions follow one another from text 2. The lambda copies i, so each button
        // waits for its own action.
        SetUpButton(btnAction[i], m_texts.Text(kTextFirstAction + i), [this, i] { AwaitKey(i); });
        btnAction[i].Move(kMargin, y, kActionWidth, kRowHeight - 2);
        // Key names are filled in by ShowNames at the end of the load.
        SetUpLabel(lblKey[i], "");
        lblKey[i].Move(kKeyNameLeft, y + 3, kKeyFormWidth - kKeyNameLeft - kMargin, kRowHeight);
        Controls.Add(btnAction[i]);
        Controls.Add(lblKey[i]);
    }
    const auto below = kContentTop + kRowHeight * static_cast<int32_t>(kBoundActions);
    SetUpLabel(lblPrompt, m_texts.Text(kTextKeyPrompt));
    lblPrompt.ForeColor = kPromptColour;
    // The prompt stays hidden until a button starts waiting for a key.
    lblPrompt.Visible = false;
    lblPrompt.Move(kMargin, below + 4, kKeyFormWidth - 2 * kMargin, kRowHeight);
    SetUpLabel(lblHint, m_texts.Text(kTextKeyHint));
    lblHint.Move(kMargin, below + kRowHeight + 4, kKeyFormWidth - 2 * kMargin, 2 * kRowHeight);
    SetUpButton(btnOK, m_texts.Text(kTextKeyOK), [this] { Confirm(); });
    btnOK.Move((kKeyFormWidth - kButtonWidth) / 2, BottomRow(Height), kButtonWidth, kButtonHeight);
    Controls.Add(lblPrompt);
    Controls.Add(lblHint);
    Controls.Add(btnOK);
    ShowNames();
}

void frmGUI_OPTKEY::ShowNames() {
    // m_codes[i] is used directly as the index into m_names.
    for (size_t i = 0; i < kBoundActions; ++i) lblKey[i].Caption = m_names[m_codes[i]];
}

void frmGUI_OPTKEY::AwaitKey(size_t action) {
    // kBoundActions doubles as "waiting for nothing", so an index at or past it is ignored.
    if (action >= kBoundActions) return;
    m_awaited = action;
    lblPrompt.Visible = true;
    // OK is disabled while a key is awaited, and Confirm checks again, so a binding that is still
    // open is never saved.
    btnOK.Enabled = false;
}

bool frmGUI_OPTKEY::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    if (Awaiting() && event.Kind == platform::InputEvent::Type::KeyDown) {
        // Keys the game has no code for are not taken; the form goes on waiting.
        const uint8_t code = platform::Input::DikOf(event.Scancode);
        // DikOf gives 0 for keys that have no game code.
        if (code != 0) {
            m_codes[m_awaited] = code;
            m_awaited = kBoundActions;
            lblPrompt.Visible = false;
            btnOK.Enabled = true;
            ShowNames();
        }
        // Every key-down is consumed while a key is awaited, so Escape then cannot close the form;
        // it waits for a key with a code.
        return true;
    }
    return OptionsDialog::HandleEvent(event, host);
}

void frmGUI_OPTKEY::Confirm() {
    if (Awaiting()) return;
    // The next game reads the keys from the program; the file keeps them for the next run.
    SetBoundKeys(m_program, m_codes);
    // The program's keys change first, so they apply even if the file cannot be written; the
    // failure is only reported after closing.
    Saved(WriteKeyCodes(SettingsFile(m_program), m_codes));
    Unload();
}

// --- Mouse sensitivity ---

void frmGUI_MOUSE::Form_Load() {
    Prepare("mouse", kMouseFormWidth, kMouseFormHeight);
    Caption = m_texts.Text(kTextMouseTitle);
    scSens.Vertical = true;
    scSens.SetRange(kMouseBarMin, kMouseBarMax);
    scSens.LargeChange = kMouseBarMin;
    // The bar works in its own units, converted from the program's sensitivity, while the box
    // shows the sensitivity itself.
    scSens.SetValue(BarFromSensitivity(m_program.MouseSens));
    scSens.Move(kMargin + 2, kContentTop + kRowHeight, kBarThickness, kMouseBarLength);
    // Moving the bar only rewrites the box. The sensitivity changes on OK.
    scSens.Change = [this] { txtSens.SetText(SensitivityText(SensitivityFromBar(scSens.Value()))); };
    SetUpLabel(lblHigher, m_texts.Text(kTextMouseHigher));
    lblHigher.WordWrap = false;
    lblHigher.Move(kMargin, kContentTop, kMouseSideLeft - kMargin, kRowHeight);
    SetUpLabel(lblLower, m_texts.Text(kTextMouseLower));
    lblLower.WordWrap = false;
    lblLower.Move(kMargin, kContentTop + kRowHeight + kMouseBarLength + 2, kMouseSideLeft - kMargin, kRowHeight);
    SetUpLabel(lblSens, m_texts.Text(kTextMouseLabel));
    lblSens.Move(kMouseSideLeft, kContentTop + kRowHeight, kMouseFormWidth - kMouseSideLeft - kMargin, kRowHeight);
    txtSens.Font = kTextFont;
    txtSens.NumbersOnly = true;
    txtSens.SetText(SensitivityText(m_program.MouseSens));
    txtSens.Move(kMouseSideLeft, kContentTop + 2 * kRowHeight, kMouseBoxWidth, kRowHeight);
    SetUpButton(btnOK, m_texts.Text(kTextMouseOK), [this] { Confirm(); });
    // OK sits one button height plus 4 pixels above Cancel, both in the side column.
    btnOK.Move(kMouseSideLeft, BottomRow(Height) - kButtonHeight - 4, kButtonWidth, kButtonHeight);
    SetUpButton(btnCancel, m_texts.Text(kTextMouseCancel), [this] { Unload(); });
    btnCancel.Move(kMouseSideLeft, BottomRow(Height), kButtonWidth, kButtonHeight);
    for (controls::Control* control : std::initializer_list<controls::Control*>{
             &scSens, &lblHigher, &lblLower, &lblSens, &txtSens, &btnOK, &btnCancel}) {
        Controls.Add(*control);
    }
}

void frmGUI_MOUSE::Confirm() {
    // The setting is read back from its first three characters; store what the next run will read.
    const std::string text = txtSens.Text().substr(0, 3);
    const std::optional<double> value = ParseNumber(text);
    // Text that does not parse changes nothing and the form still closes.
    if (value) {
        m_program.MouseSens = static_cast<float>(*value);
        // The file receives the box's whole text under [game] sens, while the program takes the
        // value of its first three characters now.
        Saved(SettingsFile(m_program).SetValue("game", "sens", txtSens.Text()));
    }
    Unload();
}

// --- Volumes ---

void frmGUI_SOUND::Form_Load() {
    Prepare("sound", kSoundFormWidth, kSoundFormHeight);
    Caption = m_texts.Text(kTextSoundTitle);
    const int32_t barWidth = kSoundFormWidth - 2 * kMargin;
    SetUpLabel(lblSnd, m_texts.Text(kTextSoundEffects));
    lblSnd.Move(kMargin, kContentTop, barWidth, kRowHeight);
    scSnd.Vertical = false;
    scSnd.SetRange(kSoundBarMin, kSoundBarMax);
    scSnd.SmallChange = kVolumeStep;
    // A click in the track moves five arrow steps, 500.
    scSnd.LargeChange = 5 * kVolumeStep;
    scSnd.SetValue(m_program.SoundVolume);
    scSnd.Move(kMargin, kContentTop + kRowHeight, barWidth, kBarThickness);
    // The volume follows the bar live while dragging; the file is written only when the form
    // unloads.
    scSnd.Change = [this] { m_program.SoundVolume = static_cast<int16_t>(scSnd.Value()); };
    SetUpLabel(lblMus, m_texts.Text(kTextSoundMusic));
    lblMus.Move(kMargin, kContentTop + 2 * kRowHeight + 4, barWidth, kRowHeight);
    scMus.Vertical = false;
    scMus.SetRange(kMusicBarMin, kMusicBarMax);
    // Music moves by 4 per arrow click and by 16 per track click.
    scMus.SmallChange = kMusicStep / 4;
    scMus.LargeChange = kMusicStep;
    scMus.SetValue(m_program.MusicVolume);
    scMus.Move(kMargin, kContentTop + 3 * kRowHeight + 4, barWidth, kBarThickness);
    scMus.Change = [this] { m_program.MusicVolume = static_cast<int16_t>(scMus.Value()); };
    SetUpLabel(lblNote, m_texts.Text(kTextSoundNote));
    lblNote.Move(kMargin, kContentTop + 4 * kRowHeight + 8, barWidth, 2 * kRowHeight);
    SetUpButton(btnClose, m_texts.Text(kTextSoundClose), [this] { Unload(); });
    btnClose.Move((kSoundFormWidth - kButtonWidth) / 2, BottomRow(Height), kButtonWidth, kButtonHeight);
    for (controls::Control* control :
         std::initializer_list<controls::Control*>{&lblSnd, &scSnd, &lblMus, &scMus, &lblNote, &btnClose}) {
        Controls.Add(*control);
    }
}

void frmGUI_SOUND::OnUnload(FormHost& /*host*/) {
    // Runs however the form closes, Escape included, so both volumes are always written then.
    Saved(WriteVolumes(SettingsFile(m_program), m_program.SoundVolume, m_program.MusicVolume));
}

// --- Colour picker ---

void frmGUI_COLOR::Form_Load() {
    // The hint may take two lines in the narrow form; the palette starts below both.
    constexpr int32_t kHintRows = 2;
    // The palette starts below the two hint rows.
    const int32_t paletteTop = kContentTop + kHintRows * kRowHeight;
    // Below the palette are two rows for the chosen-colour line and its gap, then the button row
    // and a margin.
    Prepare("color", kColourFormWidth, paletteTop + kPaletteHeight + kRowHeight * 2 + kButtonHeight + kMargin);
    Caption = m_texts.Text(kTextColourTitle);
    picColor.Image = m_host.LoadPicture(kPalettePicture);
    picColor.Move(kMargin, paletteTop, kPaletteWidth, kPaletteHeight);
    picColor.MouseDown = [this](int32_t x, int32_t y, int32_t /*button*/) {
        // Pressing on the palette starts picking, and dragging keeps picking until a button is
        // released.
        m_picking = true;
        Pick(x, y);
    };
    picColor.MouseMove = [this](int32_t x, int32_t y) {
        if (m_picking) Pick(x, y);
    };
    SetUpLabel(lblHint, m_texts.Text(kTextColourHint));
    lblHint.Font = kPickerFont;
    lblHint.Move(kMargin, kContentTop, kPaletteWidth, kHintRows * kRowHeight);
    SetUpLabel(lblChosen, m_texts.Text(kTextColourChosen));
    lblChosen.Font = kPickerFont;
    lblChosen.Move(kMargin, paletteTop + kPaletteHeight + 8, kPaletteWidth - kSwatchSize, kRowHeight);
    SetUpButton(btnOK, m_texts.Text(kTextColourOK), [this] { Confirm(); });
    btnOK.Move(kMargin, BottomRow(Height), kButtonWidth, kButtonHeight);
    SetUpButton(btnCancel, m_texts.Text(kTextColourCancel), [this] { Unload(); });
    btnCancel.Move(Width - kMargin - kButtonWidth, BottomRow(Height), kButtonWidth, kButtonHeight);
    for (controls::Control* control :
         std::initializer_list<controls::Control*>{&picColor, &lblHint, &lblChosen, &btnOK, &btnCancel}) {
        Controls.Add(*control);
    }
    // Until the player picks, the current colour stays.
    const auto component = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * kByte); };
    // Packs the current colour into the picked layout, red lowest, green at 8 and blue at 16. Each
    // component is clamped to 0..1 and truncated, so 0.5 becomes 127.
    m_chosen = component(m_program.PlayerColor.R) | (component(m_program.PlayerColor.G) << kGreenShift) |
               (component(m_program.PlayerColor.B) << kBlueShift);
}

bool frmGUI_COLOR::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    // Any release, even off the palette, stops picking before the event passes on.
    if (event.Kind == platform::InputEvent::Type::MouseButtonUp) m_picking = false;
    return OptionsDialog::HandleEvent(event, host);
}

void frmGUI_COLOR::Pick(int32_t x, int32_t y) {
    // Without a loaded palette, clicks choose nothing.
    if (!picColor.Image) return;
    // A point with no pixel leaves the chosen colour as it was.
    if (const auto rgb = picColor.Image->PixelAt(x, y)) m_chosen = PickedFromRgb(*rgb);
}

void frmGUI_COLOR::Confirm() {
    // Only OK changes the player's colour; Cancel or Escape leave it, and nothing goes to the
    // settings file here.
    m_program.PlayerColor = ColourFromPicked(m_chosen);
    Unload();
}

void frmGUI_COLOR::Draw(FormHost& host) {
    Form::Draw(host);
    // The swatch sits at the form's right margin, level with lblChosen, in screen coordinates from
    // the form's Left and Top.
    const controls::Box swatch{Left + Width - kMargin - kSwatchSize, Top + lblChosen.Top, kSwatchSize, kSwatchSize};
    // Drawn after Form::Draw so it lies over the controls, using the form's own Alpha so it fades
    // with the form.
    host.Backend().FillBox(swatch, FromRgb(PickedFromRgb(m_chosen)), Alpha);
    host.Backend().OutlineBox(swatch, kPreviewEdge, Alpha);
}
