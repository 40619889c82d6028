// A form of the front end: a panel inside the game window with its controls, a constant alpha,
// the common window look with its title, and a caption band that drags it around the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/Control.h"
#include "platform/EventPump.h"

class FormHost;

/// The height of the title band of the common window look, in pixels.
inline constexpr int32_t kTitleBandHeight = 28;

class Form {
public:
    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// The title drawn in the caption band.
    std::string Caption;
    /// Position on the logical screen and size, in pixels.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    /// The whole panel's constant alpha: 255 opaque, 0 invisible.
    uint8_t Alpha = controls::kOpaque;
    /// The height of the band at the top that drags the panel (0: the panel cannot be dragged).
    int32_t CaptionHeight = kTitleBandHeight;
    /// Whether the common window look (frame, title band, title) is drawn behind the controls.
    bool WindowLook = true;
    /// The picture of the window look; none means the host's common one.
    std::shared_ptr<controls::Picture> LookPicture;

    /// The controls, placed relative to the panel's top-left corner.
    controls::ControlGroup Controls;

    /// Moves the panel, kept inside the screen of the host it is shown on.
    void Move(int32_t left, int32_t top);
    /// Puts the panel in the middle of its host's screen.
    void CentreOnScreen();
    /// Whether the panel is on a host's screen now.
    bool Shown() const { return m_host != nullptr; }
    bool Dragging() const { return m_dragging; }
    /// Whether the panel is on its way off the screen (its OnUnload is running).
    bool Unloading() const { return m_unloading; }
    /// Takes the panel off the screen: OnUnload runs first (a fade-out, for instance).
    void Unload();

    /// Draws the panel: the window look, then the controls.
    virtual void Draw(FormHost& host);
    /// Input in screen coordinates. True when the form used it.
    virtual bool HandleEvent(const platform::InputEvent& event, FormHost& host);
    /// Called once every pass of the host's loop while the form is shown (its timers).
    virtual void Tick(FormHost& /*host*/) {}

protected:
    /// The panel was put on the screen.
    virtual void OnShow(FormHost& /*host*/) {}
    /// The panel is about to leave the screen; its host still draws it.
    virtual void OnUnload(FormHost& /*host*/) {}
    /// A drag by the caption band started or ended.
    virtual void DragStarted() {}
    virtual void DragEnded() {}
    FormHost* Host() const { return m_host; }

private:
    friend class FormHost;
    FormHost* m_host = nullptr;
    bool m_unloading = false;
    bool m_dragging = false;
    int32_t m_pressX = 0;
    int32_t m_pressY = 0;
    int32_t m_startLeft = 0;
    int32_t m_startTop = 0;
};

/// The window look shared by every form: the picture drawn as a nine-slice over the box (corners
/// kept, edges stretched, the title band kept whole), or a plain dark frame without a picture.
void DrawWindowLook(controls::Backend& out, const controls::Box& box, const controls::Picture* picture, uint8_t alpha);
/// The title in the title band of a box.
void DrawWindowTitle(controls::Backend& out, const controls::Box& box, const std::string& caption, uint8_t alpha);
