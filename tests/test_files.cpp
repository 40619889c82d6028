// Where game paths land: the portable program folder, and an installed game whose data tree is
// shared and read-only while each player's settings, logs and screenshots live in their own folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

/// Sets (or, given nothing, unsets) environment variables for one test and restores them after.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) Set(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

constexpr const char* kShippedSettings = "[media]\r\nsound=1\r\n";
constexpr const char* kShippedProfile = "profile";

/// An installed game in a temporary prefix (prefix/bin beside prefix/share/korvel) and a home for
/// its players.
class InstalledGame : public ::testing::Test {
protected:
    InstalledGame() {
        m_root.Write("prefix/bin/korvel", "");
        m_root.Write("prefix/share/korvel/config.cfg", kShippedSettings);
        m_root.Write("prefix/share/korvel/skripta/config.cfg", kShippedProfile);
        m_root.Write("prefix/share/korvel/skripta/keys.script", "");
        m_root.Write("prefix/share/korvel/mapy/Sklad.vks", "");
        fs::create_directories(Home());
    }

    fs::path Bin() const { return m_root.Path() / "prefix/bin"; }
    fs::path Data() const { return m_root.Path() / "prefix/share/korvel"; }
    fs::path Home() const { return m_root.Path() / "home"; }

    /// The player's XDG folders under the home, as a desktop session sets them.
    ScopedEnvironment PlayerSession(const std::string& player) const {
        const fs::path home = Home() / player;
        return ScopedEnvironment{{"HOME", home.string()},
                                 {"XDG_CONFIG_HOME", (home / "cfg").string()},
                                 {"XDG_STATE_HOME", (home / "state").string()},
                                 {"XDG_DATA_HOME", (home / "share").string()}};
    }

    TestFolder m_root;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(InstalledGame, EachPathGoesToItsRoot) {
    const auto session = PlayerSession("anna");
    const fs::path home = Home() / "anna";
    struct Case {
        const char* gamePath;
        fs::path expected;
    };
    const Case cases[] = {
        {"\\mapy\\sklad.vks", Data() / "mapy/Sklad.vks"},  // the shared data, matched without regard to case
        {"\\skripta\\keys.script", Data() / "skripta/keys.script"},
        {"\\skripta", Data() / "skripta"},
        {"\\korvel", Bin() / "korvel"},  // the launcher starts the game beside it
        {"\\config.cfg", home / "cfg/korvel/config.cfg"},
        {"\\skripta\\config.cfg", home / "cfg/korvel/skripta/config.cfg"},
        {"\\log\\engine.htm", home / "state/korvel/log/engine.htm"},
        {"\\log\\start.log", home / "state/korvel/log/start.log"},
        {"\\screenshots\\shot0001.jpg", home / "share/korvel/screenshots/shot0001.jpg"},
    };
    ASSERT_TRUE(files::IsInstalled(Bin()));
    for (const auto& c : cases) EXPECT_EQ(files::Resolve(Bin(), c.gamePath), c.expected) << c.gamePath;
    EXPECT_EQ(files::Resolve(Bin() / "", "\\mapy\\sklad.vks"), Data() / "mapy/Sklad.vks") << "with a trailing slash";
    // The folders the game writes into without making them exist from the first use on.
    EXPECT_TRUE(fs::is_directory(home / "state/korvel/log"));
    EXPECT_TRUE(fs::is_directory(home / "share/korvel/screenshots"));
}

TEST_F(InstalledGame, PlayersStartFromTheShippedSettingsAndKeepTheirOwn) {
    // The shipped copies may be read-only; the player's must still be writable.
    fs::permissions(Data() / "config.cfg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::path annaSettings;
    {
        const auto session = PlayerSession("anna");
        annaSettings = files::Resolve(Bin(), "\\config.cfg");
        EXPECT_EQ(ReadAll(annaSettings), kShippedSettings);
        EXPECT_EQ(ReadAll(files::Resolve(Bin(), "\\skripta\\config.cfg")), kShippedProfile);
        EXPECT_NE(fs::status(annaSettings).permissions() & fs::perms::owner_write, fs::perms::none);
        std::ofstream(annaSettings, std::ios::binary | std::ios::trunc) << "[media]\r\nsound=0\r\n";
        EXPECT_EQ(ReadAll(files::Resolve(Bin(), "\\config.cfg")), "[media]\r\nsound=0\r\n");
    }
    {
        const auto session = PlayerSession("boris");
        EXPECT_EQ(ReadAll(files::Resolve(Bin(), "\\config.cfg")), kShippedSettings);
    }
    EXPECT_EQ(ReadAll(annaSettings), "[media]\r\nsound=0\r\n");
    EXPECT_EQ(ReadAll(Data() / "config.cfg"), kShippedSettings);
}

TEST_F(InstalledGame, UnsetEmptyOrRelativeFoldersFallBackToTheHome) {
    const fs::path home = Home() / "anna";
    const auto session = ScopedEnvironment{{"HOME", home.string()},
                                           {"XDG_CONFIG_HOME", std::nullopt},
                                           {"XDG_STATE_HOME", ""},
                                           {"XDG_DATA_HOME", "relative/share"}};
    EXPECT_EQ(files::Resolve(Bin(), "\\config.cfg"), home / ".config/korvel/config.cfg");
    EXPECT_EQ(files::Resolve(Bin(), "\\log\\engine.htm"), home / ".local/state/korvel/log/engine.htm");
    EXPECT_EQ(files::Resolve(Bin(), "\\screenshots\\a.jpg"), home / ".local/share/korvel/screenshots/a.jpg");
}

TEST(PortableGame, EverythingStaysInTheProgramFolder) {
    TestFolder root;
    root.Write("game/config.cfg", "");
    root.Write("bin/config.cfg", "");  // a folder named bin, but without an installed data tree
    for (const char* folder : {"game", "bin"}) {
        const fs::path program = root.Path() / folder;
        EXPECT_FALSE(files::IsInstalled(program)) << folder;
        EXPECT_EQ(files::Resolve(program, "\\CONFIG.CFG"), program / "config.cfg");
        EXPECT_EQ(files::Resolve(program, "\\log\\engine.htm"), program / "log/engine.htm");
        // A portable folder is used as it is: a missing log folder is not made for it.
        EXPECT_FALSE(fs::exists(program / "log")) << folder;
    }
}

}  // namespace
