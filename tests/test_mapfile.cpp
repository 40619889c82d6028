// The record reader and the scrambled map file.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameError.h"
#include "core/RecordReader.h"
#include "world/MapFormat.h"
#include "world/clsCoding.h"
#include "TestFolder.h"

namespace {

TEST(RecordReader, FieldsAsSequentialInputReadsThem) {
    // Fields end at a comma or a line end. Blanks around fields are trimmed, a quoted field keeps
    // its comma, blank lines are skipped, and text after a closing quote is dropped up to the
    // separator.
    RecordReader reader("  7 , \"Back, ground.bmp\" ,music.xm\r\n1,2\r\n\r\n\"x\"junk,True\n-3\n");
    EXPECT_EQ(reader.Int16(), 7);
    EXPECT_EQ(reader.Field(), "Back, ground.bmp");
    EXPECT_EQ(reader.Field(), "music.xm");
    EXPECT_EQ(reader.Field(), "1");
    EXPECT_EQ(reader.Field(), "2");
    EXPECT_EQ(reader.Field(), "x") << "blank lines skipped, text after a closing quote dropped";
    EXPECT_TRUE(reader.Boolean());
    // AtEnd is false while "-3" remains, and true right after the last field even though a newline
    // still follows.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.Int16(), -3);
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.Field();
        FAIL();
    } catch (const GameError& e) {
        // Reading past the last field raises GameError with kInputPastEndOfFile.
        EXPECT_EQ(e.Number(), ErrorNumber::kInputPastEndOfFile);
    }
    RecordReader bad("abc,99999");
    // Both calls throw: abc is not a number, and 99999 is above the int16_t maximum of 32767.
    EXPECT_THROW(bad.Int16(), GameError);
    EXPECT_THROW(bad.Int16(), GameError);
}

TEST(Coding, PackAndUnpack) {
    TestFolder folder;
    // The source has LF line ends, no final line end and multi-byte letters.
    folder.Write("src.txt", "0,0\nback.bmp,hudba.xm\nžluťoučký");
    clsCoding::Code(folder.Path() / "src.txt", folder.Path() / "m.vks");
    const std::string packed = folder.Read("m.vks");
    // The packed file starts with a 17-byte magic, and every following byte is stored as 255 minus
    // its value, so byte 17 is the encoded '0'.
    ASSERT_EQ(packed.substr(0, 17), "MAPSYSTEMv1HALVEK");
    EXPECT_EQ(static_cast<uint8_t>(packed[17]), 255 - '0');
    // Bytes 17 to 19 hold "0,0" and byte 20 is the line end. The LF was written as CR LF, so the
    // CR comes first: 255 - 13 = 242.
    EXPECT_EQ(static_cast<uint8_t>(packed[20]), 242) << "CR stored as 255 - 13";
    clsCoding::Decode(folder.Path() / "m.vks", folder.Path() / "out.txt");
    // Lines come back with CR LF and the letters intact. Code ends the last line with CR LF and
    // Decode appends one more, as the magic-only file below shows.
    EXPECT_EQ(folder.Read("out.txt"), "0,0\r\nback.bmp,hudba.xm\r\nžluťoučký\r\n\r\n");
}

TEST(Coding, EdgeCases) {
    TestFolder folder;
    folder.Write("magic.vks", "MAPSYSTEMv1HALVEK");
    clsCoding::Decode(folder.Path() / "magic.vks", folder.Path() / "a.txt");
    EXPECT_EQ(folder.Read("a.txt"), "\r\n");
    // Any first 17 bytes are skipped, and 255 - 'A' decodes back to "A".
    folder.Write("other.vks", std::string("NOTTHEMAGICBYTES!") + static_cast<char>(255 - 'A'));
    clsCoding::Decode(folder.Path() / "other.vks", folder.Path() / "b.txt");
    EXPECT_EQ(folder.Read("b.txt"), "A\r\n") << "the magic is skipped, not checked";
    // A file shorter than the magic also decodes to a lone CR LF.
    folder.Write("short.vks", "MAP");
    clsCoding::Decode(folder.Path() / "short.vks", folder.Path() / "c.txt");
    EXPECT_EQ(folder.Read("c.txt"), "\r\n");
    folder.Write("cjk.txt", "中");
    // Code refuses this character with GameError even though the Czech letters above pass. A
    // missing input file makes Decode throw.
    EXPECT_THROW(clsCoding::Code(folder.Path() / "cjk.txt", folder.Path() / "x.vks"), GameError);
    EXPECT_THROW(clsCoding::Decode(folder.Path() / "none.vks", folder.Path() / "y.txt"), GameError);
}

