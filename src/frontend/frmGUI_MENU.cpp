// The main menu's opening, items, lighting, credits and drawing.
#include "frontend/frmGUI_MENU.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameError.h"
#include "frontend/FormHost.h"
#include "frontend/ScreenBackend.h"
#include "frontend/frmGUI_BOX.h"
#include "frontend/frmGUI_OPTIONS.h"
#include "frontend/clsLanguage.h"
#include "frontend/frmGUI_GAME.h"
#include "frontend/frmGUI_RESULTS.h"
#include "frontend/frmGUI_SERVER.h"
#include "startup/Program.h"
#include "startup/mdlLoad.h"

namespace {
using Kind = platform::InputEvent::Type;

// The fade runs 30 steps of 255 a tick, so an item settles in nine ticks, about a sixth of a second.
constexpr double kBlendInterval = 20.0;
// The overlay fade and the spectrum sampling each run on their own timer, every 20 ms.
constexpr double kSpectrumInterval = 20.0;

// Indices of the item pictures, as MenuLayout::ItemAt returns them and MenuItem_Click dispatches
// on them.
constexpr int kItemSinglePlayer = 0;
constexpr int kItemNetwork = 1;
constexpr int kItemOptions = 2;
constexpr int kItemCredits = 3;
constexpr int kItemQuit = 4;
constexpr int kItemHost = 5;
constexpr int kItemJoin = 6;
constexpr int kItemProtocol = 7;
constexpr int kItemMaxPlayers = 8;
constexpr int kItemBack = 9;

// Music slots: the title tune and the credits tune are each loaded into one of these once and then
// switched by slot.
constexpr int16_t kTitleSlot = 1;
constexpr int16_t kCreditsSlot = 2;

// Texts of the general table.
constexpr int16_t kTextQuitCaption = 14;
constexpr int16_t kTextQuitQuestion = 15;

const std::string kBoxFont = "Verdana";
constexpr int16_t kBoxFontSize = 10;

constexpr const char* kClickSound = "\\sound\\gui\\click.wav";
constexpr const char* kHoverSound = "\\sound\\gui\\OnMouse.wav";
constexpr const char* kErrorTitle = "Chyba";

// The credits: size 14, headings bold in red over a black shadow, plain lines in a warm white.
const controls::Font kCreditsFont{"Verdana", 14, false};
const controls::Font kHeadingFont{"Verdana", 14, true};
constexpr controls::Colour kHeadingColour{255, 0, 0};
constexpr controls::Colour kShadowColour{0, 0, 0};
constexpr controls::Colour kLineColour{236, 232, 220};
constexpr int32_t kShadowOffset = 2;

const controls::Font kLabelFont{"Verdana", 14, true};
constexpr controls::Colour kLabelColour{255, 230, 150};
}  // namespace

frmGUI_MENU::frmGUI_MENU(Program& program, FormHost& host, BoxFunction showBox)
    : m_program(program),
      m_host(host),
      m_showBox(showBox ? std::move(showBox)
                        : [&program](const std::string& caption, const std::string& text, uint8_t buttons) {
                              // Without a given function, boxes use the game's own message box in
                              // Verdana 10; the lambda holds a reference to program, so program
                              // must outlive the menu.
                              return ShowBox(program, caption, text, buttons, kBoxFont, kBoxFontSize);
                          }),
      m_layout(host.ScreenWidth(), host.ScreenHeight()),
      tmrBlend(*program.Clock),
      Timer1(*program.Clock) {
    // With no window look and no caption band, the form covers the screen edge to edge.
    WindowLook = false;
    CaptionHeight = 0;
    for (controls::PictureBox& item : MenuItem) {
        item.Visible = false;
        Controls.Add(item);
    }
    lblMax.Font = kLabelFont;
    lblMax.ForeColor = kLabelColour;
    lblMax.Shadow = true;
    lblMax.WordWrap = false;
    lblMax.Visible = false;
    // The label shows the current player limit; MenuItem_Click updates it when kItemMaxPlayers is
    // clicked.
    lblMax.Caption = std::to_string(m_program.MaxPlayers);
    Controls.Add(lblMax);
}

