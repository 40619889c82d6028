// What the setup tool asks of the machine: the names of its display and sound device, a display
// test that opens the chosen mode full screen and closes it again, and a sound test that plays a
// file to its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// SDL's video driver with the name of the first display ("x11: Dell U2415"); empty when no video
/// driver starts.
std::string VideoAdapterName();
/// The name of the default sound device; empty when no device can be found.
std::string SoundDeviceName();

/// A display mode to try: size in pixels, colour depth in bits, refresh rate in Hz, and one of
/// RenderMode.
struct TestMode {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Bpp = 0;
    int32_t Refresh = 0;
    int32_t RenderMode = 0;
};

/// The steps of the display test in the order they run; the result is the one that failed.
enum class DisplayTestStep {
    Passed,
    VideoSystem,  // the video subsystem
    Driver,       // a display on the default driver
    Window,       // the full-screen window that takes the screen
    Mode,         // the chosen size, depth and refresh rate
    BackBuffer,   // a picture of the chosen size to draw into
    Renderer,     // the chosen renderer, with no fallback: the test is there to show it fails
    Restore,      // the desktop's own mode back again
};

/// Opens a full-screen window at the mode (the closest one the display offers that holds it),
/// draws into it with the chosen renderer for showMilliseconds, closes it and checks the desktop
/// is back at its own mode. Everything opened is released whichever step fails.
DisplayTestStep RunDisplayTest(const TestMode& mode, const std::string& title, double showMilliseconds);

/// The steps of the sound test in the order they run.
enum class SoundTestStep {
    Passed,
    Device,    // the audio subsystem
    Share,     // the default device opened for this program
    Speakers,  // stereo output
    File,      // the sound file read
};

/// Plays one sound file on the default device; polled while the caller keeps its window alive.
class SoundCheck {
public:
    SoundCheck();
    ~SoundCheck();
    SoundCheck(const SoundCheck&) = delete;
    SoundCheck& operator=(const SoundCheck&) = delete;

    /// Opens the device and starts the file; Passed when it plays (the device stays open until it
    /// ends), otherwise the failed step with everything closed again.
    SoundTestStep Start(const std::filesystem::path& wav);
    /// Whether the sound still plays; closes the device once it has ended.
    bool Playing();

private:
    void Close();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
