// The options form and its profile.
#include "frontend/frmGUI_OPTIONS.h"

#include "frontend/FormHost.h"
#include "frontend/frmGUI_BOX.h"
#include "net/NetMessage.h"
#include "platform/Files.h"
#include "startup/PlayerProfile.h"
#include "startup/Program.h"

namespace {
constexpr const char* kSkinFolder = "\\skripta\\skins";
constexpr const char* kSkinPattern = "*.script";
// Seven characters are cut from each skin file name, so "red.script" becomes "red".
constexpr size_t kSkinExtensionLength = 7;  // ".script"
constexpr const char* kProfilePath = "\\skripta\\config.cfg";

constexpr int32_t kFormWidth = 420;
constexpr int32_t kFormHeight = 330;
constexpr int32_t kMargin = 16;
// Rows start below the title band and step down by kRow (30).
constexpr int32_t kTop = kTitleBandHeight + 14;
constexpr int32_t kRow = 30;
constexpr int32_t kLabelWidth = 70;
constexpr int32_t kFieldLeft = kMargin + kLabelWidth;
constexpr int32_t kFieldWidth = 170;
constexpr int32_t kFieldHeight = 22;
constexpr int32_t kSideButtonLeft = kFieldLeft + kFieldWidth + 8;
constexpr int32_t kSideButtonWidth = 110;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kPreviewSize = 64;
constexpr int32_t kSmallButtonWidth = 90;
constexpr int32_t kSmallButtonGap = 8;
// The colour preview: the face's back tinted with the player's colour, its front over it.
constexpr uint8_t kTintAlpha = 170;

constexpr int16_t kTextTitle = 1;
constexpr int16_t kTextName = 2;
constexpr int16_t kTextSkin = 3;
constexpr int16_t kTextColour = 4;
constexpr int16_t kTextChange = 5;
constexpr int16_t kTextDone = 6;
constexpr int16_t kTextFree = 7;
constexpr int16_t kTextColourButton = 8;
constexpr int16_t kTextKeys = 9;
constexpr int16_t kTextMouse = 10;
constexpr int16_t kTextSound = 11;
constexpr int16_t kTextClose = 12;
constexpr int16_t kTextPreview = 13;

const controls::Font kTextFont{"Verdana", 10, false};
// A name longer than this would not fit on the HUD's top line, and the network refuses names over
// its byte limit; every letter the fonts draw takes at most three bytes in UTF-8.
constexpr size_t kNameLength = 20;
constexpr size_t kMaxUtf8BytesPerLetter = 3;
static_assert(kNameLength * kMaxUtf8BytesPerLetter <= net::kMaxNameBytes);

uint8_t ColourByte(float component) {
    return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * static_cast<float>(controls::kOpaque));
}
}  // namespace

