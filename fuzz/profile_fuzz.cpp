// Fuzzes the player profile: its length-prefixed fields, read as a whole file into the settings.
#include "FuzzFolder.h"
#include "startup/PlayerProfile.h"
#include "startup/Program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::FuzzFolder folder{};
    static Program program{folder.Path(), CommandLine{}};
    folder.Write("skripta/config.cfg", fuzz::Bytes(data, size));
    LoadConfig(program);
    folder.ClearLogs();
    return 0;
}
