// The game's keyboard and mouse object: polled once a tick, it turns key-state changes, mouse motion,
// the wheel and held buttons into the game's input events and keeps the on-screen cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Input.h"

struct Program;

class clsDirectInput {
public:
    using KeyboardReader = std::function<void(platform::KeyboardState&)>;
    using MouseReader = std::function<platform::MouseReading()>;

    /// Where the cursor stands when the object is made.
    static constexpr float kStartX = 10.0f;
    static constexpr float kStartY = 10.0f;

    /// Takes the mouse sensitivity from the program and reads "\skripta\keys.script" (device name and
    /// upper bound), logging to engine.htm whether that worked. A missing or malformed script leaves
    /// the defaults; the object works either way. Readings come from input until replaced below.
    clsDirectInput(Program& program, platform::Input& input);
    /// Lets the mouse go if Initialize captured it.
    ~clsDirectInput();
    clsDirectInput(const clsDirectInput&) = delete;
    clsDirectInput& operator=(const clsDirectInput&) = delete;

    /// Captures the mouse for the game and logs the window it serves (its SDL window id).
    void Initialize(uint32_t windowId);

    /// Reads the keys and raises KeyDown for each key pressed since the last check and KeyUp for each
    /// released: holding a key gives one KeyDown, letting it go one KeyUp.
    void CheckKeyboard();

    /// The keys down at the next check were already handled as window key events (the key that closed
    /// the chat line): that check raises no KeyDown for them. Their release still raises KeyUp.
    void SkipHeldKeys() { m_skipHeldKeys = true; }

    /// Reads the mouse and moves the cursor by sensitivity x motion, each axis only while the new place
    /// stays strictly inside the screen (ScreenW x ScreenH). Then raises MouseRoll for wheel notches,
    /// MouseMove always, and MouseClick once for every button held, on every check while it is held.
    void CheckMouse();

    /// The cursor on the game screen.
    float CursorX() const { return m_cursorX; }
    float CursorY() const { return m_cursorY; }
    /// Puts the cursor somewhere; the next check moves it from there.
    void SetCursor(float x, float y);

    float Sensitivity() const { return m_sensitivity; }
    /// What keys.script named: the device and the upper bound of the key codes.
    const std::string& DeviceName() const { return m_deviceName; }
    uint8_t UpperBound() const { return m_upperBound; }

    // The game's input events, each left unset when nobody listens. Motion, wheel notches and
    // button numbers (0 left, 1 right, 2 middle, 3 side) are raw; x and y are the cursor.
    std::function<void(int16_t dx, int16_t dy, float x, float y)> MouseMove;
    std::function<void(float x, float y, int16_t button)> MouseClick;
    std::function<void(int16_t dz)> MouseRoll;
    std::function<void(uint8_t code)> KeyDown;
    std::function<void(uint8_t code)> KeyUp;

    /// Where the checks get their readings: the platform input unless replaced (tests feed states here).
    KeyboardReader ReadKeyboard;
    MouseReader ReadMouse;

private:
    void LoadKeysScript();

    Program& m_program;
    platform::Input& m_input;
    float m_sensitivity;
    float m_cursorX = kStartX;
    float m_cursorY = kStartY;
    // The cursor as the previous mouse check left it.
    float m_lastX = kStartX;
    float m_lastY = kStartY;
    platform::KeyboardState m_keys{};
    std::string m_deviceName;
    uint8_t m_upperBound = 0;
    bool m_captured = false;
    bool m_skipHeldKeys = false;
};
