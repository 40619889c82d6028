// Fuzzes a texture .info file: its records and the check of a solid block's size.
#include "FuzzFolder.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "core/Text.h"
#include "world/MapFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        RecordReader reader(text::FromFileBytes(fuzz::Bytes(data, size)));
        CheckSolidBlock(ReadTextureInfo(reader), "fuzz.info");
    } catch (const GameError&) {
    }
    return 0;
}
