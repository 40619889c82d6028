// The record reader and the scrambled map file.
#include <gtest/gtest.h>

#include "core/GameError.h"
#include "core/RecordReader.h"
#include "world/clsCoding.h"
#include "TestFolder.h"

namespace {

TEST(RecordReader, FieldsAsSequentialInputReadsThem) {
    RecordReader reader("  7 , \"Back, ground.bmp\" ,music.xm\r\n1,2\r\n\r\n\"x\"junk,True\n-3\n");
    EXPECT_EQ(reader.Int16(), 7);
    EXPECT_EQ(reader.Field(), "Back, ground.bmp");
    EXPECT_EQ(reader.Field(), "music.xm");
    EXPECT_EQ(reader.Field(), "1");
    EXPECT_EQ(reader.Field(), "2");
    EXPECT_EQ(reader.Field(), "x") << "blank lines skipped, text after a closing quote dropped";
    EXPECT_TRUE(reader.Boolean());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.Int16(), -3);
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.Field();
        FAIL();
    } catch (const GameError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::kInputPastEndOfFile);
    }
    RecordReader bad("abc,99999");
    EXPECT_THROW(bad.Int16(), GameError);
    EXPECT_THROW(bad.Int16(), GameError);
}

TEST(Coding, PackAndUnpack) {
    TestFolder folder;
    folder.Write("src.txt", "0,0\nback.bmp,hudba.xm\nžluťoučký");
    clsCoding::Code(folder.Path() / "src.txt", folder.Path() / "m.vks");
    const std::string packed = folder.Read("m.vks");
    ASSERT_EQ(packed.substr(0, 17), "MAPSYSTEMv1HALVEK");
    EXPECT_EQ(static_cast<uint8_t>(packed[17]), 255 - '0');
    EXPECT_EQ(static_cast<uint8_t>(packed[20]), 242) << "CR stored as 255 - 13";
    clsCoding::Decode(folder.Path() / "m.vks", folder.Path() / "out.txt");
    EXPECT_EQ(folder.Read("out.txt"), "0,0\r\nback.bmp,hudba.xm\r\nžluťoučký\r\n\r\n");
}

TEST(Coding, EdgeCases) {
    TestFolder folder;
    folder.Write("magic.vks", "MAPSYSTEMv1HALVEK");
    clsCoding::Decode(folder.Path() / "magic.vks", folder.Path() / "a.txt");
    EXPECT_EQ(folder.Read("a.txt"), "\r\n");
    folder.Write("other.vks", std::string("NOTTHEMAGICBYTES!") + static_cast<char>(255 - 'A'));
    clsCoding::Decode(folder.Path() / "other.vks", folder.Path() / "b.txt");
    EXPECT_EQ(folder.Read("b.txt"), "A\r\n") << "the magic is skipped, not checked";
    folder.Write("short.vks", "MAP");
    clsCoding::Decode(folder.Path() / "short.vks", folder.Path() / "c.txt");
    EXPECT_EQ(folder.Read("c.txt"), "\r\n");
    folder.Write("cjk.txt", "中");
    EXPECT_THROW(clsCoding::Code(folder.Path() / "cjk.txt", folder.Path() / "x.vks"), GameError);
    EXPECT_THROW(clsCoding::Decode(folder.Path() / "none.vks", folder.Path() / "y.txt"), GameError);
}

}  // namespace
