// Map objects, item pick-ups and the script object's layer, camera and weapon-table members.
#include <gtest/gtest.h>

#include "core/TextLimits.h"
#include "engine/Game.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "world/clsObject.h"
#include "TestFolder.h"

namespace {

// Fixture for the object tests: a 640x480 program with a fixed step and seed, a script host, and a
// game whose world holds one back object at X 100, which ScriptObjectMembers reads back as back
// layer 1.
class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.ScreenW = 640;
        program.ScreenH = 480;
        program.ScriptHost = std::make_unique<ScriptControl>();
        game = std::make_unique<Game>(program);
        // The back object is added after the Game is built because it lives in that game's world;
        // clsScripts, built from the program alone, still finds it there.
        game->world.BackObjects.push_back(std::make_unique<clsObject>(&program));
        game->world.BackObjects.back()->X = 100;
    }

    // The cast is unchecked: the tests take the program's clock to be the virtual one, so Advance
    // moves time by exact milliseconds between calls.
    platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*program.Clock); }

    TestFolder folder;
    // A fixed step and a fixed seed make timing and random choices the same on every run.
    CommandLine options = [] {
        CommandLine o;
        o.FixedStep = true;
        o.Seed = 5;
        return o;
    }();
    // Members are initialised in declaration order, so folder and options exist before program is
    // built from them.
    Program program{folder.Path(), options};
    std::unique_ptr<Game> game;
};

// 64x32 with 2x2 frames gives 32x16 cells; the corners show the frame moving along the top row,
// then the second row, then wrapping back to the first cell on the fifth call.
TEST_F(ObjectsTest, AnimationFramesAndRotationWrap) {
    clsObject object(&program);
    object.Width = 64;
    object.Height = 32;
    object.FramesX = 2;
    object.FramesY = 2;
    object.AnimAble = true;
    std::vector<std::pair<int, int>> corners;
    for (int step = 0; step < 5; ++step) {
        platform::Rect rect{0, 0, 64, 32};
        object.Animate(rect);
        corners.emplace_back(rect.Left, rect.Top);
        // 101 ms between calls is enough for each following call to step exactly one frame.
        clock().Advance(101);
    }
    EXPECT_EQ(corners, (std::vector<std::pair<int, int>>{{0, 0}, {32, 0}, {0, 16}, {32, 16}, {0, 0}}));

    clsObject turning(&program);
    turning.Rotating = true;
    turning.RotateSpeed = 0.5f;
    turning.Angle = 6.2f;
    platform::Rect rect{};
    // Traced: 6.2 plus the speed 0.5 is 6.7, past 2 pi (about 6.2832), and the expected angle is
    // 6.2832 - 6.7, about -0.417.
    turning.Animate(rect);
    EXPECT_NEAR(turning.Angle, 6.28318530717958 - 6.7, 1e-5) << "wraps to 2 pi minus the angle";
}

// Health goes from 50 to 60 on the first pick-up and to 70 on the second pick-up of the same item
// once it is temporary; the item without a script and the one whose script fails both leave it at
// 70.
TEST_F(ObjectsTest, PickUpsRespawnUnlessTemporary) {
    // SetSpecial names a file in skripta/zbrane without its .script ending, as the ItemScript
    // check in the next test shows.
    folder.Write("skripta/zbrane/kit.script", "function proc() { Player.AddHealth(10); }");
    folder.Write("skripta/zbrane/broken.script", "function proc() { nosuch(); }");
    clsPlayer& player = program.Players.At(1);
    player.Player = 1;
    player.SetHealth(50);

    clsObject item(&program);
    item.PickUpAble = true;
    item.SetSpecial("kit");
    item.PickUp(0, 1);
    EXPECT_EQ(player.Health(), 60);
    // Respawn stays true while the taken item is away; it is cleared by the Animate call that
    // comes 15000 ms after the one that started the wait.
    EXPECT_TRUE(item.Respawn);
    platform::Rect rect{};
    item.Animate(rect);  // the wait starts
    clock().Advance(15000);
    item.Animate(rect);
    EXPECT_FALSE(item.Respawn) << "back after 15 s";

    // Docasny makes the same item temporary; picked again, it runs the script once more and stays
    // gone even after 60 s.
    item.Docasny = true;
    item.PickUp(0, 1);
    item.Animate(rect);
    clock().Advance(60000);
    item.Animate(rect);
    EXPECT_TRUE(item.Respawn) << "a temporary item never returns";

    clsObject bare(&program);
    bare.PickUpAble = true;
    bare.PickUp(0, 1);
    EXPECT_FALSE(bare.Respawn) << "no script, no pick-up";

    clsObject broken(&program);
    broken.PickUpAble = true;
    broken.SetSpecial("broken");
    // A script that calls an undefined function must not throw out of PickUp.
    EXPECT_NO_THROW(broken.PickUp(0, 1));
    EXPECT_EQ(player.Health(), 70);
}

