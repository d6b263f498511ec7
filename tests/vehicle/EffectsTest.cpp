// What a car shows of its state: skid marks that follow a slipping wheel,
// stay behind, fade and come back to be used again, and engine smoke in
// three stages of engine damage.

#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/effects/CarVFX.h"
#include "vehicle/effects/ParticleEffect.h"
#include "vehicle/effects/SkidTrail.h"
#include "vehicle/reset/Resetter.h"
#include "vehicle/wheel/Wheel.h"

using Tovr::ProvingGround;

namespace {

// Marks are counted by where they hang in the object tree: under a wheel while in use, under the
// parent for effects once dropped. There the active flag tells a fading mark from a free one.
class Effects : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpGround();
        // A failed assertion here ends SetUp and gtest then skips the test body, so the tests can
        // use the car and vfx unchecked. TearDown still runs.
        ASSERT_TRUE(Spawn(3, {0, 0.1f, -300}));
        vfx = car->GetObject().GetComponentInChildren<Tovr::CarVFX>();
        ASSERT_TRUE(vfx);
    }
    void TearDown() override { TearDownGround(); }
    /// Marks on the wheels now.
    int Active() const {
        int count = 0;
        for (auto& wheel : car->Wheels)
            count += wheel->GetObject().GetComponentInChildren<Tovr::SkidTrail>() ? 1 : 0;
        return count;
    }
    /// Marks left behind, fading (active) or free (inactive).
    int Behind(bool fading) const {
        int count = 0;
        // The list has to include inactive marks, or Behind(false) could never count one.
        for (auto* mark : vfx->ParentForEffects()->GetComponentsInChildren<Tovr::SkidTrail>(true))
            count += mark->GetObject().ActiveSelf() == fading ? 1 : 0;
        return count;
    }
    // A mark moving from a wheel to the parent, or from fading to free, leaves this sum alone; it
    // grows when a new mark is made.
    int Made() const { return Active() + Behind(true) + Behind(false); }
    /// Locks the rear wheels at speed until they slip.
    void Skid() {
        ProvingGround::Place(*car, Position(), 0, 20.0f);
        ground->Run(1.0f, [&] {
            driver.acceleration = 0.0f;
            // The hand brake is still on when this returns; Roll releases it. The run may also end
            // after its second without a mark, so callers check Active() themselves.
            driver.handBrake = true;
            return Active() > 0;
        });
    }
    /// Rolls on straight with every wheel gripping.
    void Roll(float seconds) {
        driver.handBrake = false;
        ground->Run(seconds, [&] {
            KeepLine(0);
            // Coming out of a skid near 20 m/s the error is about -14, below -2, so KeepSpeed
            // closes the throttle and brakes at 0.4 until the car nears 6 m/s.
            KeepSpeed(6.0f);
            return false;
        });
    }

    Tovr::CarVFX* vfx = nullptr;
};

TEST_F(Effects, SkidMarksStayBehindFadeAndAreUsedAgain) {
    Skid();
    ASSERT_GT(Active(), 0) << "locked wheels leave no mark";
    const int made = Made();
    Tovr::Wheel* skidding = nullptr;
    for (auto& wheel : car->Wheels)
        if (wheel->GetObject().GetComponentInChildren<Tovr::SkidTrail>()) skidding = wheel.Get();
    ASSERT_TRUE(skidding) << "the mark does not follow its wheel";
    Roll(1.0f);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(Behind(false), 0) << "a mark is free again before it has faded";
    EXPECT_FALSE(skidding->GetObject().GetComponentInChildren<Tovr::SkidTrail>())
        << "the mark left with the car";
    auto* mark = vfx->ParentForEffects()->GetComponentInChildren<Tovr::SkidTrail>();
    ASSERT_TRUE(mark);
    // A whole Time on top of the second already rolled outlasts the fade, so all the marks made
    // must be free by now.
    Roll(mark->Time);
    EXPECT_EQ(Behind(false), made);

    Skid();
    ASSERT_GT(Active(), 0);
    // The second skid has to draw on the freed marks, so the total stays what it was during the
    // first.
    EXPECT_EQ(Made(), made) << "faded marks are not used again";
    car->GetResetter()->ResetOnCurrentPos();
    EXPECT_EQ(Active(), 0) << "a reset keeps marks on the wheels";
}

TEST_F(Effects, EngineSmokeThickensWithEngineDamageAndARepairClearsIt) {
    Tovr::DamageableObject* engine = car->EngineDamageableObject.Get();
    ASSERT_TRUE(engine);
    Tovr::ParticleEffect* stages[] = {vfx->EngineHealth75Particles.Get(),
                                      vfx->EngineHealth50Particles.Get(),
                                      vfx->EngineHealth25Particles.Get()};
    for (auto* stage : stages)
        ASSERT_TRUE(stage);
    struct Case {
        float health;
        bool smoking[3];
    };
    // The stages don't simply add up: at 0.4 the second replaces the first, while at 0.2 the third
    // joins the second.
    const Case cases[] = {
        {0.8f, {false, false, false}},
        {0.6f, {true, false, false}},
        {0.4f, {false, true, false}},
        {0.2f, {false, true, true}},
    };
    for (const Case& c : cases) {
        // SetDamage takes the amount to lose, not the health to reach, so the cases must run from
        // high health to low. Going from 0.8 to 0.6 deals 0.2 of InitHealth.
        engine->SetDamage(engine->Health - c.health * engine->InitHealth);
        ASSERT_NEAR(engine->HealthPercent, c.health, 1e-4f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stages[i]->IsEmitting(), c.smoking[i]) << "stage " << i << " at " << c.health;
    }
    ASSERT_TRUE(car->DamageController()->TryRepair());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(stages[i]->IsEmitting()) << "stage " << i << " after the repair";
}

}  // namespace
