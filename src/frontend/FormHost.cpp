// The front end's loop over the forms: input, ticks, drawing and pacing.
#include "frontend/FormHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/GameError.h"
#include "platform/Files.h"

namespace {
using Kind = platform::InputEvent::Type;

// A display frame at 60 Hz: the pace the forms are drawn at when nothing waits for vsync.
constexpr double kFrameMilliseconds = 1000.0 / 60.0;
const char* const kCommonLookPath = "\\gfx\\gui\\all.bmp";

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsMouse(const platform::InputEvent& event) {
    return event.Kind == Kind::MouseMotion || event.Kind == Kind::MouseButtonDown || event.Kind == Kind::MouseButtonUp;
}
}  // namespace

FormHost::FormHost(platform::Display& display, std::filesystem::path appPath, ScreenBackend::SoundHook playSound,
                   bool paced)
    : m_display(display), m_appPath(std::move(appPath)), m_backend(display, std::move(playSound)), m_paced(paced) {
    m_pump.Attach(&m_display);
    m_display.SetFontFolder(m_appPath / "fonts");
    // Typed text is wanted only while a text box has the focus (the system may start it by itself).
    m_display.SetTextInput(false);
}

FormHost::~FormHost() {
    for (Form* form : m_forms) form->m_host = nullptr;
}

std::shared_ptr<controls::Picture> FormHost::LoadPicture(const std::string& gamePath) {
    return m_backend.LoadPicture(files::Resolve(m_appPath, gamePath));
}

const controls::Picture* FormHost::CommonLook() {
    if (!m_commonLookTried) {
        m_commonLookTried = true;
        m_commonLook = LoadPicture(kCommonLookPath);
    }
    return m_commonLook.get();
}

void FormHost::Show(Form& form, bool modal) {
    std::erase(m_forms, &form);
    m_forms.push_back(&form);
    const bool wasShown = form.m_host == this;
    form.m_host = this;
    if (modal && std::find(m_modal.begin(), m_modal.end(), &form) == m_modal.end()) m_modal.push_back(&form);
    if (!wasShown) {
        form.Move(form.Left, form.Top);
        form.OnShow(*this);
    }
}

void FormHost::Remove(Form& form) {
    std::erase(m_forms, &form);
    std::erase(m_modal, &form);
    if (m_capture == &form) m_capture = nullptr;
    if (form.m_host == this) form.m_host = nullptr;
}

bool FormHost::IsShown(const Form& form) const {
    return std::find(m_forms.begin(), m_forms.end(), &form) != m_forms.end();
}

Form* FormHost::ModalForm() const { return m_modal.empty() ? nullptr : m_modal.back(); }

Form* FormHost::FormAt(int32_t x, int32_t y) const {
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it) {
        const Form& form = **it;
        if (x >= form.Left && y >= form.Top && x < form.Left + form.Width && y < form.Top + form.Height) return *it;
    }
    return nullptr;
}

void FormHost::Route(const platform::InputEvent& event) {
    Form* target = nullptr;
    if (Form* modal = ModalForm()) {
        // Under a modal form nothing else hears anything.
        target = modal;
    } else if (IsMouse(event)) {
        target = m_capture != nullptr ? m_capture : FormAt(event.X, event.Y);
        if (event.Kind == Kind::MouseButtonDown && target != nullptr && target != m_forms.back()) {
            // A click brings a form to the front.
            Show(*target);
        }
    } else if (!m_forms.empty()) {
        target = m_forms.back();
    }
    if (event.Kind == Kind::MouseButtonDown) m_capture = target;
    if (event.Kind == Kind::MouseButtonUp) m_capture = nullptr;
    if (target != nullptr) target->HandleEvent(event, *this);
}

bool FormHost::QuitRequested() const {
    return m_quit || m_pump.QuitRequested() || (m_passLimit && m_passes >= *m_passLimit);
}

void FormHost::DoEvents() {
    Pass();
    WaitUntil(m_lastFrame + kFrameMilliseconds);
    m_lastFrame = NowMilliseconds();
}

void FormHost::Pass() {
    ++m_passes;
    m_pump.Pump();
    std::vector<platform::InputEvent> events = m_pump.TakeEvents();
    if (m_source) {
        for (auto& event : m_source()) events.push_back(std::move(event));
    }
    for (const platform::InputEvent& event : events) Route(event);
    // A tick may close a form (or open one): each form shown at the start of the pass ticks once.
    const std::vector<Form*> ticking = m_forms;
    for (Form* form : ticking) {
        if (IsShown(*form)) form->Tick(*this);
    }
    Draw();
}

void FormHost::Draw() {
    if (!m_display.IsOpen()) return;
    if (m_display.NeedsRebuild()) m_display.Rebuild();
    if (!m_display.IsDisplayReady()) return;
    try {
        m_display.FillBlack();
        for (Form* form : std::vector<Form*>(m_forms)) form->Draw(*this);
        m_display.ClearClip();
        m_display.FlipScreen();
    } catch (const GameError&) {
        // A frame the renderer refused is simply not shown; the next pass draws anew.
        m_display.ClearClip();
    }
}

void FormHost::WaitUntil(double due) const {
    if (!m_paced) return;
    const double now = NowMilliseconds();
    if (now < due) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
}

void FormHost::RunModal(Form& form) {
    Show(form, true);
    while (IsShown(form) && !QuitRequested()) DoEvents();
}

void FormHost::Pause(double milliseconds) {
    const double until = NowMilliseconds() + milliseconds;
    Pass();
    WaitUntil(until);
}
