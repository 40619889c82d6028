// The music of a game, by slot.
#include "engine/GameMusic.h"

#include "audio/clsDirectSound.h"

namespace GameMusic {

namespace {
constexpr const char* kMusicFolder = "\\sound\\music\\";
constexpr const char* kLoadingTrack = "beat-170.xm";
constexpr const char* kEndTrack = "HM-TERM.XM";
// The menu plays its title in slot 1 and its second screen's track in slot 2.
constexpr int16_t kTitleSlot = 1;
constexpr int16_t kMenuSecondSlot = 2;
constexpr int16_t kMapSlot = 1;
constexpr int16_t kLoadingSlot = 3;
constexpr int16_t kEndSlot = 2;
}  // namespace

void StartLoading(clsDirectSound& audio) {
    // Nothing else stops the menu's music, and the map's track would otherwise join it.
    audio.StopMusic(kTitleSlot);
    audio.StopMusic(kMenuSecondSlot);
    bool ok = false;
    audio.LoadMusic(std::string(kMusicFolder) + kLoadingTrack, kLoadingSlot, ok, true);
}

void StartMap(clsDirectSound& audio, const std::string& mapMusic) {
    audio.StopMusic(kLoadingSlot);
    audio.FreeMusic(kLoadingSlot);
    bool ok = false;
    audio.LoadMusic(kMusicFolder + mapMusic, kMapSlot, ok, false);
    audio.PlayMusic(kMapSlot);
}

void StartEnd(clsDirectSound& audio) {
    audio.StopMusic(kMapSlot);
    bool ok = false;
    audio.LoadMusic(std::string(kMusicFolder) + kEndTrack, kEndSlot, ok, true);
}

}  // namespace GameMusic
