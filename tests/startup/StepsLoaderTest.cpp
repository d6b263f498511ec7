/*
 * Drives a StepsLoader with scripted steps on the headless runtime and checks order, restarts,
 * failure and refused duplicates. Each test adds its steps first, then Started runs the loader's
 * routine for one game second and returns the step numbers in the order they started. A step that
 * returns without ending or failing is started again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "startup/steps/PassSteps.h"
#include "tests/startup/StartupFixture.h"

namespace startup {
namespace {

// A step that ends on its `endOn`-th start, and waits `waitFrames` frames
// before it returns from each start.
template <int kId>
class Scripted : public StepsLoader::Step {
public:
    Scripted(int number, int endOn, int waitFrames, bool fail = false)
        : Step(number), endOn(endOn), waitFrames(waitFrames), fail(fail) {}
    engine::Routine Act() override {
        ++starts;
        // Taken before any waiting, so the entries show the frame of each start and not of each
        // return.
        startFrames.push_back(engine::Time::frameCount);
        for (int i = 0; i < waitFrames; ++i)
            co_await engine::NextFrame{};
        if (fail) {
            FailStep("broken");
            co_return;
        }
        // The count survives restarts because the same object runs again: with endOn 3, starts 1
        // and 2 return unended and the third ends the step.
        if (starts >= endOn) EndStep();
    }
    int endOn, waitFrames;
    bool fail;
    int starts = 0;
    std::vector<int64_t> startFrames;
};

class StepsLoaderTest : public testing::StartupFixture {
protected:
    std::vector<int> Started(StepsLoader& loader) {
        std::vector<int> started;
        // Subscribed before the routine starts, so the first start is not missed. The handler
        // refers to this local vector, so no step may start after the function returns.
        loader.StepStarted.Subscribe(
            [&started](StepsLoader::Step& s) { started.push_back(s.Number()); });
        engine::RoutineScheduler::Start(loader.Run(), this);
        Run(1);
        return started;
    }
};

TEST_F(StepsLoaderTest, RunsInAddedOrderAndStartsAStepAgainUntilItEnds) {
    StepsLoader loader;
    // Different template arguments make different types, which lets Find pick out each step by its
    // type.
    loader.AddStep(std::make_unique<Scripted<1>>(30, 3, 0));  // returns twice without ending
    loader.AddStep(std::make_unique<Scripted<2>>(10, 1, 2));
    loader.AddStep(std::make_unique<Scripted<3>>(20, 2, 1));
    EXPECT_EQ(loader.MaxStepNumber(), 30);

    // The numbers do not sort the steps: 30 was added first and runs first, three times, before 10
    // and 20.
    EXPECT_EQ(Started(loader), (std::vector<int>{30, 30, 30, 10, 20, 20}));
    EXPECT_EQ(loader.PendingCount(), 0u);
    // A step that returns at once is started again only in the next frame,
    // so it can never lock up the frame it runs in.
    auto* first = loader.Find<Scripted<1>>();
    ASSERT_EQ(first->startFrames.size(), 3u);
    EXPECT_LT(first->startFrames[0], first->startFrames[1]);
    EXPECT_LT(first->startFrames[1], first->startFrames[2]);
    // Ended steps stay findable from the others.
    Scripted<1>* found = nullptr;
    EXPECT_TRUE(loader.Find<Scripted<3>>()->TryGetStep(found));
    EXPECT_EQ(found, first);
    FirstStep* missing = nullptr;
    EXPECT_FALSE(first->TryGetStep(missing));
}

TEST_F(StepsLoaderTest, AFailedStepIsReportedOnceAndStaysAtTheFront) {
    StepsLoader loader;
    int failures = 0;
    std::string message;
    loader.StepFailed.Subscribe([&](StepsLoader::Step& step, const std::string& text) {
        ++failures, message = step.Name() + ": " + text;
    });
    loader.AddStep(std::make_unique<Scripted<1>>(10, 1, 0, true));
    loader.AddStep(std::make_unique<Scripted<2>>(20, 1, 0));
    // The 60 frames neither retry the failed step nor reach step 20, so both stay pending.
    EXPECT_EQ(Started(loader), (std::vector<int>{10}));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(message, "Scripted<1>: broken");
    ASSERT_EQ(loader.PendingCount(), 2u);
    EXPECT_EQ(loader.Front()->Number(), 10);
}

TEST_F(StepsLoaderTest, DoublesAreDroppedAndAStrayEndIsLogged) {
    engine::LogCapture log;
    StepsLoader loader;
    loader.AddStep<FirstStep>(10);
    // Refused for its type although 95 is free; the next one is refused for its number, 10.
    // Neither leaves a trace, so FinalStep can be added again at 90 and the maximum is 90, not 95.
    loader.AddStep<FirstStep>(95);
    loader.AddStep<FinalStep>(10);
    loader.AddStep<FinalStep>(90);
    EXPECT_TRUE(log.Contains("[StepsLoader::AddStep] FirstStep is double")) << log.Text();
    EXPECT_TRUE(log.Contains("[StepsLoader::AddStep] FinalStep is double number")) << log.Text();
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(loader.MaxStepNumber(), 90);

    EXPECT_EQ(Started(loader), (std::vector<int>{10, 90}));
    // Drops the two errors from the adds, so the count below covers only the stray EndStep.
    log.Clear();
    loader.Find<FirstStep>()->EndStep();
    EXPECT_TRUE(log.Contains("[Step::EndStep] FirstStep (10) steps.Count == 0")) << log.Text();
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace startup
