/*
 * Runs a world frame by frame and checks when components are called, when objects really go away
 * and what still refers to them afterwards. Components defined here record their calls in a shared
 * list or in static counters, and Frame::Run stands in for the engine's loop. Most of the cases
 * turn on destruction being put off: Destroy only marks, and the end of the frame carries it out.
 * Routines, timed calls, event subscriptions, handles and searches by type all have to follow
 * that.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace {

// Shared by all recorders, so it shows the order of calls across objects. SetUp empties it for
// each test.
std::vector<std::string> gCalls;

class Recorder : public engine::Component {
public:
    // Read at the time of each call, so calls made before the tag is set are logged with an empty
    // name.
    std::string tag;
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

// Destroys its own object from inside its routine and from its update.
class SelfDestroyer : public engine::Component {
public:
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        co_await engine::NextFrame{};
        // The object lives until the end of the frame, so the body can go on to its next wait, but
        // it must not be resumed from there.
        GetWorld().Destroy(&GetObject());
        co_await engine::NextFrame{};
        ADD_FAILURE() << "resumed after its object was destroyed";
    }
};

struct Frame {
    // Sets the clocks before the world runs, since timed calls and waits compare against them.
    // EndFrame comes last because it carries out the destruction queued during the updates.
    static void Run(engine::World& world, float dt = 1.0f / 60) {
        engine::Time::frameCount++;
        engine::Time::deltaTime = dt * engine::Time::timeScale;
        engine::Time::unscaledDeltaTime = dt;
        engine::Time::time += engine::Time::deltaTime;
        engine::Time::unscaledTime += dt;
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        gCalls.clear();
    }
    void TearDown() override { engine::ResetStatics(); }
    engine::World world;
};

TEST_F(WorldTest, LifecycleOrderAcrossActivationAndDestruction) {
    engine::Object* o = world.CreateObject("a");
    auto* r = o->AddComponent<Recorder>();
    // AddComponent has already called Awake and OnEnable by now; Start waits for the first frame.
    r->tag = "r";  // set after Awake: the Awake line has an empty tag
    Frame::Run(world);
    o->SetActive(false);
    o->SetActive(true);
    world.Destroy(o);
    EXPECT_TRUE(o->IsAlive()) << "destruction waits for the end of the frame";
    // The object still gets its full update in this frame, and only then OnDisable and OnDestroy.
    // Start is not repeated after it was switched off and on.
    Frame::Run(world);
    std::vector<std::string> want = {".Awake",   ".OnEnable",   "r.Start",
                                     "r.Update", "r.OnDisable", "r.OnEnable",
                                     "r.Update", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(gCalls, want);
}

TEST_F(WorldTest, BatchAwakensAfterFieldsAndInactiveObjectsWait) {
    // Within a batch AddComponent calls nothing, so fields can be filled in first; that is why
    // Awake is logged here with its tag.
    world.BeginBatch();
    engine::Object* parent = world.CreateObject("p");
    engine::Object* child = world.CreateObject("c", parent);
    child->SetActive(false);
    auto* a = parent->AddComponent<Recorder>();
    a->tag = "a";
    auto* b = child->AddComponent<Recorder>();
    b->tag = "b";
    EXPECT_TRUE(gCalls.empty());
    world.EndBatch();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Switching the child on delivers the calls it missed while inactive.
    child->SetActive(true);
    EXPECT_EQ(gCalls.back(), "b.OnEnable");
}

TEST_F(WorldTest, HandlesReadNullAfterDestruction) {
    engine::Object* o = world.CreateObject("x");
    engine::Handle<engine::Object> handle(o);
    // Destroying an object takes its components along, so a handle to either must read null.
    engine::Handle<Recorder> comp(o->AddComponent<Recorder>());
    world.Destroy(o);
    Frame::Run(world);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(world.Objects().size(), 0u);
}

TEST_F(WorldTest, DestroyingOwnObjectInsideRoutineIsClean) {
    engine::Object* o = world.CreateObject("self");
    o->AddComponent<SelfDestroyer>();
    engine::Handle<engine::Object> handle(o);
    // More frames than the routine needs, so that a wrong resume after the destruction would show
    // up.
    for (int i = 0; i < 5; ++i)
        Frame::Run(world);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(WorldTest, TimedCallsRepeatInGameTimeAndCancel) {
    engine::Object* o = world.CreateObject("t");
    auto* c = o->AddComponent<Recorder>();
    int fired = 0;
    // The numbers are the first delay and the interval. A second of frames would have room for
    // more than three calls, so the count also proves that cancelling from inside the call works.
    c->InvokeRepeating("tick", 0.1f, 0.1f, [&] {
        if (++fired == 3) c->CancelInvoke("tick");
    });
    for (int i = 0; i < 60; ++i)
        Frame::Run(world);
    EXPECT_EQ(fired, 3);
    engine::Time::timeScale = 0;
    c->Invoke("later", 0.0f, [&] { ++fired; });
    Frame::Run(world);
    EXPECT_EQ(fired, 4) << "a due call runs even when time stands still";
}

TEST_F(WorldTest, ARepeatingCallKeepsItsRateOnSlowFrames) {
    engine::Object* o = world.CreateObject("t");
    auto* c = o->AddComponent<Recorder>();
    int fired = 0;
    c->InvokeRepeating("step", 0.0f, 0.02f, [&] { ++fired; });
    // Frames of 0.1 s: five steps fit into each.
    for (int i = 0; i < 10; ++i)
        Frame::Run(world, 0.1f);
    // Ten frames of 0.1 s make 1 s, or 50 steps of 0.02 s; one either way allows for float
    // rounding.
    EXPECT_NEAR(fired, 50, 1);
    // A frame far behind runs a few and lets the rest go, not a flood.
    fired = 0;
    Frame::Run(world, 10.0f);
    // Ten seconds would hold 500 steps, but one frame runs at most 8 and drops the rest. The next
    // short frame therefore runs a single step instead of catching up.
    EXPECT_EQ(fired, 8);
    Frame::Run(world, 0.021f);
    EXPECT_EQ(fired, 9);
}

TEST_F(WorldTest, DestroyInsideEventHandlerEndsOwnedSubscription) {
    engine::Event<int> event;
    engine::Object* o = world.CreateObject("listener");
    auto* c = o->AddComponent<Recorder>();
    int heard = 0;
    event.Subscribe(*c, [&](int) {
        ++heard;
        world.Destroy(o);
    });
    // Adds a listener while the event is being raised; it must not hear that same raise. The first
    // raise counts 1 from the owned handler, the second counts 1 from the added one. Either
    // mistake would make the total 3.
    event.Subscribe([&](int) { event.Subscribe([&](int) { ++heard; }); });
    event.Raise(1);
    Frame::Run(world);
    event.Raise(2);
    EXPECT_EQ(heard, 2) << "the owned handler is gone; the one added during the raise ran once";
}

}  // namespace

namespace {

class Road : public engine::Component {
public:
    // Counts destructor runs, which shows when memory is released as opposed to when OnDestroy is
    // called.
    static inline int freed = 0;
    ~Road() override { ++freed; }
};

// Holds the road by plain pointer and lets go of it as it is destroyed.
class CarOnRoad : public engine::Component {
public:
    static inline int sawFreedRoad = 0;
    Road* road = nullptr;
    // Stays at 0 only if no road has been freed by the time the car is told; otherwise the plain
    // pointer would already dangle.
    void OnDestroy() override { sawFreedRoad += Road::freed; }
};

TEST_F(WorldTest, UnloadingAndClosingCallEveryOnDestroyBeforeAnythingIsFreed) {
    // Both passes use the same world, so the counters are set back and the first pass must leave
    // the world empty.
    for (bool closing : {false, true}) {
        Road::freed = 0;
        CarOnRoad::sawFreedRoad = 0;
        engine::Object* kept = world.CreateObject("kept across loads");
        world.DontDestroyOnLoad(kept);
        // Created before the car, so tearing down root by root would free the road first and be
        // caught.
        auto* road = world.CreateObject("road")->AddComponent<Road>();  // a root before the car's
        world.CreateObject("car")->AddComponent<CarOnRoad>()->road = road;
        Frame::Run(world);
        if (closing) {
            world.DestroyAll();
            EXPECT_TRUE(world.RootObjects().empty());
        } else {
            world.DestroySceneObjects();
            ASSERT_EQ(world.RootObjects().size(), 1u);
            EXPECT_EQ(world.RootObjects().front(), kept);
            // The kept object survives the unload and has to be removed here, or the closing pass
            // would start with it.
            world.DestroyImmediate(kept);
        }
        EXPECT_EQ(Road::freed, 1);
        EXPECT_EQ(CarOnRoad::sawFreedRoad, 0) << (closing ? "closing" : "unloading");
    }
}

}  // namespace

// Searches by type remember where each type lives; they must stay right, in
// creation order, as components come and go and the world closes its gaps.
class Marker : public engine::Component {};
// A search for Marker must also find this derived type, in creation order among the plain ones.
class SubMarker : public Marker {};

TEST_F(WorldTest, SearchesByTypeFollowCreationDestructionAndCompaction) {
    auto names = [&](bool includeInactive) {
        std::vector<std::string> out;
        for (Marker* m : world.FindObjectsOfType<Marker>(includeInactive))
            out.push_back(m->GetObject().name);
        return out;
    };
    auto add = [&](const char* name, bool sub) {
        engine::Object* o = world.CreateObject(name);
        if (sub)
            o->AddComponent<SubMarker>();
        else
            o->AddComponent<Marker>();
        // A second component type on each object, searched for at the end to show that removing a
        // marker leaves the others findable.
        o->AddComponent<Recorder>();
        return o;
    };
    engine::Object* a = add("a", false);
    add("b", true);
    engine::Object* c = add("c", false);
    EXPECT_EQ(names(false), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(world.FindObjectsOfType<SubMarker>().size(), 1u);

    c->SetActive(false);
    world.Destroy(a);
    // Inactive objects can be asked for, but one waiting for destruction is left out at once,
    // before the frame ends.
    EXPECT_EQ(names(false), (std::vector<std::string>{"b"})) << "pending and inactive are skipped";
    Frame::Run(world);  // a goes and the world closes the gap
    add("d", true);
    EXPECT_EQ(names(true), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(world.FindObjectOfType<Marker>()->GetObject().name, "b");

    // The first SubMarker is the one on b. Its object stays, so b drops out of the marker search
    // but not out of the recorder search.
    world.Destroy(world.FindObjectOfType<SubMarker>());  // a component alone
    Frame::Run(world);
    EXPECT_EQ(names(true), (std::vector<std::string>{"c", "d"}));
    // The recorders on b and d; the one on c is skipped because c is inactive.
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 2u);
    world.DestroyAll();
    EXPECT_TRUE(names(true).empty());
    // The world stays usable after DestroyAll, and the search must list only what was added since.
    add("e", false);
    EXPECT_EQ(names(true), (std::vector<std::string>{"e"}));
}
