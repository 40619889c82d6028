// Which music plays during a game: the loading track, the map's own track, the end-of-game track.
#pragma once

#include <string>

class clsDirectSound;

namespace GameMusic {

/// The menu's songs (slots 1 and 2) end and the loading track starts in slot 3.
void StartLoading(clsDirectSound& audio);
/// The loading track ends and the map's track (a file under \sound\music\) plays in slot 1.
void StartMap(clsDirectSound& audio, const std::string& mapMusic);
/// The map's track ends and the end-of-game track plays in slot 2.
void StartEnd(clsDirectSound& audio);

}  // namespace GameMusic
