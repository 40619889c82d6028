// The game's own bitmap fonts, read back from the program folder, as the source of every caption
// the menu pictures carry: the captions then match the game's text and need no font library.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "Mask.h"

class BitmapFont {
public:
    /// Reads a font sheet: Windows-1250 characters from code 32 on, in a 16x16 grid of equal
    /// cells, white bodies with a dark outline on the magenta key. Throws std::runtime_error.
    explicit BitmapFont(const std::filesystem::path& sheet);

    /// The UTF-8 text set proportionally: each glyph trimmed to its ink and spaced by tracking
    /// pixels. Only the glyph bodies are covered; callers draw their own outline and glow. A
    /// character the font's code page lacks throws std::runtime_error, so no caption loses a letter.
    Mask Text(std::string_view utf8, int tracking) const;
    /// The height of the cells, which is the height of every text mask.
    int CellHeight() const { return m_cellH; }

private:
    static constexpr int kCells = 256 - 32;
    struct Ink {
        int left = 0;   // first inked column of the cell
        int width = 0;  // inked columns (0 for a blank cell)
    };

    int m_cellW = 0;
    int m_cellH = 0;
    Mask m_sheet;
    std::array<Ink, kCells> m_ink{};
};