void frmGUI_OPTIONS::Form_Load() {
    Prepare("options", kFormWidth, kFormHeight);
    Caption = m_texts.Text(kTextTitle);
    // A profile that cannot be read leaves the settings as the game has them.
    LoadConfig(m_program);

    // The fields are filled after LoadConfig so they show the profile's values.
    SetUpLabel(lblName, m_texts.Text(kTextName));
    lblName.Move(kMargin, kTop + 3, kLabelWidth, kFieldHeight);
    txtName.Font = kTextFont;
    txtName.MaxLength = kNameLength;
    txtName.SetText(m_program.PlayerName);
    // The name stays read-only until btnName is pressed; after that, Enter or losing focus while
    // editing takes the name.
    txtName.Enabled = false;
    txtName.Enter = [this] { TakeName(); };
    txtName.LostFocus = [this] {
        // The check stops a focus loss outside editing from taking the name again.
        if (m_editingName) TakeName();
    };
    txtName.Move(kFieldLeft, kTop, kFieldWidth, kFieldHeight);
    SetUpButton(btnName, m_texts.Text(kTextChange), [this] { ToggleNameEditing(); });
    btnName.Move(kSideButtonLeft, kTop, kSideButtonWidth, kFieldHeight);

    SetUpLabel(lblSkin, m_texts.Text(kTextSkin));
    lblSkin.Move(kMargin, kTop + kRow + 3, kLabelWidth, kFieldHeight);
    cmbSkins.Font = kTextFont;
    for (const std::string& file : files::ListFiles(m_program.Resolve(kSkinFolder), kSkinPattern)) {
        cmbSkins.AddItem(file.substr(0, file.size() - kSkinExtensionLength));
    }
    // Selects the entry that matches the current skin regardless of case; with no match the
    // selection stays as it was, and with several matches the last one wins.
    for (int32_t i = 0; i < cmbSkins.ListCount(); ++i) {
        if (files::EqualsIgnoreCase(cmbSkins.Items()[static_cast<size_t>(i)], m_program.PlayerSkin)) {
            cmbSkins.SetListIndex(i);
        }
    }
    // A pick applies the skin at once, without waiting for Done.
    cmbSkins.Click = [this] { ChooseSkin(cmbSkins.ListIndex()); };
    // The list stays locked until btnSkin is pressed.
    cmbSkins.Enabled = false;
    cmbSkins.Move(kFieldLeft, kTop + kRow, kFieldWidth, kFieldHeight);
    SetUpButton(btnSkin, m_texts.Text(kTextChange), [this] { ToggleSkinEditing(); });
    btnSkin.Move(kSideButtonLeft, kTop + kRow, kSideButtonWidth, kFieldHeight);

    SetUpLabel(lblPreview, m_texts.Text(kTextPreview));
    lblPreview.Move(kFieldLeft, kTop + 2 * kRow, kPreviewSize + kMargin, kFieldHeight);
    picHead.Move(kFieldLeft, kTop + 2 * kRow + kFieldHeight, kPreviewSize, kPreviewSize);
    picHead.Stretch = true;
    SetUpLabel(lblColour, m_texts.Text(kTextColour));
    // The colour preview itself is drawn by Draw at this column, not by a control.
    lblColour.Move(kSideButtonLeft, kTop + 2 * kRow, kSideButtonWidth, kFieldHeight);
    m_faceBack = m_host.LoadPicture("\\gfx\\face_back.bmp");
    m_faceFore = m_host.LoadPicture("\\gfx\\face_fore.bmp");

    const int32_t belowPreviews = kTop + 2 * kRow + kFieldHeight + kPreviewSize + kSmallButtonGap;
    // The checkbox gets no click action; its Change handler writes FreeMode.
    SetUpButton(chkFree, m_texts.Text(kTextFree), {});
    chkFree.Value = m_program.FreeMode;
    chkFree.Change = [this] { SetFree(chkFree.Value); };
    chkFree.Move(kMargin, belowPreviews, kFieldWidth, kButtonHeight);

    const int32_t smallRow = belowPreviews + kRow + 4;
    controls::PictureButton* small[] = {&btnColor, &btnKeys, &btnMouse, &btnSnd};
    const int16_t smallTexts[] = {kTextColourButton, kTextKeys, kTextMouse, kTextSound};
    for (size_t i = 0; i < std::size(small); ++i) {
        small[i]->Caption = m_texts.Text(smallTexts[i]);
        small[i]->SoundOnClick = "\\sound\\gui\\click.wav";
        // The buttons stand 98 pixels apart: the fourth starts at 16 + 3 × 98 = 310 and ends at
        // 400, inside the 420-wide form.
        small[i]->Move(kMargin + static_cast<int32_t>(i) * (kSmallButtonWidth + kSmallButtonGap), smallRow,
                       kSmallButtonWidth, kButtonHeight);
    }
    btnColor.Click = [this] { OpenSmallForm<frmGUI_COLOR>(); };
    btnKeys.Click = [this] { OpenSmallForm<frmGUI_OPTKEY>(); };
    btnMouse.Click = [this] { OpenSmallForm<frmGUI_MOUSE>(); };
    btnSnd.Click = [this] { OpenSmallForm<frmGUI_SOUND>(); };
    SetUpButton(btnClose, m_texts.Text(kTextClose), [this] { Unload(); });
    // Centred: (420 − 110) / 2 = 155, with its bottom 8 pixels above the form's bottom edge.
    btnClose.Move((kFormWidth - kSideButtonWidth) / 2, kFormHeight - kButtonHeight - kMargin / 2, kSideButtonWidth,
                  kButtonHeight);

    // Controls are added only after each one is set up and placed.
    for (controls::Control* control : std::initializer_list<controls::Control*>{
             &lblName, &txtName, &btnName, &lblSkin, &cmbSkins, &btnSkin, &lblPreview, &picHead, &lblColour, &chkFree,
             &btnColor, &btnKeys, &btnMouse, &btnSnd, &btnClose}) {
        Controls.Add(*control);
    }
    // Shows the head of the selected skin, or clears the preview when no skin matched.
    ChooseSkin(cmbSkins.ListIndex());
}

