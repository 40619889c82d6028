// Keyboard and mouse polling through SDL, with the table between the game's key codes and SDL scancodes.
#include "platform/Input.h"

#include <SDL.h>

namespace platform {

namespace {

struct KeyPair {
    uint8_t dik;
    SDL_Scancode scancode;
};

// Every key of a 105-key PC keyboard under the code config.cfg stores for it.
constexpr KeyPair kKeyTable[] = {
    {1, SDL_SCANCODE_ESCAPE},
    // The main row: 1 .. 9, 0, then minus and equals.
    {2, SDL_SCANCODE_1},
    {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},
    {5, SDL_SCANCODE_4},
    {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},
    {8, SDL_SCANCODE_7},
    {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},
    {11, SDL_SCANCODE_0},
    {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS},
    {14, SDL_SCANCODE_BACKSPACE},
    {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q},
    {17, SDL_SCANCODE_W},
    {18, SDL_SCANCODE_E},
    {19, SDL_SCANCODE_R},
    {20, SDL_SCANCODE_T},
    {21, SDL_SCANCODE_Y},
    {22, SDL_SCANCODE_U},
    {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O},
    {25, SDL_SCANCODE_P},
    {26, SDL_SCANCODE_LEFTBRACKET},
    {27, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN},
    {29, SDL_SCANCODE_LCTRL},
    {30, SDL_SCANCODE_A},
    {31, SDL_SCANCODE_S},
    {32, SDL_SCANCODE_D},
    {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G},
    {35, SDL_SCANCODE_H},
    {36, SDL_SCANCODE_J},
    {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L},
    {39, SDL_SCANCODE_SEMICOLON},
    {40, SDL_SCANCODE_APOSTROPHE},
    {41, SDL_SCANCODE_GRAVE},
    {42, SDL_SCANCODE_LSHIFT},
    {43, SDL_SCANCODE_BACKSLASH},
    {44, SDL_SCANCODE_Z},
    {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},
    {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B},
    {49, SDL_SCANCODE_N},
    {50, SDL_SCANCODE_M},
    {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD},
    {53, SDL_SCANCODE_SLASH},
    {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY},
    {56, SDL_SCANCODE_LALT},
    {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},
    {59, SDL_SCANCODE_F1},
    {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3},
    {62, SDL_SCANCODE_F4},
    {63, SDL_SCANCODE_F5},
    {64, SDL_SCANCODE_F6},
    {65, SDL_SCANCODE_F7},
    {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9},
    {68, SDL_SCANCODE_F10},
    {69, SDL_SCANCODE_NUMLOCKCLEAR},
    {70, SDL_SCANCODE_SCROLLLOCK},
    // The numeric keypad, row by row.
    {71, SDL_SCANCODE_KP_7},
    {72, SDL_SCANCODE_KP_8},
    {73, SDL_SCANCODE_KP_9},
    {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4},
    {76, SDL_SCANCODE_KP_5},
    {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS},
    {79, SDL_SCANCODE_KP_1},
    {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3},
    {82, SDL_SCANCODE_KP_0},
    {83, SDL_SCANCODE_KP_PERIOD},
    // The extra key beside Left Shift on ISO keyboards.
    {86, SDL_SCANCODE_NONUSBACKSLASH},
    {87, SDL_SCANCODE_F11},
    {88, SDL_SCANCODE_F12},
    // Keys that arrive with an extended prefix: their codes are the plain ones plus 128.
    {156, SDL_SCANCODE_KP_ENTER},
    {157, SDL_SCANCODE_RCTRL},
    {181, SDL_SCANCODE_KP_DIVIDE},
    {183, SDL_SCANCODE_PRINTSCREEN},
    {184, SDL_SCANCODE_RALT},
    {197, SDL_SCANCODE_PAUSE},
    {199, SDL_SCANCODE_HOME},
    {200, SDL_SCANCODE_UP},
    {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},
    {207, SDL_SCANCODE_END},
    {208, SDL_SCANCODE_DOWN},
    {209, SDL_SCANCODE_PAGEDOWN},
    {210, SDL_SCANCODE_INSERT},
    {211, SDL_SCANCODE_DELETE},
    {219, SDL_SCANCODE_LGUI},
    {220, SDL_SCANCODE_RGUI},
    {221, SDL_SCANCODE_APPLICATION},
};

// Some systems report the ISO key left of Enter as its own scancode; the game knows it as backslash.
constexpr KeyPair kScancodeAliases[] = {
    {43, SDL_SCANCODE_NONUSHASH},
};

constexpr std::array<SDL_Scancode, kKeyCodeCount> MakeScancodeTable() {
    std::array<SDL_Scancode, kKeyCodeCount> table{};
    for (const KeyPair& pair : kKeyTable) table[pair.dik] = pair.scancode;
    return table;
}

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> MakeDikTable() {
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const KeyPair& pair : kKeyTable) table[pair.scancode] = pair.dik;
    for (const KeyPair& pair : kScancodeAliases) table[pair.scancode] = pair.dik;
    return table;
}

constexpr std::array<SDL_Scancode, kKeyCodeCount> kScancodeOfDik = MakeScancodeTable();
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kDikOfScancode = MakeDikTable();

// SDL's mask bit for each button the game reads, in the game's order.
constexpr std::array<Uint32, kMouseButtonCount> kButtonMasks = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK,
                                                                SDL_BUTTON_X1MASK};

bool IsDown(const Uint8* keys, int keyCount, SDL_Scancode scancode) {
    return scancode != SDL_SCANCODE_UNKNOWN && scancode < keyCount && keys[scancode] != 0;
}

}  // namespace

void Input::ReadKeyboard(KeyboardState& state) const {
    state.fill(0);
    int keyCount = 0;
    const Uint8* keys = SDL_GetKeyboardState(&keyCount);
    if (keys == nullptr) return;
    for (const KeyPair& pair : kKeyTable) {
        if (IsDown(keys, keyCount, pair.scancode)) state[pair.dik] = kPressed;
    }
    for (const KeyPair& pair : kScancodeAliases) {
        if (IsDown(keys, keyCount, pair.scancode)) state[pair.dik] = kPressed;
    }
}

MouseReading Input::ReadMouse() {
    MouseReading reading;
    int dx = 0;
    int dy = 0;
    const Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy);
    reading.lX = dx;
    reading.lY = dy;
    reading.lZ = m_wheel;
    m_wheel = 0;
    for (size_t i = 0; i < kMouseButtonCount; ++i) {
        reading.Buttons[i] = (buttons & kButtonMasks[i]) != 0 ? kPressed : 0;
    }
    return reading;
}

void Input::Capture(bool captured) {
    // A refusal (no relative mode on this system) is harmless: the game still reads the motion.
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    // Motion gathered before the switch would arrive as one jump on the first reading.
    SDL_GetRelativeMouseState(nullptr, nullptr);
}

void Input::StartTextInput() { SDL_StartTextInput(); }

void Input::StopTextInput() { SDL_StopTextInput(); }

int32_t Input::ScancodeOf(uint8_t dik) { return kScancodeOfDik[dik]; }

uint8_t Input::DikOf(int32_t scancode) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return kDikOfScancode[static_cast<size_t>(scancode)];
}

}  // namespace platform
