// Fuzzes a skin script: records of key, part and value applied to a skin's geometry.
#include "FuzzFolder.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "players/Skin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SkinGeometry geometry;
    try {
        ApplySkinScript(text::FromFileBytes(fuzz::Bytes(data, size)), geometry);
    } catch (const GameError&) {
    }
    return 0;
}
