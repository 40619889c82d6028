// Polled timers on the virtual clock.
#include <gtest/gtest.h>

#include "core/GameError.h"
#include "platform/Clock.h"
#include "engine/WindowTimer.h"
#include "startup/Program.h"
#include "startup/clsTimer.h"
#include "TestFolder.h"

namespace {

// The first call is due at once; after that it is due only when the clock is strictly past the
// last due time plus the interval. That makes 1 ms and 100 ms false and 101 ms true, and Tick runs
// once per true answer.
TEST(Timer, TimrIsDueFirstThenWaitsItsInterval) {
    platform::VirtualClock clock;
    clsTimer timer(clock);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    EXPECT_TRUE(timer.Timr(100));
    clock.Advance(1);
    EXPECT_FALSE(timer.Timr(100));
    clock.Advance(99);
    EXPECT_FALSE(timer.Timr(100)) << "strictly greater than the due time";
    clock.Advance(1);
    EXPECT_TRUE(timer.Timr(100));
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, TimerToArmsThenAnswersOnce) {
    platform::VirtualClock clock;
    clsTimer timer(clock);
    std::vector<double> trueAt;
    for (int poll = 0; poll < 120; ++poll) {
        // Times are taken from VirtualClock::kStart, so they read as elapsed milliseconds. The
        // first call arms the timer, and the call after a true answer arms it again.
        if (timer.TimerTo(500)) trueAt.push_back(clock.Milliseconds() - platform::VirtualClock::kStart);
        clock.Advance(10);
    }
    // armed at 0, true at 500; re-armed at 510, true at 1010
    EXPECT_EQ(trueAt, (std::vector<double>{500, 1010}));
}

// Slots 1 to 16 keep separate due times, so slot 16 is due right after slot 1 fires. Slots 0 and
// 17 throw GameError.
TEST(Timer, MapTimrSlotsAreIndependent) {
    platform::VirtualClock clock;
    clsTimer timer(clock);
    EXPECT_TRUE(timer.MapTimr(50, 1));
    EXPECT_FALSE(timer.MapTimr(50, 1));
    EXPECT_TRUE(timer.MapTimr(50, 16));
    clock.Advance(51);
    EXPECT_TRUE(timer.MapTimr(50, 1));
    for (uint8_t bad : {0, 17}) EXPECT_THROW(timer.MapTimr(50, bad), GameError) << int(bad);
}

// In fixed-step mode each AdvanceFixedStep is one pass of game time. The 10 ms logic timer must
// fire on every one of the 500 passes, and the 2500 ms window timer must first fire on pass 250.
TEST(Timer, AFixedStepPassIsOneTickOfEachLogicTimer) {
    TestFolder folder;
    CommandLine options;
    options.FixedStep = true;
    Program program(folder.Path(), options);
    clsTimer logic(*program.Clock);
    WindowTimer endWait(*program.Clock, 2500);
    endWait.SetEnabled(true);
    int ticks = 0;
    int pass = 0;
    int endWaitPass = 0;
    // Keeps only the first pass on which the window timer fired.
    endWait.Timer = [&] { endWaitPass = endWaitPass == 0 ? pass : endWaitPass; };
    for (pass = 1; pass <= 500; ++pass) {
        program.AdvanceFixedStep();
        if (logic.Timr(10)) ++ticks;
        endWait.Poll();
    }
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(endWaitPass, 250) << "a pass is 10 ms of game time";
}

// The frame rate maps to an addend: 50 gives 1, 40 gives 2, and 200 and 100 give 0.
TEST(Timer, FrameCorrection) {
    clsFrameCorector corrector;
    for (const auto& [fps, add] : {std::pair{50, 1}, {40, 2}, {200, 0}, {100, 0}}) {
        corrector.SetFPS(fps);
        EXPECT_EQ(corrector.ADD(), add) << fps;
    }
    // A rate of 0 is ignored, so FPS stays at the 100 set last.
    corrector.SetFPS(0);
    EXPECT_EQ(corrector.FPS(), 100) << "0 is ignored";
}

}  // namespace
