// Fuzzes the settings file config.cfg through the INI reader and the conversions of its values,
// then one write into it, which keeps every other line.
#include "FuzzFolder.h"
#include "platform/Ini.h"
#include "startup/Program.h"
#include "startup/mdlLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::FuzzFolder folder{};
    static Program program{folder.Path(), CommandLine{}};
    folder.Write("config.cfg", fuzz::Bytes(data, size));
    ReadConfig(program);
    ini::WriteProfileString(folder.Path() / "config.cfg", "game", "lang", "eng");
    return 0;
}
