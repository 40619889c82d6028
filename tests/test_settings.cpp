// The settings file (INI semantics and ReadConfig) and the binary player profile.
#include <gtest/gtest.h>

#include <random>

#include "core/Convert.h"
#include "startup/PlayerProfile.h"
#include "startup/Program.h"
#include "startup/clsINI.h"
#include "startup/mdlLoad.h"
#include "TestFolder.h"

namespace {

// Tests how clsINI reads and writes INI text, how ReadConfig fills a Program from config.cfg in a
// test folder, and how the binary player profile is encoded, saved and decoded. The ReadConfig
// tests start from kCompleteConfig, a file in which every required key converts, and make each
// case by swapping one substring with Replace. The fixture writes that text and calls ReadConfig
// on one Program rooted at the folder. The profile tests go through SaveConfig and LoadConfig on
// skripta/config.cfg, and through EncodeProfile and DecodeProfile on plain strings, including
// random damage that must fail without crashing.
const char* const kCompleteConfig =
    "[media]\nsound=1\nmusic=1\nsndvol=-300\nmusvol=200\n"
    "[grafika]\nw=800\nh=600\nbpp=32\nrefresh=60\nrender=0\n"
    "[game]\nlang=Eng\nsens=2.5\n"
    "[keys]\nleft=30\nright=32\njump=57\nfire=29\nfragtable=15\npause=25\nscreenshot=88\n";

// Only the first occurrence of from is replaced; when it is absent, the EXPECT_NE records a test
// failure that names the missing text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The cases pin the reading rules: section and key names match in any case, blanks around a value
// are dropped, one pair of quotes is removed, a long value is cut, and a second section of the
// same name is never searched. A missing key, section or file yields the default "x".
TEST(Ini, ReadsLikeThePrivateProfileCalls) {
    TestFolder folder;
    folder.Write("a.ini",
                 "; comment\r\n[Game]\r\n  Lang = English  \r\nquoted=\"a b\"\r\nlong=" + std::string(60, 'v') +
                     "\r\n[game]\r\nlater=1\r\n[empty]\r\n");
    clsINI ini;
    ini.FileName = folder.Path() / "a.ini";
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        {"game", "lang", "English"},          // names in any case, blanks around the value dropped
        {"GAME", "quoted", "a b"},            // one pair of quotes removed
        {"game", "long", std::string(49, 'v')},  // cut to the buffer
        {"game", "later", "x"},               // only the first section of a name counts
        {"game", "missing", "x"},
        {"nosuch", "lang", "x"},
        {"empty", "lang", "x"},
    };
    for (const Case& c : cases) {
        const std::string buffer = ini.GetValue(c.section, c.key);
        // Every answer, whether found or a default, has the full buffer size, so only the text up
        // to the first NUL is compared.
        EXPECT_EQ(buffer.size(), clsINI::kValueBuffer);
        EXPECT_EQ(UpToNul(buffer), c.expected) << c.section << "/" << c.key;
    }
    clsINI missing;
    missing.FileName = folder.Path() / "none.ini";
    // A file that does not exist does not fail; it gives the default like any missing key.
    EXPECT_EQ(UpToNul(missing.GetValue("a", "b")), "x");
}

// SetValue edits in place. An existing key, found even as "KEYS", keeps its line and gets the new
// value. A new key goes after the last key of its section, before the blank line. A new section is
// appended at the end. All other lines stay byte for byte.
TEST(Ini, WritingKeepsEverythingElse) {
    TestFolder folder;
    folder.Write("a.ini", "[keys]\r\nleft=30\r\n\r\n[game]\r\nlang=Cze\r\n");
    clsINI ini;
    ini.FileName = folder.Path() / "a.ini";
    ASSERT_TRUE(ini.SetValue("KEYS", "left", "31"));
    ASSERT_TRUE(ini.SetValue("keys", "right", "32"));
    ASSERT_TRUE(ini.SetValue("media", "sndvol", "-100"));
    EXPECT_EQ(folder.Read("a.ini"),
              "[keys]\r\nleft=31\r\nright=32\r\n\r\n[game]\r\nlang=Cze\r\n[media]\r\nsndvol=-100\r\n");
    clsINI fresh;
    // The folder "sub" does not exist yet, and the write still succeeds and reads back, so
    // SetValue creates both the folder and the file.
    fresh.FileName = folder.Path() / "sub" / "new.ini";
    ASSERT_TRUE(fresh.SetValue("game", "sens", "1.5"));
    EXPECT_EQ(UpToNul(fresh.GetValue("game", "sens")), "1.5");
}

// Each Read overwrites config.cfg and runs ReadConfig on the same Program, so a field that a file
// does not set keeps its value from the previous call.
class ReadConfigTest : public ::testing::Test {
protected:
    bool Read(const std::string& config) {
        folder.Write("config.cfg", config);
        return ReadConfig(program);
    }
    TestFolder folder;
    // Declared after folder so that folder is already constructed when its path is passed to
    // Program.
    Program program{folder.Path(), CommandLine{}};
};

