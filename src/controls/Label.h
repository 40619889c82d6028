// A label: text in a font and colour, optionally over a shadow, broken into lines at CR and LF and
// wrapped to its width. A label without a size shows its whole text unwrapped from its corner.
#pragma once

#include <functional>
#include <string>

#include "controls/Control.h"

namespace controls {

enum class Alignment { Left, Centre, Right };

class Label : public Control {
public:
    std::string Caption;
    controls::Font Font;
    Colour ForeColor{kOpaque, kOpaque, kOpaque};
    /// The shadow: the same text in ShadowColor moved ShadowOffset pixels right and down.
    bool Shadow = false;
    Colour ShadowColor{};
    int32_t ShadowOffset = 1;
    controls::Alignment Alignment = controls::Alignment::Left;
    /// Lines wider than the label are broken between words.
    bool WordWrap = true;
    /// A plain background behind the text (none by default: the label is transparent).
    bool Opaque = false;
    Colour BackColor{};
    /// Clicked; a label without a click handler lets the mouse through to its form.
    std::function<void()> Click;

    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;
};

}  // namespace controls
