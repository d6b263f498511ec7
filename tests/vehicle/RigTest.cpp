// The small pieces of a car's rig: the blob shadow, the aiming part, the
// dashboard needles, the centre-of-mass setter, the death zone and the damage
// dealer that opens breakable props.

#include "driving/props/DestroyableObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/physics/Collider.h"
#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/damage/DashboardInsideCar.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/reset/DeathZone.h"
#include "vehicle/reset/Resetter.h"
#include "vehicle/rig/CarDamageDealer.h"
#include "vehicle/rig/LookAtTransform.h"
#include "vehicle/rig/TransformRotationShadow.h"
#include "vehicle/settings/SetCOMRB.h"
#include "vehicle/sound/VehicleSFX.h"
#include "vehicle/surface/SurfaceDetector.h"
#include "vehicle/wheel/Wheel.h"

using Tovr::ProvingGround;

namespace {

// Each test gets a fresh world with car 3 settled near z = -300, and the positions used below are
// chosen around that spot.
class Rig : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpGround();
        ASSERT_TRUE(Spawn(3, {0, 0.1f, -300}));
    }
    void TearDown() override { TearDownGround(); }
    // Parented to the car, so the new object moves and turns with the body unless a component on
    // it decides otherwise.
    engine::Object* Child(const char* name) { return world.CreateObject(name, &car->GetObject()); }
};

TEST_F(Rig, ShadowLiesFlatWithTheHeadingAndAPartAimsAtItsTarget) {
    auto* shadow = Child("Shadow");
    shadow->AddComponent<Tovr::TransformRotationShadow>();
    auto* head = Child("Head");
    head->transform.localPosition = {0, 1, 0};
    auto* target = world.CreateObject("Apex");
    auto* aim = head->AddComponent<Tovr::LookAtTransform>();
    aim->TargetTransform = target;
    // Rolled on its side and turned to 40 degrees.
    car->RB()->SetPose({0, 2, -300}, engine::QuatFromEuler({0, 40, 90}));
    // The body starts the step at rest, so one step hardly changes the pose just set.
    car->RB()->SetVelocity(glm::vec3(0.0f));
    Step();
    // The target has no parent, so its local position is a world position. It is set only after a
    // step has carried the new pose to the head, and the next step lets the part aim at it.
    target->transform.localPosition = head->transform.Position() + glm::vec3(5, 0, 0);
    Step();
    // The car lies rolled by 90 degrees, so a shadow that merely inherited its rotation would have
    // an up vector near zero in y.
    EXPECT_GT(shadow->transform.Up().y, 0.999f);
    EXPECT_NEAR(shadow->transform.EulerAngles().y, car->GetTransform().EulerAngles().y, 0.5f);
    const glm::vec3 toTarget =
        glm::normalize(target->transform.Position() - head->transform.Position());
    // A dot product above 0.999 means the aim is within about 2.6 degrees of the target.
    EXPECT_GT(glm::dot(head->transform.Forward(), toTarget), 0.999f);
}

TEST_F(Rig, DashboardNeedlesFollowSpeedAndRevsUntilBroken) {
    auto* dash = Child("Dashboard");
    auto* needleSpeed = world.CreateObject("Speed", dash);
    auto* needleRpm = world.CreateObject("Rpm", dash);
    auto* dashboard = dash->AddComponent<Tovr::DashboardInsideCar>();
    dashboard->SpeedArrow = needleSpeed;
    dashboard->RPMArrow = needleRpm;
    dashboard->MaxSpeed = 50.0f;
    Step();
    ProvingGround::Place(*car, {0, 0.45f, -300}, 0, 25.0f);
    Step();
    auto angle = [](engine::Object* o) {
        return engine::EulerFromQuat(o->transform.localRotation).z;
    };
    // The needle sweeps from 30 degrees at rest to 240 at MaxSpeed. A reading of 25 against 50
    // gives 30 + 210 * 0.5 = 135 degrees.
    const float expected = 30.0f + 210.0f * glm::clamp(car->CurrentSpeed / 50.0f, 0.0f, 1.0f);
    EXPECT_NEAR(angle(needleSpeed), expected, 3.0f);
    EXPECT_NEAR(angle(needleRpm), 30.0f + 210.0f * car->EngineRPM / car->Engine.MaxRPM, 3.0f);
    dashboard->SetDamage(1000.0f);
    const float frozen = angle(needleSpeed);
    // The speed must differ from the one before, or a needle that still worked would pass as
    // frozen. At a reading of 5 a live needle would drop to 30 + 210 * 0.1 = 51 degrees.
    ProvingGround::Place(*car, {0, 0.45f, -300}, 0, 5.0f);
    Step();
    EXPECT_FLOAT_EQ(angle(needleSpeed), frozen) << "a broken dashboard still moves";
    // Disabling puts the needle back at its zero mark at once, with no step, even when the
    // dashboard is broken.
    dashboard->SetEnabled(false);
    EXPECT_NEAR(angle(needleSpeed), 30.0f, 1e-3f);

    // Held by a handle because the object is expected to be destroyed during the step: the handle
    // then tests false, where a raw pointer would dangle.
    engine::Handle<engine::Object> lost = world.CreateObject("LooseDashboard");
    lost->AddComponent<Tovr::DashboardInsideCar>();
    Step();
    EXPECT_FALSE(lost) << "a dashboard without a car stays";
}

