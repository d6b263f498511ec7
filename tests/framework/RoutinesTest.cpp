/*
 * Covers two sets of coroutine helpers: the global ones and those under the Co alias, which have
 * classes of the same names, such as CoroutineContainer and Yielders, so the prefix decides which
 * is meant. Routines advance only when a test runs frames, which makes it possible to say in which
 * frame a step happens. Tasks add a result or an exception to this, and can wait for routines as
 * well as be waited for by them.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "framework/patterns/coroutines/CoroutineAwaiter.h"
#include "framework/patterns/coroutines/CoroutineContainer.h"
#include "framework/patterns/coroutines/CoroutineExtender.h"
#include "framework/patterns/coroutines/Task.h"
#include "framework/patterns/coroutines/TaskYieldInstruction.h"
#include "framework/patterns/coroutines/Yielders.h"
#include "framework/routines/CoroutineContainer.h"
#include "framework/routines/CoroutineWithData.h"
#include "framework/routines/ServiceHost.h"
#include "framework/routines/Yielders.h"

namespace {

using namespace framework_test;
namespace Co = Tarnwick::DesignPatterns::Coroutines;

// Adds nothing of its own; it is a plain component for routines to run on.
class Host : public engine::Component {};

class Service : public Initializable {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Uses the log without a check, so it has to be set before the host initialises the service.
    void Init() override { log->push_back(name); }
};

using RoutinesTest = Fixture;

TEST_F(RoutinesTest, WaitCachesShareOneObjectPerExactDuration) {
    EXPECT_EQ(&Yielders::WaitForSeconds(1), &Yielders::WaitForSeconds(1));
    // The nearest float above 1 must get its own object, so durations are not rounded before they
    // are looked up.
    EXPECT_NE(&Yielders::WaitForSeconds(1), &Yielders::WaitForSeconds(std::nextafter(1.0f, 2.0f)));
    // The addresses are compared as plain pointers, since a scaled wait and a real-time wait need
    // not share a type.
    EXPECT_NE(static_cast<const void*>(&Yielders::WaitForSeconds(1)),
              static_cast<const void*>(&Yielders::WaitForSecondsRealtime(1)));
    EXPECT_EQ(&Co::Yielders::WaitForSeconds(0.5f), &Co::Yielders::WaitForSeconds(0.5f));
}

TEST_F(RoutinesTest, GlobalHostIsMadeOnceKeptAcrossLoadsAndRunsDelaysInRealTime) {
    Write("scenes/Empty.json", R"({"objects": []})");
    bool ran = false;
    // With game time stopped, the delay can only end by real time.
    engine::Time::timeScale = 0;
    // This first use creates the host object that is looked up next.
    CoroutineContainer::DelayAction(2, [&] { ran = true; });
    engine::Object* host = world->FindByName("CoroutineContainer");
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
    Run(1.9f);
    EXPECT_FALSE(ran);
    Run(0.2f);
    EXPECT_TRUE(ran) << "real time runs while paused, and the host survives the load";
    EXPECT_EQ(CoroutineContainer::Instance(), host->GetComponent<CoroutineContainer>());
}

TEST_F(RoutinesTest, DelayOnAnInactiveHostWarnsAndNeverRuns) {
    auto* host = world->CreateObject("H")->AddComponent<Host>();
    host->GetObject().SetActive(false);
    engine::LogCapture log;
    bool ran = false;
    // The false result tells the caller that the action was not scheduled.
    EXPECT_FALSE(CoroutineContainer::DelayAction(
        1, [&] { ran = true; }, host));
    EXPECT_TRUE(log.Contains("destroyed or inactive"));
    // Waking the host and waiting longer than the delay shows that the action was dropped, not put
    // off.
    host->GetObject().SetActive(true);
    Run(2);
    EXPECT_FALSE(ran);
}

DataRoutine CountTo3() {
    co_yield 1;
    co_yield 2;
    // A wait goes through co_yield like the numbers do, but it pauses the routine and does not
    // count as its data.
    co_yield engine::Seconds{0.5f};
    co_yield 3;
}

DataRoutine Silent() {
    // The co_return is what makes this a coroutine at all; it ends without having produced a
    // value.
    co_return;
}

TEST_F(RoutinesTest, CoroutineWithDataKeepsTheLastValue) {
    auto* host = world->CreateObject("H")->AddComponent<Host>();
    CoroutineWithData counting(*host, CountTo3());
    CoroutineWithData silent(*host, Silent());
    // No frame has run yet, so the routine must start within the constructor and get as far as its
    // first value.
    EXPECT_EQ(*counting.ResultAs<int>(), 1);
    Run(1);
    ASSERT_TRUE(counting.IsDone());
    EXPECT_EQ(*counting.ResultAs<int>(), 3);
    EXPECT_TRUE(silent.IsDone());
    // A routine that yields nothing leaves the result empty, which differs from a default value.
    EXPECT_FALSE(silent.result().has_value());
}

TEST_F(RoutinesTest, ServiceHostInitialisesEachServiceOnceInOrder) {
    std::vector<std::string> log;
    engine::Object* object = world->CreateObject("Services");
    auto* host = object->AddComponent<ServiceHost>();
    for (const char* name : {"notifications", "analytics", "ads"}) {
        auto* s = world->CreateObject(name, object)->AddComponent<Service>();
        s->log = &log, s->name = name;
        // The order of this list is the order of initialisation.
        host->initializableItems.emplace_back(s);
    }
    // Several frames pass, so a service initialised again on a later frame would show up twice in
    // the log.
    Run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"notifications", "analytics", "ads"}));
    EXPECT_TRUE(object->Persistent());
}

TEST_F(RoutinesTest, LibraryHostRefusesToStopEverythingAndExtenderCallsBack) {
    auto* host = Co::CoroutineContainer::Instance();
    ASSERT_NE(host, nullptr);
    int calls = 0;
    Co::CoroutineExtender::WaitForSeconds(*host, 0.5f, [&] { ++calls; });
    Co::CoroutineExtender::WaitUpdate(*host, [&] { ++calls; });
    engine::LogCapture log;
    // Called while both waits are pending; the host logs a message and leaves them running.
    host->StopAllCoroutines();
    EXPECT_TRUE(
        log.Contains("[CoroutineContainer::StopAllCoroutines] Волк не тот кто охотится "
                     "один, а тот кто охотится два"));
    Frame();
    // After one frame only WaitUpdate has called back, and the half second is still to come.
    EXPECT_EQ(calls, 1);
    Run(0.6f);
    EXPECT_EQ(calls, 2) << "nothing was stopped";
}

// Counts one step at once and one after each of two frames, so it ends two frames after it starts.
engine::Routine TwoFrames(int* steps) {
    ++*steps;
    co_await engine::NextFrame{};
    ++*steps;
    co_await engine::NextFrame{};
    ++*steps;
}

// Notes the frame after each wait. Begun in frame n, it resumes in n + 1, starts TwoFrames there
// and goes on in n + 3, with no frame lost on the handover.
Co::Task<int> AwaitEverything(int* steps, std::vector<int64_t>* frames) {
    co_await Co::WaitForNextFrame{};
    frames->push_back(engine::Time::frameCount);
    co_await TwoFrames(steps);
    frames->push_back(engine::Time::frameCount);
    co_await engine::RealSeconds{0.1f};
    co_return 42;
}

Co::Task<int> Failing() {
    // Waiting first makes the exception arise in a later frame, when the call that made the task
    // has long returned, so it can only travel through the task.
    co_await Co::WaitForNextFrame{};
    throw std::runtime_error("no connection");
}

// Takes the task by value, so the coroutine keeps it for as long as it waits. The string is only
// pointed to and must outlive the routine.
engine::Routine WaitForTask(Co::Task<int> task, std::string* caught) {
    try {
        co_await Co::AsCoroutine(task);
    } catch (const std::exception& error) {
        *caught = error.what();
    }
}

TEST_F(RoutinesTest, TasksAwaitFramesRoutinesAndTimeAndRoutinesReceiveTheirFaults) {
    int steps = 0;
    std::vector<int64_t> frames;
    const int64_t start = engine::Time::frameCount;
    // The task starts on being called, without anyone awaiting it, which is why one frame is
    // enough for its first entry.
    Co::Task<int> task = AwaitEverything(&steps, &frames);
    Frame();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], start + 1) << "a frame later";
    Frame();
    Frame();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], start + 3) << "in the frame in which the routine ends";
    EXPECT_EQ(steps, 3);
    Run(0.2f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);

    std::string caught;
    CoroutineContainer::Start(WaitForTask(Failing(), &caught));
    Run(0.1f);
    EXPECT_EQ(caught, "no connection");
}

TEST_F(RoutinesTest, AwaiterCompletionRunsTheLatestContinuationOnce) {
    Co::CoroutineAwaiter<engine::Seconds> awaiter(engine::Seconds{0.1f});
    int first = 0, second = 0;
    awaiter.OnCompleted([&] { ++first; });
    // The awaiter has a single slot, so this replaces the first continuation instead of joining
    // it.
    awaiter.OnCompleted([&] { ++second; });
    EXPECT_FALSE(awaiter.IsCompleted());
    Run(0.2f);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Completing it a second time must not run the continuation again.
    awaiter.SetIsCompleted(true);
    EXPECT_EQ(second, 1) << "the slot was cleared";
}

}  // namespace
