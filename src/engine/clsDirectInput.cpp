// Polling the keyboard and the mouse into the game's input events, and the keyboard script.
#include "engine/clsDirectInput.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "startup/Program.h"
#include "startup/TextFile.h"

namespace {

constexpr std::string_view kKeysScript = "\\skripta\\keys.script";
constexpr const char* kEngineLog = "engine.htm";

// A reading far beyond anything a mouse reports in one tick is cut to the events' 16-bit range
// rather than wrapped into the opposite direction.
int16_t ToInt16(int32_t value) {
    // For example 40000 becomes 32767 and -40000 becomes -32768.
    return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Both edges are outside: on a 640-wide screen 0 and 640 are rejected, 639.5 accepted.
bool InsideScreen(double position, int32_t size) { return position > 0 && position < size; }

}  // namespace

clsDirectInput::clsDirectInput(Program& program, platform::Input& input)
    : ReadKeyboard([&input](platform::KeyboardState& state) { input.ReadKeyboard(state); }),
      ReadMouse([&input] { return input.ReadMouse(); }),
      m_program(program),
      m_input(input),
      m_sensitivity(program.MouseSens) {
    LoadKeysScript();
}

clsDirectInput::~clsDirectInput() {
    // Capture is released only when Initialize took it.
    if (m_captured) m_input.Capture(false);
}

void clsDirectInput::LoadKeysScript() {
    try {
        const auto bytes = ReadFileBytes(m_program.Resolve(kKeysScript));
        // A missing file goes the same way as a failed read: the failure line is logged and the
        // device name and upper bound keep the values they had.
        if (!bytes) RaiseFileNotFound();
        RecordReader reader(text::FromFileBytes(*bytes));
        // Records of keyword and value; keywords the game does not know are passed over.
        while (!reader.AtEnd()) {
            // Each record is two fields in turn, keyword then value.
            const std::string keyword = reader.Field();
            const std::string value = reader.Field();
            if (files::EqualsIgnoreCase(keyword, "device")) {
                m_deviceName = value;
            } else if (files::EqualsIgnoreCase(keyword, "ubound")) {
                m_upperBound = CByte(std::string_view(value));
            }
        }
        m_program.LogWriter.WriteLog("Nahrávání skripta klávesnice proběhlo ok.", kEngineLog);
    } catch (const GameError&) {
        m_program.LogWriter.WriteLog("Chyba nahrávání skripta klávesnice!;", kEngineLog);
    }
}

void clsDirectInput::Initialize(uint32_t windowId) {
    m_input.Capture(true);
    m_captured = true;
    m_program.LogWriter.WriteLog("DirectInput inicializován. hWnd=" + std::to_string(windowId), kEngineLog);
}

void clsDirectInput::SetCursor(float x, float y) {
    m_cursorX = x;
    // Setting the last position too makes the next CheckMouse move from this point.
    m_cursorY = y;
    m_lastX = x;
    m_lastY = y;
}

void clsDirectInput::CheckKeyboard() {
    if (!ReadKeyboard) return;
    platform::KeyboardState now{};
    ReadKeyboard(now);
    for (size_t code = 0; code < now.size(); ++code) {
        const bool down = now[code] != 0;
        // Only keys whose state changed since the previous snapshot raise events.
        if (down == (m_keys[code] != 0)) continue;
        const auto keyCode = static_cast<uint8_t>(code);
        // While m_skipHeldKeys is set, a key found down is recorded but raises no KeyDown, so keys
        // held at that moment stay silent until pressed again; releases are still reported.
        if (down && KeyDown && !m_skipHeldKeys) KeyDown(keyCode);
        if (!down && KeyUp) KeyUp(keyCode);
    }
    m_keys = now;
    // The skip lasts for one check only.
    m_skipHeldKeys = false;
}

void clsDirectInput::CheckMouse() {
    if (!ReadMouse) return;
    const platform::MouseReading mouse = ReadMouse();

    const double moveX = static_cast<double>(m_sensitivity) * mouse.lX;
    const double moveY = static_cast<double>(m_sensitivity) * mouse.lY;
    // The bounds test uses the current cursor, the new position starts from m_lastX; the two are
    // equal after each CheckMouse and SetCursor. With sensitivity 1.5, lX 3 and x 100, 104.5 is
    // inside and becomes the new x after rounding; an axis whose sum leaves the screen stays put.
    if (InsideScreen(moveX + m_cursorX, m_program.ScreenW)) {
        m_cursorX = static_cast<float>(RoundHalfEven(moveX + m_lastX));
    }
    if (InsideScreen(moveY + m_cursorY, m_program.ScreenH)) {
        m_cursorY = static_cast<float>(RoundHalfEven(moveY + m_lastY));
    }

    // A wheel event goes out only when it turned; MouseMove goes out every check, with the raw,
    // unscaled readings.
    if (mouse.lZ != 0 && MouseRoll) MouseRoll(ToInt16(mouse.lZ));
    if (MouseMove) MouseMove(ToInt16(mouse.lX), ToInt16(mouse.lY), m_cursorX, m_cursorY);
    // Each pressed button raises MouseClick at every check it is held, not just when pressed.
    for (size_t button = 0; button < mouse.Buttons.size(); ++button) {
        if (mouse.Buttons[button] != 0 && MouseClick) MouseClick(m_cursorX, m_cursorY, static_cast<int16_t>(button));
    }

    m_lastX = m_cursorX;
    m_lastY = m_cursorY;
}