void frmGUI_OPTIONS::ChooseSkin(int32_t index) {
    // An index outside the list (-1 for no selection) clears the preview and leaves PlayerSkin
    // unchanged.
    if (index < 0 || index >= cmbSkins.ListCount()) {
        picHead.Image.reset();
        return;
    }
    m_program.PlayerSkin = cmbSkins.Items()[static_cast<size_t>(index)];
    picHead.Image = m_host.LoadPicture("\\gfx\\" + m_program.PlayerSkin + "\\hlava.bmp");
    // The head picture holds the head facing each way side by side; the preview shows the first.
    picHead.Source.reset();
    // The crop is a square the picture's height on a side, so a 256 × 64 picture gives {0, 0, 64,
    // 64}; the reset above keeps a failed load from keeping the previous crop.
    if (picHead.Image) picHead.Source = controls::Box{0, 0, picHead.Image->Height(), picHead.Image->Height()};
}

void frmGUI_OPTIONS::TakeName() {
    m_program.PlayerName = txtName.Text();
    m_editingName = false;
    txtName.Enabled = false;
    btnName.Caption = m_texts.Text(kTextChange);
}

void frmGUI_OPTIONS::ToggleNameEditing() {
    if (m_editingName) {
        TakeName();
        return;
    }
    m_editingName = true;
    txtName.Enabled = true;
    btnName.Caption = m_texts.Text(kTextDone);
    // Focus moves to the field so typing goes there at once.
    Controls.SetFocus(&txtName, m_host.Backend());
}

void frmGUI_OPTIONS::ToggleSkinEditing() {
    // The list is enabled only while editing; picks already apply on click, so Done only locks the
    // list again.
    m_editingSkin = !m_editingSkin;
    cmbSkins.Enabled = m_editingSkin;
    btnSkin.Caption = m_texts.Text(m_editingSkin ? kTextDone : kTextChange);
}

void frmGUI_OPTIONS::SetFree(bool free) { m_program.FreeMode = free; }

void frmGUI_OPTIONS::OnUnload(FormHost& /*host*/) {
    // A name still being edited is kept too.
    if (m_editingName) TakeName();
    // A failed save records the profile path in m_notSaved, while the settings stay applied for
    // this run.
    m_profileNotSaved = !SaveConfig(m_program);
    if (m_profileNotSaved) m_notSaved = m_program.Resolve(kProfilePath);
}

void frmGUI_OPTIONS::Draw(FormHost& host) {
    Form::Draw(host);
    controls::Backend& out = host.Backend();
    // The preview sits at the colour label's column, level with the head picture.
    const controls::Box preview{Left + kSideButtonLeft, Top + picHead.Top, kPreviewSize, kPreviewSize};
    const controls::Colour tint{ColourByte(m_program.PlayerColor.R), ColourByte(m_program.PlayerColor.G),
                                ColourByte(m_program.PlayerColor.B)};
    if (m_faceBack) out.DrawPicture(*m_faceBack, {0, 0, m_faceBack->Width(), m_faceBack->Height()}, preview, Alpha);
    // The tint follows the form's fade: at full Alpha it is kTintAlpha (170), and at half Alpha it
    // is about 85.
    out.FillBox(preview, tint, static_cast<uint8_t>(Alpha * kTintAlpha / controls::kOpaque));
    if (m_faceFore) out.DrawPicture(*m_faceFore, {0, 0, m_faceFore->Width(), m_faceFore->Height()}, preview, Alpha);
}

// Runs the form on the stack until it closes; OnUnload saves the profile on the way out.
void ShowOptions(Program& program, FormHost& host) {
    frmGUI_OPTIONS form(program, host);
    form.Form_Load();
    form.Run();
}