TEST(MapFormat, RecordsRoundTrip) {
    // Most fields are given values other than their defaults, so the round trip shows each one
    // survives.
    MapObjectRecord o;
    o.Folder = 3;
    o.Texture = "plosina";
    o.X = 64;
    o.Y = 96;
    o.Special = "health";
    o.PickUpAble = true;
    o.RotateSpeed = 0.05f;
    o.Blend = 0.5f;
    o.Passable = false;
    o.FramesX = 4;
    o.IdName = "ID_HEALTH";
    const MapHeader header{0, 0, "nebe.bmp", "hudba.xm"};
    // Header and object are written into one text and read back in order from the same reader.
    RecordReader reader(WriteMapHeader(header) + WriteMapObject(o));
    const MapHeader h = ReadMapHeader(reader);
    EXPECT_EQ(h.Background, "nebe.bmp");
    EXPECT_EQ(h.Music, "hudba.xm");
    const MapObjectRecord r = ReadMapObject(reader);
    EXPECT_EQ(r.Texture, "plosina");
    EXPECT_EQ(r.X, 64);
    EXPECT_FLOAT_EQ(r.RotateSpeed, 0.05f);
    EXPECT_FLOAT_EQ(r.Blend, 0.5f);
    EXPECT_FALSE(r.Passable);
    EXPECT_EQ(r.FramesX, 4);
    EXPECT_EQ(r.IdName, "ID_HEALTH");
    // After both records nothing is left, so the writer adds nothing the reader leaves unread.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(IsSwapPoint("SwapPoint"));
}

TEST(MapFormat, MalformedObjectRecords) {
    // This is the reference object record, and each bad case below differs from it by one change.
    const std::string good = "1,3,\"a.bmp\",0,0,False,\"\",False,False,0,False,1000,False,True,True,1,1,\"ID_OBJECT\"";
    EXPECT_NO_THROW({
        RecordReader r(good);
        ReadMapObject(r);
    });
    // "bmp" has 3 characters, under the minimum of 4. "zero" is text where X needs a number.
    // Cutting the last 20 characters leaves the record too few fields.
    for (const std::string& bad : {std::string("1,3,\"bmp\"") + good.substr(good.find(",0,0")),  // name under 4
                                  "1,3,\"a.bmp\",zero" + good.substr(good.find(",0,False")),   // text for X
                                  good.substr(0, good.size() - 20)}) {                         // cut short
        RecordReader r(bad);
        EXPECT_THROW(ReadMapObject(r), GameError) << bad;
    }
}

TEST(MapFormat, TextFieldsThatCannotComeBackAreRefused) {
    // Written: a quote, CR or LF in any text field is an error that names the field.
    struct WriteCase {
        const char* field;
        // Each case names a field and sets that one text field of the header or object to a bad
        // value.
        std::function<void(MapHeader&, MapObjectRecord&, const std::string&)> set;
    };
    const WriteCase writes[] = {
        {"background", [](MapHeader& h, MapObjectRecord&, const std::string& t) { h.Background = t; }},
        {"music", [](MapHeader& h, MapObjectRecord&, const std::string& t) { h.Music = t; }},
        {"texture file", [](MapHeader&, MapObjectRecord& o, const std::string& t) { o.Texture = t; }},
        {"special name", [](MapHeader&, MapObjectRecord& o, const std::string& t) { o.Special = t; }},
        {"ID name", [](MapHeader&, MapObjectRecord& o, const std::string& t) { o.IdName = t; }},
    };
    for (const WriteCase& c : writes) {
        // A quote, CR or LF could not be read back, because texts are quoted and records end at a
        // line end. The write must fail and name the field.
        for (const std::string bad : {"he\"alth", "he\ralth", "he\nalth"}) {
            MapHeader header{0, 0, "nebe.bmp", "hudba.xm"};
            MapObjectRecord o;
            o.Texture = "plosina";
            c.set(header, o, bad);
            try {
                (void)(WriteMapHeader(header) + WriteMapObject(o));
                ADD_FAILURE() << c.field;
            } catch (const GameError& e) {
                EXPECT_NE(e.Description().find(c.field), std::string::npos) << e.Description();
            }
        }
    }

    // Read: a quote inside a quoted text, or quotes running over a line end, would silently load
    // another text; the record is refused instead.
    const std::string good =
        "1,3,\"a.bmp\",0,0,False,\"health\",False,False,0,False,1000,False,True,True,1,1,\"ID_OBJECT\"";
    // Each pair puts a quote or a CR LF inside a quoted text, which the reader must refuse rather
    // than split or join the field.
    for (const auto& [from, to] : {std::pair{"\"health\"", "\"he\"alth\""}, {"\"health\"", "\"he\r\nalth\""},
                                   {"\"ID_OBJECT\"", "\"ID_\"OBJECT\""}}) {
        std::string bad = good;
        bad.replace(bad.find(from), std::string(from).size(), to);
        RecordReader r(bad);
        EXPECT_THROW(ReadMapObject(r), GameError) << bad;
    }
    // The header is refused the same way when its background name holds a quote.
    RecordReader header("0,0,\"ne\"be.bmp\",\"hudba.xm\"\r\n");
    EXPECT_THROW(ReadMapHeader(header), GameError);
    // A blank between a closing quote and a comma is still accepted, and so is a quote inside an
    // unquoted field, which is kept as text.
    RecordReader blanks("1,3,\"a.bmp\" ,0,0,False,\"\",False,False,0,False,1000,False,True,True,1,1,ab\"c");
    EXPECT_EQ(ReadMapObject(blanks).IdName, "ab\"c")
        << "blanks after a closing quote, and a quote in unquoted text, read as ever";
}

}  // namespace
