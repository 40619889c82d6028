// Running a language file: the one way both the general table and the forms' lists are filled.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ScriptBinding.h"

class clsLogWrite;

/// The path of skripta/lang/<base>_<lang>.lng under the program folder.
std::filesystem::path LanguageFilePath(const std::filesystem::path& programFolder, const std::string& base,
                                       const std::string& lang);

/// Runs "main" of a language file against a target added under objectName with its members
/// visible. addCodeFirst keeps the order each caller uses. Errors are trapped and noted in
/// script.htm; whatever the script set before failing stays set.
void RunLanguageFile(const std::filesystem::path& file, ScriptObject& target, const std::string& objectName,
                     bool addCodeFirst, const clsLogWrite& log);
