// The general text table, form text lists and the mode members of the script object.
#include <gtest/gtest.h>

#include "core/GameError.h"
#include "frontend/FormTexts.h"
#include "frontend/clsLanguage.h"
#include "platform/ScriptControl.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

// Members are initialised in declaration order, which matters here: log and table both take the
// folder's path, and table also takes log, so folder must come first and log before table.
class LanguageTest : public ::testing::Test {
protected:
    TestFolder folder;
    clsLogWrite log{folder.Path()};
    clsLanguage table{folder.Path(), log};
};

TEST_F(LanguageTest, CodeIsCutAndPadded) {
    // Each pair is a value given and the code expected. The code is the first three characters,
    // padded with blanks to three, with case kept: "English" gives "Eng", "cz" gives "cz " and the
    // empty string gives three blanks.
    for (const auto& [value, code] : {std::pair{"English", "Eng"}, {"cz", "cz "}, {"", "   "}, {"eng", "eng"}}) {
        table.SetLanguage(value);
        EXPECT_EQ(table.Language(), code);
    }
}

TEST_F(LanguageTest, MainFileFillsTheTable) {
    // The trailing blank of the code "cz " is part of the file name. The test expects the file to
    // be found even though its folder and file name are in upper case here.
    folder.Write("skripta/Lang/MAIN_cz .lng",
                 "function main() { SetText('one'); LanguageObject.SetText('two'); SetText('t' + 'hree'); }");
    table.SetLanguage("cz");
    table.InitByLanguage();
    // Three texts give TOS 4 because entries start at index 1 and TOS is one past the last one
    // filled. A bare SetText and LanguageObject.SetText both add entries, and an expression
    // argument is evaluated before it is stored.
    EXPECT_EQ(table.TOS(), 4);
    EXPECT_EQ(table.GetText(1), "one");
    EXPECT_EQ(table.GetText(3), "three");
    // Index 0, TOS itself and negative indices all lie outside the filled range 1 to TOS-1, and
    // each raises GameError.
    for (int16_t outside : {0, 4, -1}) {
        EXPECT_THROW(table.GetText(outside), GameError) << outside;
    }
}

TEST_F(LanguageTest, FaultyFileLeavesThePartBeforeTheFault) {
    // The third script line calls an unknown function, which ends the run there: 'a' is stored and
    // 'b' never is.
    folder.Write("skripta/lang/main_cze.lng", "function main() {\n SetText('a');\n nosuch();\n SetText('b');\n}");
    table.SetLanguage("cze");
    table.InitByLanguage();
    // TOS 2 means one text was kept, and the log page names the line of the unknown call.
    EXPECT_EQ(table.TOS(), 2);
    EXPECT_NE(folder.Read("log/script.htm").find("Řádek:3"), std::string::npos);

    clsLanguage broken(folder.Path(), log);
    // A syntax error means main never runs, so the table stays empty at TOS 1.
    folder.Write("skripta/lang/main_eng.lng", "function main( { SetText('a'); }");
    broken.SetLanguage("eng");
    broken.InitByLanguage();
    EXPECT_EQ(broken.TOS(), 1);

    // A language with no file behaves the same way: no throw and an empty table.
    clsLanguage missing(folder.Path(), log);
    missing.SetLanguage("xyz");
    missing.InitByLanguage();
    EXPECT_EQ(missing.TOS(), 1);
}

TEST_F(LanguageTest, FormListKeepsTheLastTextOfAnEntry) {
    // Form lists are indexed by the number the script passes. A second SetText for entry 2
    // replaces 'first', whether it is called bare or on OBJ.
    folder.Write("skripta/lang/game_cze.lng",
                 "function main() { SetText(2, 'first'); OBJ.SetText(2, 'second'); SetText(1, 'one'); }");
    // The list is sized to 6 entries, and an entry never set, such as 6, reads as the empty
    // string.
    FormTexts texts(6);
    LoadFormTexts(texts, folder.Path(), "game", "cze", log);
    EXPECT_EQ(texts.Text(1), "one");
    EXPECT_EQ(texts.Text(2), "second");
    EXPECT_EQ(texts.Text(6), "");

    // Entry 9 is beyond the 8 entries of this fixed list. That error ends the script, so entry 2,
    // set afterwards, stays empty.
    folder.Write("skripta/lang/net_cze.lng", "function main() { SetText(1, 'a'); SetText(9, 'too far'); SetText(2, 'b'); }");
    FormTexts fixed(8);
    LoadFormTexts(fixed, folder.Path(), "net", "cze", log);
    EXPECT_EQ(fixed.Text(1), "a");
    EXPECT_EQ(fixed.Text(2), "") << "the error stops the file";

    folder.Write("skripta/lang/results_cze.lng", "function main() { SetText(12, 'last'); }");
    // A list made without a size grows to hold the highest entry set, here 12.
    FormTexts growing;
    LoadFormTexts(growing, folder.Path(), "results", "cze", log);
    EXPECT_EQ(growing.Count(), 12u);
}

