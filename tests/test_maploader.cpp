// Map loading on small fixture maps.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameError.h"
#include "startup/Program.h"
#include "world/MapFormat.h"
#include "world/MapLoader.h"
#include "world/World.h"
#include "world/clsCoding.h"
#include "TestFolder.h"

namespace {

// Builds a record in folder 1 with the given texture, position and the ID_OBJECT id, which SetUp
// lists in ids.txt. Every other field keeps its default.
MapObjectRecord Object(const std::string& texture, float x, float y) {
    MapObjectRecord o;
    o.Folder = 1;
    o.Texture = texture;
    o.X = x;
    o.Y = y;
    o.IdName = "ID_OBJECT";
    return o;
}

MapObjectRecord SwapAt(float x, float y) {
    MapObjectRecord o = Object("swap", x, y);
    o.Special = "SwapPoint";
    return o;
}

class MapLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These are the ids a record may carry. A weapon given as "id_weapon" still matches
        // ID_WEAPON.
        folder.Write("skripta/ids.txt", "ID_OBJECT\nID_WEAPON\nID_AMMO\n");
        folder.Write("gfx/textures/back/nebe.bmp", "");
        // Each ordinary texture gets an empty bitmap and an .info file. big.info gives 640 x 480,
        // and the scroll limit test adds those to its position.
        for (const char* name : {"a", "b", "c", "zbran", "bazooka"}) {
            folder.Write(std::string("gfx/textures/1/") + name + ".bmp", "");
            folder.Write(std::string("gfx/textures/1/") + name + ".info", "1,2,1\r\n64,32\r\n");
        }
        folder.Write("gfx/textures/1/big.info", "0,1,1\r\n640,480\r\n");
        folder.Write("gfx/textures/1/big.bmp", "");
        // The test joins TempDir with file names by plain string concatenation, so the trailing
        // slash is needed.
        program.TempDir = folder.Path().string() + "/tmp/";
        std::filesystem::create_directories(program.TempDir);
    }

    void WriteMap(const std::vector<MapObjectRecord>& objects, int16_t lastObject = -1) {
        // The header holds the index of the last object, objects.size() - 1 unless lastObject is
        // given, so five records give 4.
        std::string text = WriteMapHeader({lastObject < 0 ? static_cast<int16_t>(objects.size() - 1) : lastObject, 0,
                                           "nebe.bmp", "boj.xm"});
        for (const auto& o : objects) text += WriteMapObject(o);
        folder.Write("mapy/test.vks", clsCoding::Encode(text));
    }

    void Load() {
        MapLoadContext context{program,
                               [this](const std::filesystem::path& path, bool) {
                                   if (!std::filesystem::exists(path)) throw GameError(53, "File not found");
                                   loaded.push_back(path.filename().string());
                                   return std::shared_ptr<platform::Surface>();
                               },
                               [this](const std::string& caption) { captions.push_back(caption); }};
        LoadMap(world, "test", false, nullptr, context);
    }

    TestFolder folder;
    Program program{folder.Path(), CommandLine{}};
    World world;
    std::vector<std::string> loaded;
    std::vector<std::string> captions;
};

