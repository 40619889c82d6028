// What the fuzz targets share: a throw-away program folder that sees the shipped game's content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "TestFolder.h"

namespace fuzz {

/// The built program folder whose content the targets read: $KORVEL_FUZZ_GAME, else the data tree.
inline std::filesystem::path ShippedGame() {
    if (const char* game = std::getenv("KORVEL_FUZZ_GAME"); game && *game) return game;
    return KORVEL_DATA_DIR;
}

/// A program folder with the shipped content linked in (entry by entry, so the target may write its
/// own files beside them); log pages go to its own log folder, cleared between inputs.
class FuzzFolder : public TestFolder {
public:
    explicit FuzzFolder(std::initializer_list<const char*> linked) {
        for (const char* entry : linked) {
            const auto target = ShippedGame() / entry;
            const auto link = Path() / entry;
            std::filesystem::create_directories(link.parent_path());
            if (std::filesystem::exists(target)) std::filesystem::create_symlink(target, link);
        }
        std::filesystem::create_directories(Path() / "log");
        std::filesystem::create_directories(Path() / "tmp");
    }

    /// Keeps the log pages from growing over millions of inputs.
    void ClearLogs() const {
        std::error_code ec;
        for (const auto& page : std::filesystem::directory_iterator(Path() / "log", ec)) std::filesystem::remove(page, ec);
    }
};

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
