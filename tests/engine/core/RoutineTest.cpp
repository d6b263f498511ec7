/*
 * Drives coroutines by hand through the routine scheduler, with no engine loop. Frame moves the
 * clocks and then steps the two phases, while the routines append to a log or a counter that shows
 * how far they got. The tests cover each kind of wait, nesting, pausing through the time scale,
 * and a routine that stops itself.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace {

// The clocks move before the phases are stepped, so waits see this frame's time. Only game time is
// scaled; with a scale of 0 the unscaled clock still gains dt.
void Frame(float dt = 0.1f) {
    engine::Time::frameCount++;
    engine::Time::time += dt * engine::Time::timeScale;
    engine::Time::unscaledTime += dt;
    engine::RoutineScheduler::Step(engine::RoutinePhase::Update);
    engine::RoutineScheduler::Step(engine::RoutinePhase::EndOfFrame);
}

engine::Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await engine::NextFrame{};
    log->push_back("child-end");
}

engine::Routine Parent(std::vector<std::string>* log) {
    log->push_back("start");
    co_await engine::Seconds{0.25f};
    log->push_back("after-game-wait");
    co_await engine::RealSeconds{0.25f};
    log->push_back("after-real-wait");
    // The parent waits here until the child has run to its end, so "child-end" comes before
    // "after-child".
    co_await Child(log);
    log->push_back("after-child");
    co_await engine::EndOfFrame{};
    log->push_back("end-of-frame");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetStatics(); }
    void TearDown() override { engine::ResetStatics(); }
};

TEST_F(RoutineTest, WaitsOfEveryKindAndNesting) {
    std::vector<std::string> log;
    int owner = 0;
    // Start runs the body up to its first wait before it returns. The log is passed by pointer, so
    // it must outlive the routine.
    engine::RoutineScheduler::Start(Parent(&log), &owner);
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once to its first wait";
    engine::Time::timeScale = 0;
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(log.size(), 1u) << "game-time waits stand still while paused";
    engine::Time::timeScale = 1;
    // Three frames give 0.3 s of game time, enough for the 0.25 s wait; two would give only 0.2.
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_GE(log.size(), 2u);
    engine::Time::timeScale = 0;
    for (int i = 0; i < 4; ++i)
        Frame();
    // The four entries are start, after-game-wait, after-real-wait and child-start.
    EXPECT_GE(log.size(), 4u) << "real-time waits run while paused";
    engine::Time::timeScale = 1;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(log.back(), "end-of-frame");
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StopFromInsideItselfAndUntil) {
    int owner = 0;
    bool flag = false;
    int steps = 0;
    engine::RoutineId self{};
    // State comes in as parameters, which are copied into the coroutine frame; captures would live
    // in the lambda object instead.
    auto body = [](bool* flag, int* steps, engine::RoutineId* self) -> engine::Routine {
        co_await engine::Until{[flag] { return *flag; }};
        ++*steps;
        // Stopping does not cut the body off at once: it runs on to the next co_await and is not
        // resumed there, so steps stays at 1.
        engine::RoutineScheduler::Stop(*self);
        co_await engine::NextFrame{};
        ++*steps;
    };
    self = engine::RoutineScheduler::Start(body(&flag, &steps, &self), &owner);
    Frame();
    Frame();
    EXPECT_EQ(steps, 0);
    flag = true;
    Frame();
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(self));
}

}  // namespace