// The script reads every member into SpecVal as one joined string, then writes new values; Respawn
// reads true inside the script because PickUp has already taken the item, and ClearRespawn at the
// end brings it back.
TEST_F(ObjectsTest, ItemScriptsReadAndSetEveryMember) {
    folder.Write("skripta/zbrane/look.script",
                 "function proc() {\n"
                 "  Item.SpecVal = [Item.Visible, Item.Index, Item.X, Item.Y, Item.Width, Item.Height,\n"
                 "    Item.FrameWidth, Item.FrameHeight, Item.Typ, Item.Jmeno, Item.D3D, Item.Blend, Item.AlfaBlend, Item.Angle,\n"
                 "    Item.RotateSpeed, Item.PickUpAble, Item.Respawn, Item.Special, Item.Průchodnost].join();\n"
                 "  Item.Visible = false; Item.Index = 7; Item.X = 10; Item.Y = 20; Item.Width = 128;\n"
                 "  Item.Height = 16; Item.FramesX = 4; Item.FramesY = 2; Item.AnimAble = true; Item.Typ = 3;\n"
                 "  Item.Jmeno = 'lampa'; Item.D3D = false; Item.Blend = 0.25; Item.AlfaBlend = true;\n"
                 "  Item.Rotating = true; Item.RotateSpeed = 0.125; Item.SetRespawn = 500; Item.Docasny = true;\n"
                 "  Item.Průchodnost = 2; Item.Special = 'next'; Item.ClearRespawn();\n"
                 "}");
    folder.Write("skripta/zbrane/next.script", "function proc() {}");
    clsObject item(&program);
    item.Index = 3;
    item.X = 100;
    item.Y = 50;
    item.Width = 64;
    item.Height = 32;
    item.FramesX = 2;
    item.Typ = 1;
    item.Jmeno = "krabice";
    item.Blend = 0.5f;
    item.Angle = 0.75f;
    item.RotateSpeed = 0.5f;
    item.PickUpAble = true;
    item.Pruchodnost = 1;
    item.SetSpecial("look");
    item.PickUp(0, 1);

    // Traced: FrameWidth is 64/2 = 32 and FrameHeight 32/1 = 32, since FramesY is still 1; D3D
    // reads true though the test never set it, and AlfaBlend, never set, joins as 0 rather than
    // false.
    EXPECT_EQ(item.SpecVal, "true,3,100,50,64,32,32,32,1,krabice,true,0.5,0,0.75,0.5,true,true,look,1");
    EXPECT_FALSE(item.Visible);
    EXPECT_EQ(item.Index, 7);
    EXPECT_EQ(item.X, 10);
    EXPECT_EQ(item.Y, 20);
    // 128 across FramesX 4 gives 32, and 16 across FramesY 2 gives 8.
    EXPECT_EQ(item.FrameWidth(), 32);
    EXPECT_EQ(item.FrameHeight(), 8);
    EXPECT_TRUE(item.AnimAble);
    EXPECT_EQ(item.Typ, 3);
    EXPECT_EQ(item.Jmeno, "lampa");
    EXPECT_FALSE(item.D3D);
    EXPECT_EQ(item.Blend, 0.25f);
    EXPECT_TRUE(item.AlfaBlend);
    EXPECT_TRUE(item.Rotating);
    EXPECT_EQ(item.RotateSpeed, 0.125f);
    EXPECT_EQ(item.SetRespawn, 500);
    EXPECT_TRUE(item.Docasny);
    EXPECT_EQ(item.Pruchodnost, 2);
    // Setting Special to 'next' loads skripta/zbrane/next.script as the item's script.
    EXPECT_EQ(item.ItemScript(), "function proc() {}");
    EXPECT_FALSE(item.Respawn) << "the script brought the item straight back";
}