TEST_F(ReadConfigTest, CompleteFile) {
    ASSERT_TRUE(Read(kCompleteConfig));
    EXPECT_FALSE(program.NoSound);
    EXPECT_FALSE(program.NoMusic);
    EXPECT_EQ(program.ScreenW, 800);
    EXPECT_EQ(program.ScreenH, 600);
    EXPECT_EQ(program.Lang, "Eng");
    EXPECT_FLOAT_EQ(program.MouseSens, 2.5f);
    EXPECT_EQ(program.KeyScreenshot, 88);
    EXPECT_EQ(program.SoundVolume, -300);
    EXPECT_EQ(program.MusicVolume, 200);
}

// Each case swaps one line and states whether ReadConfig still succeeds. "sens=1.75" reads back as
// 1.7. Lang is cut or padded to three characters: "English" becomes "Eng", "e" becomes "e  ", and
// a missing lang becomes "x  ". "31abc" converts by its leading digits. A key code of 256, a
// volume of 40000, a non-numeric width or a renamed render key each make the read fail.
TEST_F(ReadConfigTest, Conversions) {
    struct Case {
        const char* from;
        const char* to;
        bool ok;
        std::function<void(const Program&)> check;
    };
    const Case cases[] = {
        {"sound=1", "sound=0", true, [](const Program& p) { EXPECT_TRUE(p.NoSound); }},
        {"music=1", "music=2", true, [](const Program& p) { EXPECT_TRUE(p.NoMusic); }},
        {"sens=2.5", "sens=1.75", true, [](const Program& p) { EXPECT_FLOAT_EQ(p.MouseSens, 1.7f); }},
        {"sens=2.5", "sens=10", true, [](const Program& p) { EXPECT_FLOAT_EQ(p.MouseSens, 10.0f); }},
        {"lang=Eng", "lang=English", true, [](const Program& p) { EXPECT_EQ(p.Lang, "Eng"); }},
        {"lang=Eng", "lang=e", true, [](const Program& p) { EXPECT_EQ(p.Lang, "e  "); }},
        {"lang=Eng", "nolang=1", true, [](const Program& p) { EXPECT_EQ(p.Lang, "x  "); }},
        {"left=30", "left=31abc", true, [](const Program& p) { EXPECT_EQ(p.KeyLeft, 31); }},
        {"left=30", "left=256", false, nullptr},
        {"musvol=200", "musvol=40000", false, nullptr},
        {"w=800", "w=wide", false, nullptr},
        {"render=0", "renderer=0", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Reset before every read so that the lang checks see only what this file set.
        program.Lang = "cze";
        EXPECT_EQ(Read(Replace(kCompleteConfig, c.from, c.to)), c.ok);
        // Failing cases carry no check; for them only the return value is compared.
        if (c.check) c.check(program);
    }
}

TEST_F(ReadConfigTest, NamesSettingIsOptional) {
    struct Case {
        const char* line;
        bool shown;
    };
    // Files from before the setting have no such key: the names stay on and the file still reads.
    const Case cases[] = {{"names=0\n", false}, {"names=1\n", true}, {"", true}, {"names=\n", true}, {"names=no\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // ShowNames starts at the opposite of the expected value, so a read that never touched it
        // would fail the check. Only "names=0" turns the names off; an empty or non-numeric value
        // keeps them on, and the read still succeeds.
        program.ShowNames = !c.shown;
        ASSERT_TRUE(Read(Replace(kCompleteConfig, "sens=2.5\n", std::string("sens=2.5\n") + c.line)));
        EXPECT_EQ(program.ShowNames, c.shown);
    }
}

TEST_F(ReadConfigTest, MissingKeysSection) {
    // Keeps everything before "[keys]", so the media, grafika and game sections stay whole.
    const std::string noKeys = std::string(kCompleteConfig).substr(0, std::string(kCompleteConfig).find("[keys]"));
    // A file without [keys] still reads, and every key code is left at 0.
    ASSERT_TRUE(Read(noKeys));
    EXPECT_EQ(program.KeyLeft, 0);
    EXPECT_EQ(program.KeyScreenshot, 0);
}

// Renaming each required key must make ReadConfig fail. The leading "\n" in the search text
// matters: without it, "h=" would first match inside "refresh=".
TEST_F(ReadConfigTest, EveryKeyThatMustConvert) {
    for (const char* key : {"sound=", "music=", "w=", "h=", "bpp=", "refresh=", "render=", "sens="}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Read(Replace(kCompleteConfig, std::string("\n") + key, "\nmissing_")));
    }
    // Writing and then removing the file guarantees that no config.cfg exists, so ReadConfig must
    // report failure.
    folder.Write("config.cfg", "");
    std::filesystem::remove(folder.Path() / "config.cfg");
    EXPECT_FALSE(ReadConfig(program));
}

// The fixed seed makes the 200 runs repeatable. Odd runs wrap the noise in [media] and [keys]
// headers so that it lands inside sections ReadConfig reads. Results are ignored; only the absence
// of a crash is tested.
TEST_F(ReadConfigTest, RandomBytesNeverCrash) {
    std::mt19937 generator(7);
    for (int run = 0; run < 200; ++run) {
        std::string bytes(generator() % 400, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        if (run % 2) bytes = "[media]\n" + bytes + "\n[keys]\n" + bytes;
        Read(bytes);
    }
}

// Sets every profile field to a recognisable value, including a negative ProfileNumber and
// FreeMode on.
ProfileFields SampleProfile(const std::string& name) {
    ProfileFields fields;
    fields.PlayerName = name;
    fields.ProfileNumber = -7;
    fields.PlayerSkin = "vojak";
    fields.Red = 0.5f;
    fields.Green = 0.25f;
    fields.Blue = 1.0f;
    fields.FreeMode = true;
    return fields;
}

// SaveConfig writes skripta/config.cfg over any existing bytes without truncating. Saving "Al"
// over a longer name keeps the file size and leaves the old tail in place, yet LoadConfig returns
// only the new values.
TEST(Profile, RoundTripAndShorterOverLonger) {
    TestFolder folder;
    std::filesystem::create_directories(folder.Path() / "skripta");
    Program program(folder.Path(), CommandLine{});
    // The non-ASCII name takes more bytes than characters, which makes the first save clearly
    // longer than the second.
    const ProfileFields longer = SampleProfile("Dlouhé jméno hráče");
    program.PlayerName = longer.PlayerName;
    program.ProfileNumber = longer.ProfileNumber;
    program.PlayerSkin = longer.PlayerSkin;
    program.PlayerColor = {longer.Red, longer.Green, longer.Blue};
    program.FreeMode = true;
    ASSERT_TRUE(SaveConfig(program));
    const size_t longSize = folder.Read("skripta/config.cfg").size();

    program.PlayerName = "Al";
    ASSERT_TRUE(SaveConfig(program));
    EXPECT_EQ(folder.Read("skripta/config.cfg").size(), longSize) << "the old tail stays";

    Program reader(folder.Path(), CommandLine{});
    ASSERT_TRUE(LoadConfig(reader));
    EXPECT_EQ(reader.PlayerName, "Al");
    EXPECT_EQ(reader.ProfileNumber, -7);
    EXPECT_EQ(reader.PlayerSkin, "vojak");
    EXPECT_FLOAT_EQ(reader.PlayerColor.G, 0.25f);
    EXPECT_TRUE(reader.FreeMode);
}

TEST(Profile, DamagedProfilesFailCleanly) {
    // DecodeProfile gives a result that tests false on failure and is dereferenced with -> on
    // success.
    const std::string good = EncodeProfile(SampleProfile("Hráč"));
    ASSERT_TRUE(DecodeProfile(good));
    std::string lengthPastEnd = good;
    // A first byte of 0xFF makes the leading length claim more data than the string holds.
    lengthPastEnd[0] = '\xFF';
    std::string negativeColour = EncodeProfile(SampleProfile("x"));
    EXPECT_FALSE(DecodeProfile(""));
    EXPECT_FALSE(DecodeProfile(good.substr(0, good.size() - 1))) << "truncated";
    // One byte is not enough for the length field, so decoding fails before any field is read.
    EXPECT_FALSE(DecodeProfile(good.substr(0, 1))) << "half a length";
    EXPECT_FALSE(DecodeProfile(lengthPastEnd));
    // The encoding holds FreeMode as the text "True", so breaking that word must make the flag
    // conversion fail.
    EXPECT_FALSE(DecodeProfile(Replace(good, "True", "Tru?"))) << "flag does not convert";

    ProfileFields negative = SampleProfile("x");
    negative.Red = -0.5f;
    // A negative colour component survives encoding but comes back as its absolute value, 0.5.
    EXPECT_FLOAT_EQ(DecodeProfile(EncodeProfile(negative))->Red, 0.5f) << "absolute value taken";

    // Each of the 500 runs overwrites three random bytes and cuts the result to a random length
    // from 0 to the full size. The result is ignored; only the absence of a crash is tested.
    std::mt19937 generator(11);
    for (int run = 0; run < 500; ++run) {
        std::string bytes = good;
        for (int flips = 0; flips < 3; ++flips) bytes[generator() % bytes.size()] = static_cast<char>(generator());
        DecodeProfile(bytes.substr(0, generator() % (bytes.size() + 1)));
    }
}

// LoadConfig creates skripta/config.cfg even when it fails to find a profile. The second call then
// meets that empty file and fails as well.
TEST(Profile, MissingProfileFailsAndLeavesAnEmptyFile) {
    TestFolder folder;
    std::filesystem::create_directories(folder.Path() / "skripta");
    Program program(folder.Path(), CommandLine{});
    EXPECT_FALSE(LoadConfig(program));
    EXPECT_TRUE(folder.Exists("skripta/config.cfg"));
    EXPECT_FALSE(LoadConfig(program)) << "an empty profile is unreadable too";
}

}  // namespace
