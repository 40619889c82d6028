// Filling and drawing the results screen.
#include "frontend/frmGUI_RESULTS.h"

#include "frontend/FormHost.h"
#include "startup/Program.h"

namespace {
// Applied to the window and to every outline, fill and text that Draw paints.
constexpr uint8_t kResultsAlpha = 230;

// Indices into the texts loaded for "results": the window's caption and the two column headings.
constexpr int16_t kTextTitle = 5;
constexpr int16_t kTextNameHeading = 6;
constexpr int16_t kTextFragsHeading = 7;

// The statistics lines under the title band, one under the other.
constexpr int32_t kStatsLeft = 16;
constexpr int32_t kStatsTop = 44;
constexpr int32_t kStatsStep = 22;
// The frame around the table starts here; its height and the column line's end follow the players.
constexpr int32_t kFrameLeft = 8;
constexpr int32_t kFrameTop = 155;
constexpr int32_t kHeadingTop = 168;
constexpr int32_t kColumnLineX = 126;
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonGap = 5;

const controls::Font kTextFont{"Verdana", 10, false};
const controls::Font kHeadingFont{"Verdana", 10, true};
constexpr controls::Colour kWhite{255, 255, 255};
constexpr controls::Colour kBlack{0, 0, 0};
constexpr controls::Colour kFrameColour{150, 150, 170};
constexpr controls::Colour kHeadingColour{255, 220, 120};
}  // namespace

// Only the statistics labels and the close button are controls; the frame, headings and table rows
// are painted by Draw.
frmGUI_RESULTS::frmGUI_RESULTS(Program& program, FormHost& host) : m_program(program), m_host(host) {
    for (controls::Label& label : m_stats) {
        label.Font = kTextFont;
        label.ForeColor = kWhite;
        label.Shadow = true;
        label.WordWrap = false;
        Controls.Add(label);
    }
    btnClose.SoundOnClick = "\\sound\\gui\\click.wav";
    btnClose.Click = [this] { Unload(); };
    Controls.Add(btnClose);
}

void frmGUI_RESULTS::Form_Load() {
    // Shown once per game.
    m_program.GameStarted = false;
    LoadFormTexts(m_texts, m_program.AppPath, "results", m_program.Lang, m_program.LogWriter);
    LookPicture = m_host.LoadPicture("\\gfx\\gui\\all.bmp");

    const auto lines = StatisticsLines(m_texts, m_program.ShotsFired, m_program.ShotsHit, UserDecimalSeparator());
    for (size_t i = 0; i < lines.size(); ++i) {
        m_stats[i].Caption = lines[i];
        m_stats[i].Move(kStatsLeft, kStatsTop + kStatsStep * static_cast<int32_t>(i), kWidth - 2 * kStatsLeft,
                        kStatsStep);
    }

    m_players = m_program.Results.UpperBound();
    Width = kWidth;
    // The height grows with the player count: ResultsLayout gives it in twips, and it is divided
    // here into pixels.
    Height = ResultsLayout::FormHeightTwips(m_players) / ResultsLayout::kTwipsPerPixel;
    m_rows = ResultRows(m_program.Results);

    m_program.ShotsFired = 0;
    m_program.ShotsHit = 0;

    btnClose.Caption = "&Zavřít";
    // Centred near the bottom: left (280 − 100) / 2 = 90, top 29 pixels (24 + 5) above the
    // window's lower edge.
    btnClose.Move((kWidth - kButtonWidth) / 2, Height - kButtonHeight - kButtonGap, kButtonWidth, kButtonHeight);
    Caption = m_texts.Text(kTextTitle);
    Alpha = kResultsAlpha;
    m_host.Show(*this);
    CentreOnScreen();
}

void frmGUI_RESULTS::Draw(FormHost& host) {
    Form::Draw(host);
    controls::Backend& out = host.Backend();
    // Each text is drawn twice, first in black shifted by kShadowShift and then in its colour over
    // it, both at the window's alpha.
    const auto shadowed = [&](int32_t x, int32_t y, const std::string& text, const controls::Font& font,
                              controls::Colour colour) {
        out.DrawText(Left + x + ResultsLayout::kShadowShift, Top + y + ResultsLayout::kShadowShift, text, font, kBlack,
                     Alpha);
        out.DrawText(Left + x, Top + y, text, font, colour, Alpha);
    };
    const controls::Box frame{Left + kFrameLeft, Top + kFrameTop, Width - 2 * kFrameLeft,
                              ResultsLayout::TableFrameHeight(m_players)};
    out.OutlineBox(frame, kFrameColour, Alpha);
    // The column line is a one-pixel-wide fill from the frame's top down to where ResultsLayout
    // ends it for this many players.
    out.FillBox({Left + kColumnLineX, Top + kFrameTop, 1, ResultsLayout::SeparatorBottom(m_players) - kFrameTop},
                kFrameColour, Alpha);
    shadowed(ResultsLayout::kNameX, kHeadingTop, m_texts.Text(kTextNameHeading), kHeadingFont, kHeadingColour);
    shadowed(ResultsLayout::kFragsX, kHeadingTop, m_texts.Text(kTextFragsHeading), kHeadingFont, kHeadingColour);
    // Names are clipped to the name column, 118 pixels from the frame's left edge to the column
    // line, so a long name cannot spill under the frags; the frags are drawn after the clip is
    // popped, without one.
    out.PushClip({Left + kFrameLeft, Top + kFrameTop, kColumnLineX - kFrameLeft, frame.Height});
    for (const ResultRow& row : m_rows) shadowed(ResultsLayout::kNameX, row.Y, row.Name, kTextFont, kWhite);
    out.PopClip();
    for (const ResultRow& row : m_rows) shadowed(ResultsLayout::kFragsX, row.Y, row.Frags, kTextFont, kWhite);
}
