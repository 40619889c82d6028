// The camera moving the world under the local player.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "players/PlayerArray.h"
#include "startup/Program.h"
#include "world/World.h"
#include "TestFolder.h"

namespace {

constexpr int32_t kScreenW = 640;
constexpr int32_t kScreenH = 480;

class CameraTest : public ::testing::Test {
protected:
    TestFolder folder;
    Program program{folder.Path(), CommandLine{}};
    World world;
    PlayerArray& players = program.Players;
    // The camera is given program.LocalPlayer; FollowsTheLocalPlayerChosenAfterItWasBuilt changes
    // that number later and expects the camera to use the new one.
    Camera camera{world, players, program.LocalPlayer, kScreenW, kScreenH};
};

// A shift of 5 adds to MapOffsetX and to each player's screen X (player 2 goes from 300 to 305),
// so screen X minus offset, the map position, stays the same.
TEST_F(CameraTest, UnlockedShiftKeepsMapPositions) {
    players.At(1).SetX(100);
    players.At(2).SetX(300);
    float dx = 5, dy = 0;
    camera.MoveWorld(dx, dy, false);
    EXPECT_EQ(world.MapOffsetX, 5);
    EXPECT_EQ(players.At(1).X() - world.MapOffsetX, 100);
    EXPECT_EQ(players.At(2).X(), 305);
}

TEST_F(CameraTest, LockedAxisReleasesNearTheCentre) {
    struct Case {
        float playerX;
        bool force;
        bool lockAfter;
        double offsetAfter;
    };
    // The screen centre is 320: at 340 the lock holds and nothing moves, at 330 it is released and
    // the shift of 3 is applied, and force keeps the lock at 330 too.
    for (const Case& c : {Case{340, false, true, 0}, Case{330, false, false, 3}, Case{330, true, true, 0}}) {
        // A fresh world for each case, so the offset and the lock left by one case do not reach
        // the next.
        world = World{};
        world.CameraLockX = true;
        players.At(1).SetX(c.playerX);
        float dx = 3, dy = 0;
        camera.MoveWorld(dx, dy, c.force);
        EXPECT_EQ(world.CameraLockX, c.lockAfter) << c.playerX << " force " << c.force;
        EXPECT_EQ(world.MapOffsetX, c.offsetAfter);
    }
}

TEST_F(CameraTest, TestCameraReleasesInTheCentreBand) {
    // On a 640-wide screen the band that releases the lock runs from 256 up to but not including
    // 384.
    for (const auto& [x, released] : {std::pair{255.0f, false}, {256.0f, true}, {383.0f, true}, {384.0f, false}}) {
        world.CameraLockX = true;
        players.At(1).SetX(x);
        players.At(1).Y = 0;
        camera.TestCamera();
        EXPECT_EQ(!world.CameraLockX, released) << x;
    }
}

TEST_F(CameraTest, FollowsTheLocalPlayerChosenAfterItWasBuilt) {
    // A network client learns its player number only when admitted, after the game is built.
    players.At(1).SetX(40);
    players.At(2).SetX(320);
    program.LocalPlayer = 2;
    world.CameraLockX = true;
    camera.TestCamera();
    EXPECT_FALSE(world.CameraLockX) << "player 2 stands in the centre band";
    world.CameraLockX = true;
    float dx = 3, dy = 0;
    camera.MoveWorld(dx, dy, false);
    EXPECT_FALSE(world.CameraLockX) << "player 2 is near the centre";
    EXPECT_EQ(world.MapOffsetX, 3);
}

}  // namespace