TEST_F(Rig, CentreOfMassIsSetOrTheMissingBodyIsLogged) {
    // The batch keeps the crate in the making until its collider, body and ComPos are all set.
    world.BeginBatch();
    auto* crate = world.CreateObject("Crate");
    crate->transform.localPosition = {10, 0.5f, -300};
    crate->AddComponent<engine::BoxCollider>();
    auto* body = crate->AddComponent<engine::Rigidbody>();
    crate->AddComponent<Tovr::SetCOMRB>()->ComPos = {0, 0.2f, 0.3f};
    world.EndBatch();
    auto* bare = world.CreateObject("Bare");
    bare->AddComponent<Tovr::SetCOMRB>();
    // Counted after both setters are added and before the step, so the one new error must come
    // from the step itself.
    const int errors = engine::LoggedErrorCount();
    Step();
    EXPECT_NEAR(body->CenterOfMass().z, 0.3f, 1e-4f);
    EXPECT_EQ(engine::LoggedErrorCount(), errors + 1);
    // Without a body to work on, the setter logs once and removes itself, so it can't log again on
    // later steps.
    EXPECT_EQ(bare->GetComponent<Tovr::SetCOMRB>(), nullptr);
}

TEST_F(Rig, DeathZonePutsTheCarBackOnTheRoad) {
    auto* road = world.CreateObject("Lane");
    auto* point = world.CreateObject("Point", road);
    point->transform.localPosition = {30, 0, -250};
    // The cast is unchecked and relies on the car's resetter being a CommonResetter. The children
    // of the container, here the one point, are the places a car can be put back on.
    static_cast<CommonResetter*>(car->GetResetter())->SetContainers({road});
    int resets = 0;
    car->Events().onReset.Subscribe([&] { ++resets; });
    world.BeginBatch();  // built whole, as a scene would load it
    auto* zone = world.CreateObject("Sea");
    // With a height of 10 the zone reaches from y = -25 to -15, well below the standing car, so
    // nothing resets before the car is moved to y = -18.
    zone->transform.localPosition = {0, -20, -300};
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->Size = {50, 10, 50};
    volume->IsTrigger = true;
    zone->AddComponent<DeathZone>();
    world.EndBatch();
    car->RB()->SetPose({0, -18, -300}, glm::quat(1, 0, 0, 0));
    // The settled body may have gone to sleep; waking it makes the physics step take it up at its
    // new pose.
    car->RB()->WakeUp();
    ground->Run(0.5f, [&] { return resets > 0; });
    // The run stops after the step with the first reset, so a count of one also shows that the
    // zone did not fire several times within that step.
    EXPECT_EQ(resets, 1);
    // The car was at x = 0, so only a move to the point at x = 30 passes; a reset on the spot
    // would not.
    EXPECT_NEAR(Position().x, 30.0f, 0.5f);
}

// The callbacks are called by hand with no step in between, so the fence needs no real overlap and
// the car has just the speed that Place gave it. The prop takes 8 m/s to break: 4 is too slow, 12
// is enough.
TEST_F(Rig, DamageDealerOpensPropsForAFastCarAndBreaksWhatReachesTheBody) {
    auto* prop = world.CreateObject("Fence");
    auto* fence = prop->AddComponent<engine::BoxCollider>();
    auto* breakable = prop->AddComponent<DestroyableObject>();
    breakable->_collider = fence;
    breakable->_speedToDestroy = 8.0f;
    auto* dealer = car->GetObject().AddComponent<Tovr::CarDamageDealer>();
    dealer->_car = car->RB();

    ProvingGround::Place(*car, Position(), 0, 4.0f);
    dealer->TriggerEnter(*fence);
    EXPECT_FALSE(fence->IsTrigger) << "too slow to break it, yet it opens";
    ProvingGround::Place(*car, Position(), 0, 12.0f);
    dealer->TriggerEnter(*fence);
    EXPECT_TRUE(fence->IsTrigger);
    EXPECT_FALSE(breakable->Destroyed()) << "the outer trigger never breaks a prop";
    // The prop was opened but not broken, so leaving the outer trigger has to undo the opening, or
    // the car would leave a fence behind that everything passes through.
    dealer->TriggerExit(*fence);
    EXPECT_FALSE(fence->IsTrigger) << "left behind, it is solid again";
    // Far below the 8 m/s limit, which shows that the inner trigger does not look at speed.
    ProvingGround::Place(*car, Position(), 0, 1.0f);
    dealer->OnCollideEnter(*fence);
    EXPECT_TRUE(breakable->Destroyed()) << "the inner trigger breaks it whatever the speed";
}

}  // namespace

