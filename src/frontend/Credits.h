// The credits that scroll up over the main menu: the lines of the language's credits file, headings
// marked by a leading "#" that dance to the music, half a pixel up every 20 ms until a click.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Where one credits line is drawn this frame.
struct CreditPlacement {
    std::string Text;
    bool Heading = false;
    /// Top of the line on the screen.
    float Y = 0;
    /// How far a heading is pushed from its resting place by the music and the wobble.
    float Dx = 0;
    float Dy = 0;
};

class Credits {
public:
    static constexpr float kLineHeight = 20.0f;
    static constexpr double kStepInterval = 20.0;
    static constexpr float kStepPixels = 0.5f;

    /// Takes the lines of a credits file; a line starting with "#" is a heading (the "#" is not shown).
    void SetLines(std::vector<std::string> lines);
    /// Starts the scroll with the first line just below a screen of that height, at time now (ms).
    void Start(float screenHeight, double now);
    /// Moves the lines up half a pixel for each whole 20 ms since the last step. When the last line
    /// has left the top the credits begin again from below.
    void Advance(double now);
    /// A click ends the credits and forgets their lines.
    void Stop();

    bool Running() const { return m_running; }
    float Offset() const { return m_offset; }
    size_t LineCount() const { return m_lines.size(); }

    /// The lines as drawn now; headings are moved by the spectrum (magnitudes 0..1) and a wobble
    /// that turns with time.
    std::vector<CreditPlacement> Layout(std::span<const float> spectrum, double now) const;

private:
    std::vector<std::string> m_lines;
    bool m_running = false;
    float m_offset = 0;
    float m_startOffset = 0;
    double m_lastStep = 0;
};