// Texts are bounded once they leave the script: one text, and the table as a whole.
TEST_F(LanguageTest, OversizedTextsStopTheFileAndAreLogged) {
    // Array(4097).join('x') puts 'x' between 4097 empty elements, which gives 4096 characters.
    const std::string text4k = "var k4 = new Array(4097).join('x');\n";  // 4096 bytes, the most a text may have
    folder.Write("skripta/lang/main_cze.lng",
                 text4k + "function main() {\n SetText(k4);\n SetText(k4 + 'y');\n SetText('after');\n}");
    table.SetLanguage("cze");
    table.InitByLanguage();
    // The 4096-byte text is stored. The 4097-byte one raises an error that ends the file, so
    // 'after' is never added.
    EXPECT_EQ(table.TOS(), 2) << "the text at its limit is kept, the longer one stops the file";
    EXPECT_EQ(table.GetText(1).size(), 4096u);
    const std::string written = folder.Read("log/script.htm");
    EXPECT_NE(written.find("Řádek:4, Název: Out of string space"), std::string::npos) << written;
    EXPECT_NE(written.find("main_cze.lng"), std::string::npos);

    // Texts of 4 KiB without end: the table stops at 1 MiB.
    clsLanguage endless(folder.Path(), log);
    // main loops without end, so only the table's total limit ends the script.
    folder.Write("skripta/lang/main_eng.lng", text4k + "function main() { for (;;) SetText(k4); }");
    endless.SetLanguage("eng");
    endless.InitByLanguage();
    // 256 texts of 4096 bytes make 1,048,576 bytes, which is exactly 1 MiB, so the 257th text is
    // refused.
    EXPECT_EQ(endless.TOS() - 1, 256);

    // A form's list: an entry set again replaces its text, so only what is kept counts.
    folder.Write("skripta/lang/results_cze.lng",
                 text4k + "function main() {\n for (var i = 0; i < 1000; i++) SetText(1, k4);\n"
                          " for (var j = 1; ; j++) SetText(j, k4);\n}");
    // The first loop keeps only one 4 KiB text in entry 1. The second loop starts by replacing
    // entry 1 again and fills entries 2 to 256 before 1 MiB is reached, so 256 entries remain.
    FormTexts growing;
    LoadFormTexts(growing, folder.Path(), "results", "cze", log);
    EXPECT_EQ(growing.Count(), 256u);
    folder.Write("skripta/lang/game_cze.lng", text4k + "function main() {\n SetText(1, 'a');\n SetText(2, k4 + k4);\n}");
    FormTexts fixed(6);
    LoadFormTexts(fixed, folder.Path(), "game", "cze", log);
    EXPECT_EQ(fixed.Text(1), "a");
    EXPECT_TRUE(fixed.Text(2).empty());
    EXPECT_NE(folder.Read("log/script.htm").find("Řádek:4, Název: Out of string space"), std::string::npos);
}

TEST(ModeMembers, SetTheModifiersFromAScript) {
    TestFolder folder;
    // The script object writes into the Mod modifiers of this program, which the test then reads
    // back.
    Program program(folder.Path(), CommandLine{});
    clsScripts scr(program);
    ScriptControl control;
    control.SetLanguage("JScript");
    // The script calls MODE_LessDamage without the "scr." prefix, and the LessDamage expectation
    // shows that the call still reaches scr.
    control.AddObject("scr", scr, true);
    control.AddCode(
        "function mode() { scr.MODE_AdditionalDamage(-5); MODE_LessDamage(3); scr.MODE_ReplaceWeapons('bazooka', "
        "'bazooka'); scr.MODE_ReplaceAmmo('', 'ammo'); scr.MODE_Gravity(0.5); }");
    control.Run("mode");
    // -5 is stored as given, so the damage bonus may be negative.
    EXPECT_EQ(program.Mod.DamageBonus, -5);
    EXPECT_EQ(program.Mod.LessDamage, 3);
    EXPECT_EQ(program.Mod.ReplaceWeaponTexture, "bazooka");
    EXPECT_EQ(program.Mod.ReplaceAmmoSpecial, "");
    EXPECT_FLOAT_EQ(program.Mod.GravityFactor, 0.5f);
    // ResetModeModifiers returns the bonus to 0, the weapon replacement special to empty and the
    // gravity factor to 1.
    program.Mod.ResetModeModifiers();
    EXPECT_EQ(program.Mod.DamageBonus, 0);
    EXPECT_EQ(program.Mod.ReplaceWeaponSpecial, "");
    EXPECT_FLOAT_EQ(program.Mod.GravityFactor, 1.0f);
}

}  // namespace

