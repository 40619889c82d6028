// SDL events translated for the display and the game.
#include "platform/EventPump.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Keys.h"

namespace platform {

namespace {

// The engine names its keys without SDL's headers; the numbers must be SDL's.
static_assert(Scancode::kEscape == SDL_SCANCODE_ESCAPE && Scancode::kReturn == SDL_SCANCODE_RETURN &&
              Scancode::kBackspace == SDL_SCANCODE_BACKSPACE && Scancode::kKeypadEnter == SDL_SCANCODE_KP_ENTER);
// Each comparison ties an engine constant to SDL's number, so any mismatch stops the build instead
// of mislabelling keys.
static_assert(Scancode::kTab == SDL_SCANCODE_TAB && Scancode::kSpace == SDL_SCANCODE_SPACE &&
              Scancode::kHome == SDL_SCANCODE_HOME && Scancode::kPageUp == SDL_SCANCODE_PAGEUP &&
              Scancode::kDelete == SDL_SCANCODE_DELETE && Scancode::kEnd == SDL_SCANCODE_END &&
              Scancode::kPageDown == SDL_SCANCODE_PAGEDOWN && Scancode::kRight == SDL_SCANCODE_RIGHT &&
              Scancode::kLeft == SDL_SCANCODE_LEFT && Scancode::kDown == SDL_SCANCODE_DOWN &&
              Scancode::kUp == SDL_SCANCODE_UP && Scancode::kLeftShift == SDL_SCANCODE_LSHIFT &&
              Scancode::kRightShift == SDL_SCANCODE_RSHIFT);
static_assert(Keycode::kP == SDLK_p && Keycode::kM == SDLK_m);

// Only changes the display acts on are mapped. Moves, resizes, exposes and the like give nullopt,
// and Pump drops them.
std::optional<WindowChange> ToWindowChange(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::Minimised;
        // Maximising also brings a minimised window back.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowChange::Restored;
        case SDL_WINDOWEVENT_SHOWN: return WindowChange::Shown;
        case SDL_WINDOWEVENT_HIDDEN: return WindowChange::Hidden;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
        default: return std::nullopt;
    }
}

// Maps four buttons to the engine's numbers. X2 and any other button give nullopt, and Pump drops
// their events.
std::optional<int32_t> ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return MouseButton::kLeft;
        case SDL_BUTTON_RIGHT: return MouseButton::kRight;
        case SDL_BUTTON_MIDDLE: return MouseButton::kMiddle;
        case SDL_BUTTON_X1: return MouseButton::kSide;
        default: return std::nullopt;
    }
}

}  // namespace

// Drains every queued SDL event in one call. Window and renderer changes go straight to the
// display, and input events pile up in m_events until TakeEvents.
void EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        InputEvent input;
        switch (event.type) {
            // A quit request only sets the flag; nothing is added to the event list.
            case SDL_QUIT: m_quitRequested = true; break;
            case SDL_WINDOWEVENT:
                // Only events of the display's own window are passed on. Those of any other
                // window, or any arriving with no display set, are ignored.
                if (m_display != nullptr && event.window.windowID == m_display->WindowId()) {
                    if (const auto change = ToWindowChange(event.window.event)) m_display->OnWindowEvent(*change);
                }
                break;
            // Renderer resets name no window, so they reach the display whichever window caused
            // them.
            case SDL_RENDER_TARGETS_RESET:
                if (m_display != nullptr) m_display->OnWindowEvent(WindowChange::TargetsReset);
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (m_display != nullptr) m_display->OnWindowEvent(WindowChange::DeviceReset);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                input.Kind = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                // The scancode names the physical key and the keycode names what the keyboard
                // layout makes of it. Both are kept.
                input.Scancode = event.key.keysym.scancode;
                input.Keycode = event.key.keysym.sym;
                // Set for the automatic repeats of a held key, so a consumer can tell them from
                // real presses.
                input.Repeat = event.key.repeat != 0;
                m_events.push_back(std::move(input));
                break;
            case SDL_MOUSEMOTION:
                input.Kind = InputEvent::Type::MouseMotion;
                // Motion carries both the movement since the last event and the position.
                input.Dx = event.motion.xrel;
                input.Dy = event.motion.yrel;
                input.X = event.motion.x;
                input.Y = event.motion.y;
                m_events.push_back(std::move(input));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A press or release of an unmapped button adds no event.
                if (const auto button = ToButton(event.button.button)) {
                    input.Kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseButtonDown
                                                                   : InputEvent::Type::MouseButtonUp;
                    input.Button = *button;
                    input.X = event.button.x;
                    input.Y = event.button.y;
                    m_events.push_back(std::move(input));
                }
                break;
            case SDL_MOUSEWHEEL:
                input.Kind = InputEvent::Type::MouseWheel;
                // Some systems report "natural" scrolling reversed; the game wants the wheel's own sense.
                input.Wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                // Besides the event, the wheel step is handed to the input state when one is set.
                if (m_input != nullptr) m_input->AddWheel(input.Wheel);
                m_events.push_back(std::move(input));
                break;
            case SDL_TEXTINPUT:
                input.Kind = InputEvent::Type::TextInput;
                // SDL's UTF-8 text is copied into the event's own string.
                input.Text = event.text.text;
                m_events.push_back(std::move(input));
                break;
            default: break;
        }
    }
}

// The queued events are handed over and the list left empty, so each event is taken only once.
std::vector<InputEvent> EventPump::TakeEvents() { return std::exchange(m_events, {}); }

}  // namespace platform