frmGUI_MENU::~frmGUI_MENU() = default;

void frmGUI_MENU::Open() {
    Left = 0;
    Top = 0;
    Width = m_host.ScreenWidth();
    Height = m_host.ScreenHeight();
    // Any stale choice from an earlier run is dropped.
    m_choice = Choice::None;
    m_credits.Stop();
    // The picture sizes come first: the script places the items by them.
    LoadPictures();
    LoadScript();
    StartAudio();
    // Every item starts unlit; an overlay only rises under the mouse.
    m_lighting.Light(MenuLighting::kNone);
    m_host.Show(*this);
    // After a game the results screen is loaded over the menu; Tick releases it once it is no
    // longer shown.
    if (m_program.GameStarted) {
        m_results = std::make_unique<frmGUI_RESULTS>(m_program, m_host);
        m_results->Form_Load();
    }
    // Any error the game left behind is shown once the menu is up.
    Form_Activate();
}

void frmGUI_MENU::LoadPictures() {
    m_back = m_host.LoadPicture("\\gfx\\gui\\menuback.bmp");
    const std::string folder = "\\gfx\\gui\\" + m_program.Lang + "\\Item0";
    // Every item from 0: the first item has its pictures like the rest.
    for (int n = 0; n < MenuLayout::kItemCount; ++n) {
        const auto index = static_cast<size_t>(n);
        // Each name joins the language folder, "Item0" and the index; for example, item 3 loads
        // "\gfx\gui\<lang>\Item03_ON.bmp" and the matching _OFF picture.
        m_on[index] = m_host.LoadPicture(folder + std::to_string(n) + "_ON.bmp");
        m_off[index] = m_host.LoadPicture(folder + std::to_string(n) + "_OFF.bmp");
        // The item's size comes from its OFF picture, else from its ON picture, else 0 × 0 when
        // neither loaded.
        const controls::Picture* size = m_off[index] ? m_off[index].get() : m_on[index].get();
        m_layout.SetItemSize(n, size ? size->Width() : 0, size ? size->Height() : 0);
        // The OFF picture is the base and the ON picture an overlay at alpha 0; Tick raises that
        // alpha as the item lights up.
        MenuItem[index].Image = m_off[index];
        MenuItem[index].Overlay = m_on[index];
        MenuItem[index].OverlayAlpha = 0;
    }
}

void frmGUI_MENU::LoadScript() {
    // If setting up the script fails, the error is logged and neither initmenu nor initpositions
    // runs, so the controls are not placed from the script.
    try {
        m_script.SetLanguage("jscript");
        m_script.Reset();
        // The layout is handed to the script as "Init", which is how the procedures below set the
        // item places.
        m_script.AddObject("Init", m_layout, true);
        m_script.AddCode(OpenFile(m_program.Resolve("\\skripta\\menu.script"), m_program.LogWriter));
    } catch (const GameError& e) {
        LogError("menu.script", e.Number(), e.Description());
        return;
    }
    RunScript("initmenu");
    RunScript("initpositions");
}

void frmGUI_MENU::RunScript(const std::string& procedure) {
    try {
        m_script.Run(procedure);
    } catch (const GameError& e) {
        LogError("menu.script: " + procedure, e.Number(), e.Description());
    }
    // This runs even after a script error, so the controls show whatever layout the procedure
    // left.
    PlaceControls();
}

void frmGUI_MENU::LogError(const std::string& where, int number, const std::string& description) {
    m_program.LogWriter.WriteLog("<b>Chyba</b> v menu (" + where + "), #" + std::to_string(number) +
                                     ", Reason:<i>" + description + "</i>",
                                 "error.htm");
}