namespace {

// The shipped surfaces: off the asphalt onto the grass, the wheels lose grip
// to the grass's share, and the grass's rolling sound takes over.
TEST_F(Rig, GrassGivesItsGripAndItsSound) {
    auto* sound = car->GetObject().GetComponentInChildren<Tovr::VehicleSFX>();
    ASSERT_TRUE(sound);
    ProvingGround::Place(*car, {-230, 0.45f, -300}, 0, 12.0f);
    // The callback returns false to use the full time, which gives the rolling sound time to rise
    // before its volume is read.
    ground->Run(1.5f, [&] {
        KeepLine(-230);
        KeepSpeed(12.0f);
        return false;
    });
    const Tovr::SurfaceConfig* surface = car->Wheels[0]->CurrentSurfaceConfig();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->Name, "Grass");
    EXPECT_EQ(surface->IdleSFX, "Audio/Cars/RollGrass");
    // ForwardStiffness() is the grip in effect and forwardStiffness the wheel's own setting; on
    // grass the first is 0.7 of the second.
    EXPECT_NEAR(car->Wheels[0]->ForwardStiffness(), 0.7f * car->Wheels[0]->forwardStiffness, 1e-4f);
    EXPECT_GT(sound->SurfaceVolume(surface), 0.2f);
}

}  // namespace

namespace {

// The older per-object ground lookup: made from its template on first use,
// and an object's answer is asked once and kept.
TEST_F(Rig, OlderGroundLookupIsMadeOnDemandAndKeepsEachObjectsAnswer) {
    auto* kerb = world.CreateObject("Kerb");
    const int errors = engine::LoggedErrorCount();
    // Asking for an entity does not create the lookup: with none in the scene the answer is null
    // and one error is logged.
    EXPECT_EQ(Tovr::GroundDetectionOld::GetGroundEntity(*kerb), nullptr);
    EXPECT_EQ(engine::LoggedErrorCount(), errors + 1) << "a scene without the lookup goes unlogged";

    // This call is the one that makes the lookup from its template. The second call below must
    // find the same instance, which the count of one confirms.
    EXPECT_EQ(Tovr::GroundDetectionOld::DefaultGroundConfig().Caption, "Asphalt");
    EXPECT_EQ(Tovr::GroundDetectionOld::DefaultGroundConfig().SlipAudioClip,
              "Audio/Cars/SkidAsphalt");
    EXPECT_EQ(world.FindObjectsOfType<Tovr::GroundDetectionOld>().size(), 1u);

    auto* sand = world.CreateObject("Sand");
    auto* entity = sand->AddComponent<Tovr::ObjectGroundEntity>();
    entity->GroundConfig.WheelStiffness = 0.5f;
    EXPECT_EQ(Tovr::GroundDetectionOld::GetGroundEntity(*sand), entity);
    EXPECT_FLOAT_EQ(entity->GetGroundConfig({3, 0, 9}).WheelStiffness, 0.5f);
    // The kerb's earlier null came before the lookup existed and was not kept. This is the first
    // answer the lookup itself gives, and a null is kept like any other.
    EXPECT_EQ(Tovr::GroundDetectionOld::GetGroundEntity(*kerb), nullptr);
    // An entity added after an object has been asked about goes unseen, so entities must be in
    // place before the first query.
    kerb->AddComponent<Tovr::ObjectGroundEntity>();
    EXPECT_EQ(Tovr::GroundDetectionOld::GetGroundEntity(*kerb), nullptr)
        << "the first answer for an object is kept";
    EXPECT_EQ(engine::LoggedErrorCount(), errors + 1);
}

}  // namespace

