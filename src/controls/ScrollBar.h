// A scroll bar, vertical or horizontal: arrows at the ends step by SmallChange, a click on the track
// pages by LargeChange, the thumb can be dragged, and the wheel steps while the mouse is over it.
#pragma once

#include <functional>

#include "controls/Control.h"

namespace controls {

class ScrollBar : public Control {
public:
    bool Vertical = true;
    /// Value changed, by the user or through SetValue.
    std::function<void()> Change;

    int32_t Min() const { return m_min; }
    int32_t Max() const { return m_max; }
    int32_t Value() const { return m_value; }
    int32_t SmallChange = 1;
    int32_t LargeChange = 1;

    /// The range; Max below Min is taken as Min. The value is kept inside it.
    void SetRange(int32_t min, int32_t max);
    /// Sets the value, kept inside the range; Change is called when it moved.
    void SetValue(int32_t value);

    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;

private:
    // Lengths along the bar: the arrow buttons, the track between them and the thumb in it.
    int32_t Length() const { return Vertical ? Height : Width; }
    int32_t Thickness() const { return Vertical ? Width : Height; }
    int32_t ArrowLength() const;
    int32_t ThumbLength() const;
    int32_t ThumbStart() const;
    int32_t Along(const platform::InputEvent& event) const { return Vertical ? event.Y - Top : event.X - Left; }
    Box Part(int32_t start, int32_t length) const;

    int32_t m_min = 0;
    int32_t m_max = 0;
    int32_t m_value = 0;
    bool m_dragging = false;
    int32_t m_dragOffset = 0;
};

}  // namespace controls