// Each statement runs in its own ScriptControl; every one must be refused with a ScriptError, and
// no refused write may change the item or the player.
TEST_F(ObjectsTest, ItemMembersRefuseWhatCannotBeKept) {
    clsObject item(&program);
    clsPlayer& player = program.Players.At(1);
    player.sName = "Hrac";
    // new Array(k + 2).join('x') builds k + 1 characters, one byte past kMaxScriptTextBytes.
    const std::string tooLong = "new Array(" + std::to_string(kMaxScriptTextBytes + 2) + ").join('x')";
    // Zero or negative frame counts and sizes are refused, FramesX cannot be read, Angle cannot be
    // written, and the three long strings are too long to keep.
    const std::string statements[] = {
        "Item.FramesX = 0",  "Item.FramesY = -1", "Item.Width = 0",
        "Item.Height = 0",   "var n = Item.FramesX", "Item.Angle = 1",
        "Item.SpecVal = " + tooLong, "Item.Jmeno = " + tooLong, "Player.sName = " + tooLong,
    };
    for (const std::string& statement : statements) {
        SCOPED_TRACE(statement);
        ScriptControl control;
        control.AddObject("Item", item, true);
        control.AddObject("Player", player, true);
        control.AddCode("function proc() {\n" + statement + ";\n}");
        try {
            control.Run("proc");
            // ADD_FAILURE rather than FAIL lets the loop go on to the remaining statements.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), 2);
        }
    }
    // FramesX and FramesY keep their starting value of 1 after the refused writes.
    EXPECT_EQ(item.FramesX, 1);
    EXPECT_EQ(item.FramesY, 1);
    EXPECT_EQ(item.Width, 0) << "untouched";
    EXPECT_EQ(item.Angle, 0);
    EXPECT_EQ(item.SpecVal, "");
    EXPECT_EQ(player.sName, "Hrac");
}

// Shake moves the view by +2 and -1 the first time; three calls in a row bring both offsets back.
TEST_F(ObjectsTest, ScriptObjectMembers) {
    clsScripts scr(program);
    const double x = game->world.MapOffsetX;
    const double y = game->world.MapOffsetY;
    scr.Shake();
    EXPECT_EQ(game->world.MapOffsetX - x, 2);
    EXPECT_EQ(game->world.MapOffsetY - y, -1);
    scr.Shake();
    scr.Shake();
    EXPECT_EQ(game->world.MapOffsetX, x) << "three shakes return the view";
    EXPECT_EQ(game->world.MapOffsetY, y);

    // Damage 44 goes into record 5; shrinking to 3 records moves the selection to 3, whose damage
    // was never set, and selecting 5 again then throws.
    scr.Index(5);
    scr.SetIndex(5);
    scr.Damage(44);
    scr.Index(3);
    EXPECT_EQ(scr.GetIndex(), 3);
    EXPECT_EQ(scr.GetDamage(), 0) << "a field never set reads 0";
    scr.SetIndex(5);
    EXPECT_THROW(scr.GetDamage(), GameError) << "records 4 and 5 are gone";

    // Back layer indexes start at 1; the fixture's single object is layer 1, and 2 is past the
    // end.
    EXPECT_EQ(scr.Get_Back_X(1), 100);
    scr.Increment_Back_X(1, 5);
    EXPECT_EQ(scr.Get_Back_X(1), 105);
    EXPECT_THROW(scr.Get_Back_X(2), GameError);
    // Inside a script the same out-of-range layer index surfaces as a ScriptError naming the
    // script line.
    ScriptControl control;
    control.AddObject("CONTROL", scr, true);
    control.AddCode("function move_cube() {\n  CONTROL.Set_Front_X(9, 1);\n}");
    try {
        control.Run("move_cube");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.Line(), 2) << "a layer index out of range is a script error";
    }
}

}  // namespace
