// The picture controls: the picture box, and the skinned picture button and picture check box of
// every front-end form (on and off pictures, a caption over a shadow label, a click sound).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/Control.h"

namespace controls {

/// A picture, drawn at its own size from the box's corner or stretched over the whole box, with an
/// optional second picture blended over it (a fade from one picture to another).
class PictureBox : public Control {
public:
    std::shared_ptr<Picture> Image;
    /// The part of Image shown, in its own pixels; empty shows all of it.
    std::optional<Box> Source;
    bool Stretch = false;
    uint8_t ImageAlpha = kOpaque;
    std::shared_ptr<Picture> Overlay;
    uint8_t OverlayAlpha = 0;

    /// Mouse hooks in the box's own coordinates (0, 0 is its top-left corner).
    std::function<void()> Click;
    std::function<void(int32_t x, int32_t y)> MouseMove;
    std::function<void(int32_t x, int32_t y, int32_t button)> MouseDown;

    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;

private:
    void DrawImage(DrawContext& context, const Picture& picture, uint8_t alpha) const;
    bool m_pressed = false;
};

/// A button drawn from two pictures: the on picture while the mouse is over it or it is pressed,
/// the off picture otherwise. Without pictures it draws a plain button. The caption, with its access
/// key underlined ("&OK"), lies over a shadow label in the middle.
class PictureButton : public Control {
public:
    std::string Caption;
    /// The caption's colour.
    Colour Color{kOpaque, kOpaque, kOpaque};
    controls::Font Font{"Verdana", 10, true};
    /// The sound played when the button is pressed (a game path); empty for none.
    std::string SoundOnClick;
    std::function<void()> Click;

    void SetPictureON(std::shared_ptr<Picture> picture) { m_on = std::move(picture); }
    void setPictureOFF(std::shared_ptr<Picture> picture) { m_off = std::move(picture); }

    bool CanFocus() const override { return true; }
    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;
    void MouseLeft() override { m_hover = false; }

protected:
    /// Whether the button has a picture of its own (otherwise it draws the plain look).
    bool HasPictures() const { return m_on || m_off; }
    /// Whether the on picture shows now.
    virtual bool ShowsOn() const { return m_hover || m_pressed; }
    /// What a completed click does beyond the Click hook.
    virtual void Clicked() {}
    /// The plain look's mark beside the caption (the check box's square); returns the room it takes.
    virtual int32_t DrawPlainMark(DrawContext& /*context*/) { return 0; }

private:
    void Press(Backend& backend);
    void Activate();

    std::shared_ptr<Picture> m_on;
    std::shared_ptr<Picture> m_off;
    bool m_hover = false;
    bool m_pressed = false;
};

/// A check box drawn like the picture button: the on picture while Value is set.
class PictureCheckBox : public PictureButton {
public:
    bool Value = false;
    /// Value changed by the user.
    std::function<void()> Change;

protected:
    bool ShowsOn() const override { return Value; }
    void Clicked() override;
    int32_t DrawPlainMark(DrawContext& context) override;
};

}  // namespace controls