TEST_F(MapLoaderTest, TextureNumbersSwapPointsAndTheLog) {
    // "a" and "A" differ only in case.
    WriteMap({Object("a", 0, 0), Object("A", 64, 0), SwapAt(96, 0), Object("b", 128, 0), Object("b", 192, 0)});
    Load();
    ASSERT_EQ(world.BackObjects.size(), 4u);
    std::vector<int> typs;
    for (const auto& o : world.BackObjects) typs.push_back(o->Typ);
    // The swap point adds no back object, so five records give four. "A" takes the number of "a",
    // while the second "b" gets a new number and loads b.bmp again.
    EXPECT_EQ(typs, (std::vector<int>{0, 0, 1, 2})) << "only the first texture is shared";
    EXPECT_EQ(loaded, (std::vector<std::string>{"nebe.bmp", "a.bmp", "b.bmp", "b.bmp"})) << "swap points load nothing";
    ASSERT_EQ(world.SwapPoints.size(), 1u);
    // X is counted in cells of 32 pixels: 96 / 32 = 3.
    EXPECT_FLOAT_EQ(world.SwapPoints[0].X, 3.0f);
    EXPECT_EQ(world.MapMusic, "boj.xm");
    EXPECT_TRUE(world.MapLoaded);
    EXPECT_FALSE(std::filesystem::exists(program.TempDir + "cache.map"));
    // The last caption is empty, and the one before it ends with "100.0 %".
    EXPECT_EQ(captions.back(), "");
    EXPECT_EQ(captions[captions.size() - 2].substr(captions[captions.size() - 2].size() - 7), "100.0 %");
    const std::string log = folder.Read("log/map.htm");
    // The count line reports all five records, the swap point included.
    for (const char* line : {"Nahrávám test.vks..", "Nahrávám objectID..", "Cachování mapy..", "Nahráno 5 objektů.",
                             "Konec cachování.<br>Konec nahrávání."}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(MapLoaderTest, SolidCellsPickUpCellsAndOneRecordForNZero) {
    MapObjectRecord wall = Object("c", 64, 96);
    wall.Passable = false;
    MapObjectRecord item = Object("zbran", 48, 16);
    item.PickUpAble = true;
    item.Front = true;
    MapObjectRecord low = Object("zbran", 16, 0);
    low.PickUpAble = true;
    WriteMap({wall, item, low, SwapAt(0, 0)});
    Load();
    // The wall "c" placed at 64,96 marks cells (2,4) and (3,4), two cells wide. The cell above and
    // the one to the right stay clear.
    EXPECT_TRUE(world.CollisionMap.At(2, 4));
    EXPECT_TRUE(world.CollisionMap.At(3, 4));
    EXPECT_FALSE(world.CollisionMap.At(2, 3));
    EXPECT_FALSE(world.CollisionMap.At(4, 4));
    // Pick-up items go into the object grid at their position rounded to whole cells. Halves go to
    // the even cell: 48 / 32 = 1.5 gives 2 and 16 / 32 = 0.5 gives 0. ItemIndex is the item's
    // record index, and Front is carried over.
    EXPECT_TRUE(world.ObjectGrid.At(2, 0).ItemPresent) << "1.5 rounds to 2";
    EXPECT_TRUE(world.ObjectGrid.At(2, 0).Front);
    EXPECT_EQ(world.ObjectGrid.At(2, 0).ItemIndex, 1);
    EXPECT_TRUE(world.ObjectGrid.At(0, 0).ItemPresent) << "0.5 rounds to 0";

    // Two records are written, but the header's last index is 0, so only the first is read.
    WriteMap({Object("a", 0, 0), Object("b", 64, 0)}, 0);
    Load();
    EXPECT_EQ(world.BackObjects.size(), 1u) << "N = 0 is one record";
}

TEST_F(MapLoaderTest, ModeReplacesItemsById) {
    MapObjectRecord weapon = Object("zbran", 0, 0);
    weapon.IdName = "id_weapon";
    weapon.Special = "shotgun";
    MapObjectRecord ammo = Object("zbran", 64, 0);
    ammo.IdName = "ID_AMMO";
    program.Mod.ReplaceWeaponSpecial = "bazooka";
    program.Mod.ReplaceWeaponTexture = "bazooka";
    program.Mod.ReplaceAmmoSpecial = "ignored";  // no texture: no ammunition replacement
    WriteMap({weapon, ammo, SwapAt(0, 0)});
    Load();
    // The weapon takes the replacement texture as its Jmeno and the replacement special. The ammo
    // keeps "zbran" because no ammo texture is set.
    EXPECT_EQ(world.BackObjects[0]->Jmeno, "bazooka");
    EXPECT_EQ(world.BackObjects[0]->Special(), "bazooka");
    EXPECT_EQ(world.BackObjects[1]->Jmeno, "zbran");
}

TEST_F(MapLoaderTest, ScrollLimitsFromTheBackLayer) {
    WriteMap({Object("big", 100, 200), SwapAt(0, 0)});
    Load();
    // "big" is 640 x 480 placed at 100,200. Left is 100, right 100 + 640 = 740, top 200 and bottom
    // 200 + 480 = 680.
    EXPECT_EQ(world.MapLeft, 100);
    EXPECT_EQ(world.MapRight, 740);
    EXPECT_EQ(world.MapTop, 200);
    EXPECT_EQ(world.MapBottom, 680);
    const std::string debug = folder.Read("log/debug.htm");
    EXPECT_NE(debug.find("<i>Výsledky Procedury TestPoints:</i>"), std::string::npos);
    EXPECT_NE(debug.find("Nejnižší v X ose: <b>100</b>, Nejvyšší v X ose: <b>740</b>"), std::string::npos);
    EXPECT_NE(debug.find("Nejnižší v Y ose: <b>200</b>, Nejvyšší v Y ose: <b>680</b>"), std::string::npos);
}

// A check either passes or raises an error that names the file it refuses.
void ExpectRefusal(const std::function<void()>& check, bool refused, const std::string& file) {
    // A refusal whose description lacks the file name also fails the test, and an exception other
    // than GameError escapes it.
    try {
        check();
        EXPECT_FALSE(refused) << "accepted";
    } catch (const GameError& e) {
        EXPECT_TRUE(refused) << e.Description();
        EXPECT_NE(e.Description().find(file), std::string::npos) << e.Description();
    }
}

TEST(MapLimits, ObjectCountAndSolidBlocks) {
    const struct {
        int16_t lastObject;
        bool refused;
    } counts[] = {{0, false}, {kMaxMapObjects - 1, false}, {kMaxMapObjects, true}, {32767, true}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.lastObject);
        const MapHeader header{c.lastObject, 0, "nebe.bmp", "boj.xm"};
        ExpectRefusal([&] { CheckObjectCount(header, "obri.vks"); }, c.refused, "obri.vks");
    }

    // A part of a cell counts as a cell: a 48 x 40 texture covers 2 x 2 cells.
    const struct {
        int16_t width, height;
        bool refused;
    } blocks[] = {{2, 2, false}, {0, 0, false}, {3, 1, true}, {1, 3, true}, {511, 511, true}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(std::to_string(b.width) + " x " + std::to_string(b.height));
        // 48 / 32 = 1.5 and 40 / 32 = 1.25 both round up to 2. So 2 x 2 and 0 x 0 pass, while 3 in
        // either direction, or 511, exceeds the cells covered.
        const TextureInfo info{5, b.width, b.height, 48, 40};
        ExpectRefusal([&] { CheckSolidBlock(info, "zed.info"); }, b.refused, "zed.info");
    }
}

TEST_F(MapLoaderTest, BadMapsRaiseErrors) {
    MapObjectRecord wall = Object("a", 0, 0);
    wall.Passable = false;
    // The base map is a solid wall and a swap point, and each case below makes one change to it.
    const std::string good =
        WriteMapHeader({1, 0, "nebe.bmp", "boj.xm"}) + WriteMapObject(wall) + WriteMapObject(SwapAt(0, 0));
    // Only the first occurrence of `from` is replaced; for "1,0" that is the header's object
    // count.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        good.substr(0, good.size() / 2),                 // truncated
        replaced("\"a.bmp\",0", "\"a.bmp\",left"),       // text for a number
        replaced("\"a.bmp\"", "\"bmp\""),                // name shorter than 4
        replaced("\"a.bmp\",0", "\"a.bmp\",20000"),      // a solid block outside the grid
        replaced("\"a.bmp\"", "\"none.bmp\""),           // missing texture and .info
        replaced("nebe.bmp", "none.bmp"),                // missing background
        replaced("1,0", "10000,0"),                      // more objects than a map may hold
        replaced("\"a.bmp\"", "\"wide.bmp\""),           // a solid block wider than its texture
    };
    // The files for "wide" are written before the loop, so the last case finds its texture and
    // fails on the block size alone.
    folder.Write("gfx/textures/1/wide.bmp", "");
    folder.Write("gfx/textures/1/wide.info", "0,3,1\r\n64,32\r\n");
    for (const std::string& text : cases) {
        folder.Write("mapy/test.vks", clsCoding::Encode(text));
        EXPECT_THROW(Load(), GameError) << text;
    }
    // With the map file gone, loading throws as well.
    std::filesystem::remove(folder.Path() / "mapy/test.vks");
    EXPECT_THROW(Load(), GameError) << "missing map";
}

}  // namespace
