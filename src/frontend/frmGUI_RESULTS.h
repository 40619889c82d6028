// The results screen after a game: the local player's shots, hits, misses and accuracy, and every
// player's frags in player order, in a small translucent window that can be dragged and closed.
#pragma once

#include <array>
#include <string>

#include "controls/Label.h"
#include "controls/Pictures.h"
#include "frontend/Form.h"
#include "frontend/FormTexts.h"
#include "frontend/ResultsText.h"

struct Program;
class FormHost;

class frmGUI_RESULTS : public Form {
public:
    static constexpr int32_t kWidth = 280;

    frmGUI_RESULTS(Program& program, FormHost& host);

    /// Fills the window from the last game, resets the shot counts and shows it over the menu.
    void Form_Load();

    const std::array<controls::Label, 4>& StatisticsLabels() const { return m_stats; }
    const std::vector<ResultRow>& Rows() const { return m_rows; }
    const controls::PictureButton& CloseButton() const { return btnClose; }

    void Draw(FormHost& host) override;

private:
    Program& m_program;
    FormHost& m_host;
    FormTexts m_texts;
    std::array<controls::Label, 4> m_stats;
    std::vector<ResultRow> m_rows;
    int32_t m_players = 0;
    controls::PictureButton btnClose;
};
