// The forms on the game window: keeps the open panels in their z-order, hands input to the modal
// one or the one under the mouse, draws the black backdrop and every panel, and presents at the
// display's pace. DoEvents is one pass of that; RunModal repeats it until a form closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Form.h"
#include "frontend/ScreenBackend.h"
#include "platform/Display.h"
#include "platform/EventPump.h"

class FormHost {
public:
    using EventSource = std::function<std::vector<platform::InputEvent>()>;

    /// Forms drawn on an open display; pictures are found under appPath. Paced: each pass waits for
    /// the rest of a display frame (off for headless and repeatable runs, which must not wait).
    FormHost(platform::Display& display, std::filesystem::path appPath, ScreenBackend::SoundHook playSound, bool paced);
    ~FormHost();
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    ScreenBackend& Backend() { return m_backend; }
    platform::Display& Display() { return m_display; }
    int32_t ScreenWidth() const { return m_display.Width(); }
    int32_t ScreenHeight() const { return m_display.Height(); }
    /// A bitmap of the game's folder ("\gfx\gui\guibox.bmp"); nullptr when it is missing.
    std::shared_ptr<controls::Picture> LoadPicture(const std::string& gamePath);
    /// The common window look (gfx/gui/all.bmp), loaded once; nullptr when the picture is missing.
    const controls::Picture* CommonLook();

    /// Puts a form on top of the others (again, when it is shown already). A modal form takes all
    /// input until it leaves.
    void Show(Form& form, bool modal = false);
    /// Takes a form off the screen at once (Form::Unload also runs its OnUnload first).
    void Remove(Form& form);
    bool IsShown(const Form& form) const;
    /// The open forms, bottom first.
    const std::vector<Form*>& Forms() const { return m_forms; }

    /// One pass: takes the waiting input to the forms, runs their ticks, draws and presents.
    void DoEvents();
    /// Shows the form modally and runs passes until it leaves the screen or the program is ending.
    void RunModal(Form& form);
    /// Runs one pass, then waits out the rest of the given time (no waiting when not paced).
    void Pause(double milliseconds);

    /// Whether the window was closed or the pass limit reached: every loop should end.
    bool QuitRequested() const;
    void RequestQuit() { m_quit = true; }
    /// After this many passes QuitRequested becomes true (a run with a frame count).
    void SetPassLimit(std::optional<int64_t> passes) { m_passLimit = passes; }
    int64_t Passes() const { return m_passes; }
    /// Input from elsewhere, taken each pass after the window's own (scripted runs and tests).
    void SetEventSource(EventSource source) { m_source = std::move(source); }

private:
    void Route(const platform::InputEvent& event);
    Form* ModalForm() const;
    Form* FormAt(int32_t x, int32_t y) const;
    void Pass();
    void Draw();
    void WaitUntil(double due) const;

    platform::Display& m_display;
    std::filesystem::path m_appPath;
    ScreenBackend m_backend;
    platform::EventPump m_pump;
    EventSource m_source;
    std::vector<Form*> m_forms;
    std::vector<Form*> m_modal;
    // The form that took a mouse button hears the rest of it.
    Form* m_capture = nullptr;
    std::shared_ptr<controls::Picture> m_commonLook;
    bool m_commonLookTried = false;
    bool m_paced;
    bool m_quit = false;
    std::optional<int64_t> m_passLimit;
    int64_t m_passes = 0;
    double m_lastFrame = 0;
};