namespace {

// The shipped car's own volumes: driven at a fence faster than it takes, the
// car opens it ahead of the body and breaks it without a knock; a slow car
// breaks it only on reaching it.
TEST_F(Rig, ACarTemplateSmashesAFenceItIsFastEnoughFor) {
    ASSERT_TRUE(car->GetObject().GetComponent<Tovr::CarDamageDealer>());
    // Builds a fence at the given z and breakable at 8 m/s. Its centre at 0.6 with a height of 1.2
    // stands it on ground level. The world owns the object; callers just get a pointer to its
    // breakable part.
    auto fence = [&](float z) {
        world.BeginBatch();
        auto* prop = world.CreateObject("Fence");
        prop->layer = engine::Layers::NameToLayer(Tovr::CarDamageDealer::kPropLayer);
        prop->transform.localPosition = {0, 0.6f, z};
        auto* box = prop->AddComponent<engine::BoxCollider>();
        box->Size = {1.2f, 1.2f, 0.2f};
        auto* breakable = prop->AddComponent<DestroyableObject>();
        breakable->_collider = box;
        breakable->_speedToDestroy = 8.0f;
        world.EndBatch();
        return breakable;
    };
    // The fence stands 12 m ahead of the car, about 0.6 s at 20 m/s, and the run ends 6 m past it.
    auto* fast = fence(-288);
    ProvingGround::Place(*car, {0, 0.45f, -300}, 0, 20.0f);
    ground->Run(2.0f, [&] {
        KeepLine(0);
        KeepSpeed(20.0f);
        return Position().z > -282;
    });
    EXPECT_TRUE(fast->Destroyed());
    EXPECT_TRUE(fast->_collider->IsTrigger) << "not opened ahead of the body";
    // A dent would mean that the body struck a solid fence, so zero shows it was opened in time.
    EXPECT_FLOAT_EQ(car->DamageController()->LargestDent(), 0.0f) << "the fence was hit";

    auto* slow = fence(Position().z + 6);
    // Half the speed the fence takes, so the outer volume must leave it solid. Three seconds at 4
    // m/s cover 12 m, enough for the 6 m to the fence.
    ProvingGround::Place(*car, Position(), 0, 4.0f);
    ground->Run(3.0f, [&] {
        KeepLine(0);
        KeepSpeed(4.0f);
        return slow->Destroyed();
    });
    EXPECT_TRUE(slow->Destroyed()) << "the body's volume breaks what reaches it, however slow";
    EXPECT_FALSE(slow->_collider->IsTrigger) << "opened for a car too slow to break it";
}

}  // namespace

// The city's props from their templates: a car at 40 km/h runs through a cone,
// a barrier and a bin without a dent and with most of its speed, and one
// that creeps into a barrier breaks it with the volume round its body.
TEST_F(Rig, TheCitysPropsBreakUnderACar) {
    std::vector<DestroyableObject*> props;
    float z = -280.0f;
    for (const char* name : {"Props/Cone", "Props/Barrier", "Props/Bin"}) {
        engine::Object* prop =
            engine::Resources::Instantiate(name, {0, 0, z}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(prop) << name;
        EXPECT_EQ(prop->layer, engine::Layers::NameToLayer(Tovr::CarDamageDealer::kPropLayer));
        props.push_back(prop->GetComponent<DestroyableObject>());
        ASSERT_TRUE(props.back() && props.back()->_collider && props.back()->_wholeObject &&
                    props.back()->_destroyedObject)
            << name;
        // The props stand at -280, -268 and -256, and the last increment leaves z at -244, which
        // serves as the finish line of the run below.
        z += 12.0f;
    }
    const float entry = 40.0f / 3.6f;
    ProvingGround::Place(*car, {0, 0.45f, -320}, 0, entry);
    float slowest = entry;
    // From -320 to -244 is 76 m, just under 7 s at 11.1 m/s, so the 8 s limit leaves room for a
    // small loss of speed.
    ground->Run(8.0f, [&] {
        KeepLine(0);
        KeepSpeed(entry);
        // Speed is sampled from 10 m before the first prop, so a dip while the car settles after
        // being placed does not count against the props.
        if (Position().z > -290.0f) slowest = glm::min(slowest, Speed());
        return Position().z > z;
    });
    for (auto* prop : props) {
        EXPECT_TRUE(prop->Destroyed()) << prop->GetObject().name;
        // Breaking swaps the two models: the whole one is switched off and the broken one on, so
        // neither both nor none is shown.
        EXPECT_FALSE(prop->_wholeObject->ActiveSelf());
        EXPECT_TRUE(prop->_destroyedObject->ActiveSelf());
    }
    EXPECT_GT(slowest, 0.9f * entry) << "the props stopped the car";
    EXPECT_FLOAT_EQ(car->DamageController()->LargestDent(), 0.0f);

    engine::Object* barrier = engine::Resources::Instantiate(
        "Props/Barrier", {0, 0, Position().z + 5.0f}, glm::quat(1, 0, 0, 0));
    auto* slow = barrier->GetComponent<DestroyableObject>();
    ProvingGround::Place(*car, Position(), 0, 1.5f);
    // The barrier is 5 m ahead and 4 s at 1.5 m/s make 6 m, so the car has to keep rolling nearly
    // all the time to reach it.
    ground->Run(4.0f, [&] {
        KeepLine(0);
        KeepSpeed(1.5f);
        return slow->Destroyed();
    });
    EXPECT_TRUE(slow->Destroyed());
}