void frmGUI_MENU::PlaceControls() {
    for (int n = 0; n < MenuLayout::kItemCount; ++n) {
        const MenuPlace& place = m_layout.Item(n);
        controls::PictureBox& item = MenuItem[static_cast<size_t>(n)];
        item.Move(place.Left, place.Top, place.Width, place.Height);
        // An item is visible only when the layout shows it and its OFF picture loaded.
        item.Visible = place.Visible && item.Image != nullptr;
    }
    const MenuPlace& label = m_layout.MaxLabel();
    // The width and height include the shadow offset so the 2-pixel text shadow fits inside the
    // label.
    lblMax.Move(label.Left, label.Top, m_host.Backend().TextWidth(lblMax.Caption, lblMax.Font) + kShadowOffset,
                m_host.Backend().LineHeight(lblMax.Font) + kShadowOffset);
    lblMax.Visible = label.Visible;
}

void frmGUI_MENU::StartAudio() {
    clsDirectSound& audio = m_program.Audio;
    audio.Initialize(static_cast<int32_t>(m_host.Display().WindowId()));
    bool ok = false;
    audio.LoadMusic("\\sound\\music\\title01.xm", kTitleSlot, ok, false);
    audio.LoadMusic("\\sound\\music\\beat-170.xm", kCreditsSlot, ok, false);
    audio.PlayMusic(kTitleSlot);
}

void frmGUI_MENU::Form_Activate() {
    if (m_program.PendingError.empty()) return;
    // The string is moved out and then cleared, because a moved-from string need not be empty;
    // this is what makes the error show only once.
    const std::string error = std::move(m_program.PendingError);
    m_program.PendingError.clear();
    m_showBox(kErrorTitle, error, BoxButtons::kNotice);
}

// Returns the pending choice and resets it to None, so each choice is acted on once.
frmGUI_MENU::Choice frmGUI_MENU::TakeChoice() { return std::exchange(m_choice, Choice::None); }

// at() throws std::out_of_range for an index outside the item array.
bool frmGUI_MENU::HasItemPicture(int n) const { return MenuItem.at(static_cast<size_t>(n)).Image != nullptr; }

void frmGUI_MENU::Notice(const std::string& caption, const std::string& text) {
    m_showBox(caption, text, BoxButtons::kNotice);
}

void frmGUI_MENU::MenuItem_Click(int index) {
    // The click sound plays for every item, before the item's action runs.
    m_program.Audio.PlaySound(kClickSound, clsDirectSound::kNoPosition, 0);
    // The language table may be absent; TextOrEmpty receives the pointer as it is.
    const clsLanguage* texts = m_program.LangTable.get();
    switch (index) {
        case kItemSinglePlayer:
            OpenGameForm(false);
            break;
        case kItemHost:
            OpenGameForm(true);
            break;
        case kItemNetwork:
            RunScript("ShowMP");
            LightUnderMouse();
            break;
        case kItemCredits:
            StartCredits();
            break;
        case kItemQuit:
            // Quit is chosen only when the first button of the question box is the answer; any
            // other answer leaves the menu open.
            if (m_showBox(TextOrEmpty(texts, kTextQuitCaption), TextOrEmpty(texts, kTextQuitQuestion),
                          BoxButtons::kQuestion) == BoxAnswer::kFirst) {
                m_choice = Choice::Quit;
            }
            break;
        case kItemOptions:
            // After the modal options window closes, the item under the mouse's last position is
            // lit again.
            ShowOptions(m_program, m_host);
            LightUnderMouse();
            break;
        case kItemJoin:
            OpenServerForm(std::nullopt);
            LightUnderMouse();
            break;
        case kItemProtocol:
            Notice("Protokol", "Změna protokolu není možná\rv této verzi hry!");
            break;
        case kItemMaxPlayers:
            // The limit steps to its next value and the label is re-placed, because the label's
            // width follows its text.
            m_program.MaxPlayers = NextMaxPlayers(m_program.MaxPlayers);
            lblMax.Caption = std::to_string(m_program.MaxPlayers);
            PlaceControls();
            break;
        case kItemBack:
            RunScript("ShowMain");
            LightUnderMouse();
            break;
        default:
            break;
    }
}

