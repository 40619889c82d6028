// Fuzzes a language file, run as the game runs it to fill its table of texts.
#include "FuzzFolder.h"
#include "frontend/clsLanguage.h"
#include "startup/clsLogWrite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::FuzzFolder folder{};
    static const clsLogWrite log{folder.Path()};
    folder.Write("skripta/lang/main_eng.lng", fuzz::Bytes(data, size));
    clsLanguage table{folder.Path(), log};
    table.SetLanguage("eng");
    table.InitByLanguage();
    folder.ClearLogs();
    return 0;
}
