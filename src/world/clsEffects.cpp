// Scripted effects: the script cache, starting an effect's script, its animation and sound, and
// the list that draws the running effects.
#include "world/clsEffects.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "platform/Display.h"
#include "platform/ScriptControl.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "world/World.h"
#include "world/clsParticles.h"

namespace {

constexpr const char* kScriptFolder = "\\skripta\\efekty\\";
constexpr const char* kScriptLanguage = "jscript";
constexpr const char* kInitProcedure = "init";
constexpr const char* kEffectName = "Effect";
constexpr const char* kParticlesName = "Particles";
// Sound variants are numbered from 1, written with a leading zero: 01.wav, 02.wav ...
constexpr const char* kSoundFolder = "\\sound\\";
constexpr const char* kVariantPrefix = "\\0";
constexpr const char* kSoundExtension = ".wav";
// PictureWidth is passed to the sprite routine as a 16-bit value, so wider values are refused
// before the cast.
constexpr int32_t kLargestTexture = std::numeric_limits<int16_t>::max();

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Names are cached lower-cased, so "Boom" and "boom" share one entry, but the file is opened with
// the name as given. Only a cache miss reads a file and counts in m_filesRead.
const std::string& EffectScriptCache::Get(const std::string& name) {
    const std::string key = LowerAscii(name);
    if (const auto found = m_scripts.find(key); found != m_scripts.end()) return found->second;
    const auto bytes = ReadFileBytes(m_program->Resolve(kScriptFolder + name));
    if (!bytes) RaiseFileNotFound();
    ++m_filesRead;
    return m_scripts.emplace(key, text::FromFileBytes(*bytes)).first->second;
}

clsEffects::clsEffects(const EffectServices& services)
    : m_services(services), m_animTimer(*services.program.Clock) {}

void clsEffects::InitEffect(const std::string& name, float x, float y) {
    try {
        const std::string& source = m_services.scripts.Get(name);
        // The script works in screen coordinates.
        m_left = static_cast<float>(x + m_services.world.MapOffsetX);
        m_top = static_cast<float>(y + m_services.world.MapOffsetY);

        ScriptControl* host = m_services.program.ScriptHost.get();
        // A missing host raises like any other failure and is caught below, leaving the effect
        // without a picture.
        if (host == nullptr) throw GameError(ErrorNumber::kObjectVariableNotSet, "Object variable not set");
        host->Reset();
        host->SetLanguage(kScriptLanguage);
        host->AddObject(kEffectName, *this, true);
        host->AddObject(kParticlesName, m_services.particles, true);
        host->AddCode(source);
        host->Run(kInitProcedure);

        // After init, left and top are recomputed from the map position, centring the frame that
        // the script set through Frame. x 100 with Frame(40, 20) gives left 80, and top becomes y
        // - 10.
        m_left = static_cast<float>(x - m_width / 2.0);
        m_top = static_cast<float>(y - m_height / 2.0);
    } catch (const std::exception&) {
        // A broken or missing effect costs only its picture; the game goes on.
    }
}

void clsEffects::Frame(int16_t width, int16_t height) {
    m_width = width;
    m_height = height;
}

void clsEffects::Anim() {
    // Fade drops by kFadeStep on every call, that is on each draw, while frames only advance at
    // the timer's pace.
    m_fade = static_cast<float>(m_fade - kFadeStep);
    if (!m_animTimer.TimerTo(kFrameMilliseconds)) return;
    ++m_frame;
    // With m_frames 3, frames 0 to 3 are shown. Reaching 4 marks the effect for removal and
    // rewinds the frame to 0.
    if (m_frame > m_frames) {
        m_deleteMe = true;
        m_frame = 0;
    }
}

std::string clsEffects::Snd() const {
    // Int truncates maxGen times the random value plus 1. With maxGen 3 and 0.5 this gives 2, and
    // the path is "\sound\" + m_zvuk + "\02.wav".
    const double variant = Int(m_maxGen * m_services.program.Rng.rnd() + 1);
    return kSoundFolder + m_zvuk + kVariantPrefix + FormatNumber(variant) + kSoundExtension;
}

const ScriptClass& clsEffects::GetScriptClass() const {
    // Built once on first use and shared by every effect. A property with no getter can only be
    // set from a script, and one with no setter can only be read.
    static const ScriptClass cls = ScriptClass("clsEffects")
                                       .Property("left", &clsEffects::Left, &clsEffects::SetLeft)
                                       .Property("top", &clsEffects::Top, &clsEffects::SetTop)
                                       .Property("SCRIPT_X", &clsEffects::ScriptX, nullptr)
                                       .Property("SCRIPT_Y", &clsEffects::ScriptY, nullptr)
                                       .Method("Frame", &clsEffects::Frame)
                                       .Property("Width", &clsEffects::Width, nullptr)
                                       .Property("Height", &clsEffects::Height, nullptr)
                                       .Property("Frames", nullptr, &clsEffects::SetFrames)
                                       .Property("FrameX", &clsEffects::FrameX, nullptr)
                                       .Property("FrameY", &clsEffects::FrameY, nullptr)
                                       .Property("PictureWidth", &clsEffects::PictureWidth, nullptr)
                                       .Property("PictureHeight", &clsEffects::PictureHeight, nullptr)
                                       .Property("Fade", &clsEffects::Fade, nullptr)
                                       .Property("Alfa", &clsEffects::Alfa, nullptr)
                                       .Property("SetAlfa", nullptr, &clsEffects::SetAlfa)
                                       .Property("Typ", &clsEffects::Typ, nullptr)
                                       .Property("SetTyp", nullptr, &clsEffects::SetTyp)
                                       .Property("Zvuk", nullptr, &clsEffects::SetZvuk)
                                       .Property("MaxGen", nullptr, &clsEffects::SetMaxGen)
                                       .Property("Snd", &clsEffects::Snd, nullptr)
                                       .Property("DeleteMe", &clsEffects::DeleteMe, nullptr)
                                       .Property("Index", nullptr, &clsEffects::SetIndex);
    return cls;
}

clsEffects& EffectList::SpawnEffect(const std::string& script, float x, float y, float shotX, float shotY) {
    // The list owns the effect from the start. Because it is held by a unique_ptr, its address
    // stays fixed while the vector grows, so the returned reference stays usable until the effect
    // is removed.
    m_effects.push_back(std::make_unique<clsEffects>(m_services));
    clsEffects& effect = *m_effects.back();
    // The given position is used only when both coordinates are non-zero; if either is 0, the shot
    // position is used.
    if (x != 0.0f && y != 0.0f) {
        effect.InitEffect(script, x, y);
    } else {
        effect.InitEffect(script, shotX, shotY);
    }
    // The sound callback is optional, and it receives the effect's left as set after init.
    if (PlaySound) PlaySound(effect.Snd(), effect.Left());
    return effect;
}

void EffectList::DrawEffects(platform::Display& display, const EffectImages& images, double offsetX,
                             double offsetY) {
    // Effects spawned during this pass wait until the next one to be drawn; the size check guards
    // against removals shrinking the list.
    const size_t atStart = m_effects.size();
    for (size_t i = 0; i < atStart && i < m_effects.size(); ++i) {
        clsEffects& effect = *m_effects[i];
        // The sprite routine's source rectangle names its last column and row.
        const platform::Rect src{effect.FrameX(), effect.FrameY(), effect.FrameX() + effect.Width(),
                                 effect.FrameY() + effect.Height()};
        // Anim runs after src was taken, so this draw shows the frame as it was before advancing.
        effect.Anim();

        // A Typ outside the image list draws nothing instead of indexing past the list.
        const bool knownTyp = effect.Typ() >= 0 && static_cast<size_t>(effect.Typ()) < images.size();
        platform::Surface* image = knownTyp ? images[static_cast<size_t>(effect.Typ())] : nullptr;
        // A script may leave the strip empty or set it to a size no texture can have.
        const bool drawable = image != nullptr && effect.Width() > 0 && effect.Height() > 0 &&
                              effect.PictureWidth() > 0 && effect.PictureWidth() <= kLargestTexture;
        if (drawable) {
            int16_t destW = effect.Width();
            int16_t destH = effect.Height();
            display.ZobrazSprajt(*image, static_cast<float>(effect.Left() + offsetX),
                                 static_cast<float>(effect.Top() + offsetY), effect.Width(), effect.Height(), 0, 0,
                                 src, destW, destH, effect.Alfa() ? platform::kAdditiveBlend : 0, effect.Fade(), 1, 1,
                                 1, 0, static_cast<int16_t>(effect.PictureWidth()), effect.PictureHeight());
        }
        // An effect that Anim has just finished is still drawn in this pass, then removed.
        if (effect.DeleteMe()) RemoveEffect(i);
    }
}

void EffectList::RemoveEffect(size_t index) {
    // An index past the end raises Subscript instead of erasing.
    if (index >= m_effects.size()) RaiseSubscript();
    m_effects.erase(m_effects.begin() + static_cast<std::ptrdiff_t>(index));
}