void frmGUI_MENU::OpenGameForm(bool networkMode) {
    // The network game window opens once this one has left the screen.
    m_game = std::make_unique<frmGUI_GAME>(m_program, m_host, std::function<void()>{});
    m_game->NetworkMode = networkMode;
    m_game->Form_Load();
    m_host.RunModal(*m_game);
    // Cancel leaves Confirmed() empty and changes nothing here.
    if (!m_game->Confirmed()) return;
    if (networkMode) {
        // In network mode the confirmed choices become the game to host.
        OpenServerForm(*m_game->Confirmed());
        return;
    }
    m_newGame = *m_game->Confirmed();
    m_choice = Choice::SinglePlayer;
}

void frmGUI_MENU::OpenServerForm(std::optional<NewGameChoices> hostGame) {
    // With no hostGame the window joins a game; it shares the menu's box function.
    m_server = std::make_unique<frmGUI_SERVER>(m_program, m_host, std::move(hostGame), m_showBox);
    m_server->Form_Load();
    m_server->Run();
    if (!m_server->Confirmed()) return;
    m_newGame = *m_server->Confirmed();
    m_choice = Choice::NetworkGame;
}

// Both windows stay owned until the next one replaces them; these getters return them only while
// they are shown.
frmGUI_GAME* frmGUI_MENU::GameForm() const { return m_game && m_game->Shown() ? m_game.get() : nullptr; }

frmGUI_SERVER* frmGUI_MENU::ServerForm() const { return m_server && m_server->Shown() ? m_server.get() : nullptr; }

void frmGUI_MENU::LightItem(int n) {
    // Light reports whether the lit item changed, and the hover sound plays only then.
    if (m_lighting.Light(n)) m_program.Audio.PlaySound(kHoverSound, clsDirectSound::kNoPosition, 0);
}

// m_mouseX and m_mouseY hold -1 until the first mouse motion arrives.
void frmGUI_MENU::LightUnderMouse() { LightItem(m_layout.ItemAt(m_mouseX, m_mouseY)); }

void frmGUI_MENU::StartCredits() {
    m_program.Audio.StopMusic(kTitleSlot);
    m_program.Audio.PlayMusic(kCreditsSlot);
    // The script hides every item for the roll, and the lighting is cleared so no overlay stays
    // lit.
    RunScript("HideAll");
    m_lighting.Light(MenuLighting::kNone);
    std::vector<std::string> lines;
    try {
        LoadTextLines(m_program.Resolve("\\skripta\\credits_" + m_program.Lang + ".txt"), lines);
    } catch (const GameError& e) {
        LogError("credits", e.Number(), e.Description());
    }
    m_credits.SetLines(std::move(lines));
    // The form's height is passed as the starting position and the clock's current time as the
    // start time.
    m_credits.Start(static_cast<float>(Height), m_program.Clock->Milliseconds());
}

void frmGUI_MENU::EndCredits() {
    m_credits.Stop();
    RunScript("ShowMain");
    m_program.Audio.StopMusic(kCreditsSlot);
    m_program.Audio.PlayMusic(kTitleSlot);
}

