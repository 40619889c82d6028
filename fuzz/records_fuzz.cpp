// Fuzzes the record reader shared by maps, skins, key scripts and .info files: each field is read
// as the type the previous one's first byte picks, so every conversion meets every kind of text.
#include "FuzzFolder.h"
#include "core/GameError.h"
#include "core/RecordReader.h"

namespace {
enum class Kind { Field, Int16, Single, Boolean, Count };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RecordReader reader{std::string(fuzz::Bytes(data, size))};
    try {
        Kind next = Kind::Field;
        while (!reader.AtEnd()) {
            switch (next) {
                case Kind::Field: {
                    const std::string field = reader.Field();
                    const auto pick = field.empty() ? 0 : static_cast<unsigned char>(field[0]);
                    next = static_cast<Kind>(pick % static_cast<unsigned>(Kind::Count));
                    continue;
                }
                case Kind::Int16: reader.Int16(); break;
                case Kind::Single: reader.Single(); break;
                case Kind::Boolean: reader.Boolean(); break;
                case Kind::Count: break;
            }
            next = Kind::Field;
        }
    } catch (const GameError&) {
    }
    return 0;
}
