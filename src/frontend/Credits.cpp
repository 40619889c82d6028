// Scrolling and placing the credits lines.
#include "frontend/Credits.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr char kHeadingMark = '#';
// A heading sways on a small circle, each a little out of step with the one before...
constexpr float kWobbleRadius = 4.0f;
constexpr double kWobbleSpeed = 0.004;  // radians per millisecond
constexpr float kWobblePhasePerLine = 0.7f;
// ...and jumps sideways and up with the loudness of one of the music's low bands.
constexpr size_t kSpectrumBands = 16;
constexpr float kSpectrumPush = 60.0f;
constexpr float kSpectrumLift = 20.0f;
}  // namespace

void Credits::SetLines(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    m_lines = std::move(lines);
}

void Credits::Start(float screenHeight, double now) {
    m_startOffset = screenHeight;
    m_offset = screenHeight;
    m_lastStep = now;
    m_running = true;
}

void Credits::Advance(double now) {
    if (!m_running) return;
    const double steps = std::floor((now - m_lastStep) / kStepInterval);
    if (steps < 1) return;
    m_lastStep += steps * kStepInterval;
    m_offset -= static_cast<float>(steps) * kStepPixels;
    const float lastLineBottom = static_cast<float>(m_lines.size() + 1) * kLineHeight + m_offset;
    if (lastLineBottom < 0) m_offset = m_startOffset;
}

void Credits::Stop() {
    m_running = false;
    m_lines.clear();
}

std::vector<CreditPlacement> Credits::Layout(std::span<const float> spectrum, double now) const {
    std::vector<CreditPlacement> placed;
    placed.reserve(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i];
        CreditPlacement p;
        p.Y = static_cast<float>(i + 1) * kLineHeight + m_offset;
        p.Heading = !line.empty() && line.front() == kHeadingMark;
        p.Text = p.Heading ? line.substr(1) : line;
        if (p.Heading) {
            const double angle = now * kWobbleSpeed + static_cast<double>(i) * kWobblePhasePerLine;
            // Music is rarely near full scale: the root lifts the quiet bands into a visible sway.
            const float band = spectrum.empty() ? 0.0f : spectrum[i % std::min(kSpectrumBands, spectrum.size())];
            const float loudness = std::sqrt(std::max(band, 0.0f));
            p.Dx = kWobbleRadius * static_cast<float>(std::sin(angle)) + loudness * kSpectrumPush;
            p.Dy = kWobbleRadius * static_cast<float>(std::cos(angle)) - loudness * kSpectrumLift;
        }
        placed.push_back(std::move(p));
    }
    return placed;
}