bool frmGUI_MENU::HandleEvent(const platform::InputEvent& event, FormHost& /*host*/) {
    // While the credits roll, every event is swallowed, and only a mouse press ends the roll.
    if (m_credits.Running()) {
        if (event.Kind == Kind::MouseButtonDown) EndCredits();
        return true;
    }
    if (event.Kind == Kind::MouseMotion) {
        // Positions are stored relative to the form so LightUnderMouse can reuse them after a
        // submenu or a modal window.
        m_mouseX = event.X - Left;
        m_mouseY = event.Y - Top;
        LightUnderMouse();
        return true;
    }
    if (event.Kind == Kind::MouseButtonDown && event.Button == platform::MouseButton::kLeft) {
        const int item = m_layout.ItemAt(event.X - Left, event.Y - Top);
        // ItemAt gives -1 away from the items; an item without a picture ignores clicks.
        if (item >= 0 && HasItemPicture(item)) MenuItem_Click(item);
        return true;
    }
    // Any other event is left to the host.
    return false;
}

void frmGUI_MENU::Tick(FormHost& /*host*/) {
    if (tmrBlend.Timr(kBlendInterval)) {
        m_lighting.FadeTick();
        for (int n = 0; n < MenuLayout::kItemCount; ++n) {
            const float shown = m_lighting.Item(n).Shown;
            // Shown scales kOpaque with rounding; for example, a Shown of 0.5 gives half of
            // kOpaque.
            MenuItem[static_cast<size_t>(n)].OverlayAlpha =
                static_cast<uint8_t>(std::lround(shown * static_cast<float>(controls::kOpaque)));
        }
    }
    // The spectrum feeds the credits layout and is sampled only while music is on; otherwise it
    // keeps its last values.
    if (Timer1.Timr(kSpectrumInterval) && !m_program.NoMusic) m_program.Audio.Music().GetSpectrum(Spectrum);
    // The credits advance every tick by the clock's time, not on a timer.
    m_credits.Advance(m_program.Clock->Milliseconds());
    if (m_results && !m_results->Shown()) m_results.reset();
}

void frmGUI_MENU::Draw(FormHost& host) {
    controls::Backend& out = host.Backend();
    // Only a ScreenPicture backdrop can be copied directly; any other picture, or none, gives a
    // fill in the default colour.
    if (const auto* back = dynamic_cast<const ScreenPicture*>(m_back.get())) {
        // Opaque and scaled once: a plain copy each frame instead of a keyed blend of the whole screen.
        host.Display().StretchBlt(back->Surface(), Width, Height);
    } else {
        out.FillBox({Left, Top, Width, Height}, controls::Colour{}, controls::kOpaque);
    }
    // The items and the label are drawn over the backdrop, then the credits over everything.
    Form::Draw(host);
    if (m_credits.Running()) DrawCredits(host);
}

void frmGUI_MENU::DrawCredits(FormHost& host) {
    controls::Backend& out = host.Backend();
    const double now = m_program.Clock->Milliseconds();
    for (const CreditPlacement& line : m_credits.Layout(Spectrum, now)) {
        if (line.Text.empty()) continue;
        const int32_t lineHeight = out.LineHeight(kCreditsFont);
        // Lines lying wholly above the top or below the bottom of the form are skipped.
        if (line.Y + line.Dy + static_cast<float>(lineHeight) < 0 || line.Y + line.Dy > static_cast<float>(Height)) continue;
        const controls::Font& font = line.Heading ? kHeadingFont : kCreditsFont;
        const int32_t width = out.TextWidth(line.Text, font);
        // Each line is centred in the form and shifted by Dx: on an 800-wide form a 200-wide line
        // starts at 300 + Dx, plus Left.
        const auto x = static_cast<int32_t>(std::lround((static_cast<float>(Width - width)) / 2 + line.Dx)) + Left;
        const auto y = static_cast<int32_t>(std::lround(line.Y + line.Dy)) + Top;
        // The shadow goes first, 2 pixels down and right, so the line drawn next covers it.
        out.DrawText(x + kShadowOffset, y + kShadowOffset, line.Text, font, kShadowColour, controls::kOpaque);
        out.DrawText(x, y, line.Text, font, line.Heading ? kHeadingColour : kLineColour, controls::kOpaque);
    }
}
