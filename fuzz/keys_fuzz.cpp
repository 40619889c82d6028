// Fuzzes the key scripts: keys.script as the game's input object reads it at start, and keymap.txt
// (key names and their codes) through the same record syntax.
#include "FuzzFolder.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "core/Text.h"
#include "engine/clsDirectInput.h"
#include "platform/Input.h"
#include "startup/Program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::FuzzFolder folder{};
    static Program program{folder.Path(), CommandLine{}};
    static platform::Input input;
    const std::string_view bytes = fuzz::Bytes(data, size);
    folder.Write("skripta/keys.script", bytes);
    clsDirectInput keys(program, input);

    try {
        RecordReader keymap(text::FromFileBytes(bytes));
        while (!keymap.AtEnd()) {
            keymap.Field();
            keymap.Int16();
        }
    } catch (const GameError&) {
    }
    folder.ClearLogs();
    return 0;
}
