// A car driven into the proving ground's wall at 100 km/h: the dent is where
// it hit, parts come off, a repair gives back what it should, and a hundred
// rounds of crash and repair leave the world and the memory as they were.

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Collision.h"
#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/wheel/Wheel.h"

using Tovr::ProvingGround;

namespace {

constexpr float kHundredKmh = 100.0f / 3.6f;

int CountObjects(const engine::Object& object) {
    int count = 1;
    for (const auto* child : object.Children())
        count += CountObjects(*child);
    return count;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Crash : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpGround();
        ASSERT_TRUE(Spawn(3, {ProvingGround::kWallX, 0.1f, ProvingGround::kWallZ - 40.0f}));
        damage = car->DamageController();
        ASSERT_TRUE(damage);
        for (auto* part : car->GetObject().GetComponentsInChildren<Tovr::DetachableObject>())
            parts.emplace_back(part);
        for (auto* part : car->GetObject().GetComponentsInChildren<Tovr::DamageableObject>())
            healthy.emplace_back(part);
    }
    void TearDown() override { TearDownGround(); }

    /// Into the wall head on at 100 km/h, from 8 m out; runs until the car has bounced off.
    void HitTheWall() {
        ProvingGround::Place(*car, {ProvingGround::kWallX, 0.45f, ProvingGround::kWallZ - 11.0f},
                             0.0f, kHundredKmh);
        ground->Run(1.0f);
    }
    int WorldObjects() const {
        int count = 0;
        for (const auto* root : world.RootObjects())
            count += CountObjects(*root);
        return count;
    }

    Tovr::VehicleDamageController* damage = nullptr;
    std::vector<engine::Handle<Tovr::DetachableObject>> parts;
    std::vector<engine::Handle<Tovr::DamageableObject>> healthy;
};

TEST_F(Crash, DentsTheNoseShedsPartsAndRepairRestoresWhatItShould) {
    HitTheWall();
    const float dent = damage->LargestDent();
    const glm::vec3 deepest = car->GetTransform().InverseTransformPoint(damage->DeepestDentPoint());
    int loose = 0, hurt = 0;
    for (auto& part : parts)
        loose += part->IsLoose ? 1 : 0;
    for (auto& part : healthy)
        hurt += part->HealthPercent < 1.0f ? 1 : 0;
    std::printf("dent %.3f m at (%.2f, %.2f, %.2f); %d of %zu parts loose, %d parts hurt\n", dent,
                deepest.x, deepest.y, deepest.z, loose, parts.size(), hurt);
    EXPECT_GT(dent, 0.05f);
    EXPECT_GT(deepest.z, 1.2f) << "the deepest dent is not at the nose";
    EXPECT_GE(loose, 1) << "nothing comes off";
    EXPECT_LT(car->EngineHealth(), 1.0f);
    EXPECT_GE(hurt, 2);

    ASSERT_TRUE(damage->TryRepair());
    ground->Run(1.1f);
    EXPECT_LT(damage->LargestDent(), 1e-5f) << "the body is not smoothed back";
    for (auto& part : healthy)
        EXPECT_FLOAT_EQ(part->HealthPercent, 1.0f) << part->GetObject().name;
    int looseAfter = 0;
    for (auto& part : parts)
        looseAfter += part->IsLoose ? 1 : 0;
    EXPECT_EQ(looseAfter, loose) << "a repair does not bring loose parts back";
    for (auto& wheel : car->Wheels) {
        EXPECT_FALSE(wheel->Detached());
        EXPECT_TRUE(wheel->IsGrounded());
    }
    // And it drives away.
    ground->Run(3.0f, [&] {
        driver.acceleration = 0.0f;
        driver.brakeReverse = 1.0f;
        return false;
    });
    EXPECT_LT(car->CurrentGear(), 0);
    EXPECT_GT(Speed(), 1.0f);
}

// At the lowest effects quality a crash leaves the car whole; turning the
// quality down repairs the player's car and no other.
TEST_F(Crash, LowestEffectsQualityKeepsCarsWholeAndRepairsThePlayersCar) {
    SetQuality(Quality::QualityLevel::Low);
    HitTheWall();
    EXPECT_FLOAT_EQ(damage->LargestDent(), 0.0f);
    EXPECT_FLOAT_EQ(car->EngineHealth(), 1.0f);

    SetQuality(Quality::QualityLevel::High);
    auto* other = ground->SpawnCar("Cars/Car_3", {ProvingGround::kWallX + 8.0f, 0.1f, 0.0f});
    ASSERT_TRUE(other);
    ground->Run(0.5f);
    HitTheWall();
    car->IsMyCar = true;
    engine::Collision knock;
    knock.relativeVelocity = {0, 0, -20.0f};
    engine::ContactPoint front;
    front.point = other->GetTransform().TransformPoint({0, 0.7f, 1.95f});
    front.normal = {0, 0, -1};
    knock.contacts.push_back(front);
    other->DamageController()->ProcessCollision(knock, false);
    ASSERT_GT(damage->LargestDent(), 0.02f);
    ASSERT_GT(other->DamageController()->LargestDent(), 0.02f);
    SetQuality(Quality::QualityLevel::Low);
    ground->Run(1.1f);
    EXPECT_LT(damage->LargestDent(), 1e-5f) << "the player's car is not repaired";
    EXPECT_FLOAT_EQ(car->EngineHealth(), 1.0f);
    EXPECT_GT(other->DamageController()->LargestDent(), 0.02f) << "another car is repaired too";
}

TEST_F(Crash, AHundredRoundsOfCrashAndRepairLeakNothing) {
    int objects = 0;
    long memory = 0;
    float dents = 0.0f;
    for (int round = 0; round < 100; ++round) {
        HitTheWall();
        dents += damage->LargestDent() > 0.02f ? 1.0f : 0.0f;
        ASSERT_TRUE(damage->TryRepair()) << "round " << round;
        ground->Run(1.1f);
        ASSERT_LT(damage->LargestDent(), 1e-5f) << "round " << round;
        if (round == 9) {
            objects = WorldObjects();
            memory = ResidentKilobytes();
        }
    }
    const int objectsAfter = WorldObjects();
    const long memoryAfter = ResidentKilobytes();
    std::printf("after 10 rounds: %d objects, %ld kB; after 100: %d objects, %ld kB; %.0f dented\n",
                objects, memory, objectsAfter, memoryAfter, dents);
    EXPECT_EQ(objectsAfter, objects);
#ifndef __SANITIZE_ADDRESS__
    // Under the address sanitizer freed memory waits in its quarantine, so the
    // resident size grows without a leak; its leak checker looks at exit instead.
    EXPECT_LT(memoryAfter - memory, 4096) << "kilobytes grown over 90 rounds";
#endif
    EXPECT_GE(dents, 90.0f);
}

// The collision meshes below the car (the tyres') dent with a knock beside
// them and come back with a repair; with the hit log on, each processed hit is
// logged and kept.
TEST_F(Crash, CollisionMeshesDentAndTheHitLogKeepsEachHit) {
    auto colliders = damage->DeformableColliders();
    ASSERT_GE(colliders.size(), 4u);
    std::vector<std::vector<glm::vec3>> before;
    for (auto* c : colliders)
        before.push_back(c->Vertices());
    std::vector<std::string> lines;
    const int sink = engine::AddLogSink([&](engine::LogLevel, std::string_view text) {
        if (text.starts_with("impuls") || text.starts_with("relativeVelocity"))
            lines.emplace_back(text);
    });
    damage->EnableLogAndGizmo = true;
    Tovr::Wheel* front = car->Wheels[0].Get();
    engine::Collision knock;
    // From outside the wheel's side, towards the car.
    const float outward =
        car->GetTransform().InverseTransformPoint(front->GetTransform().Position()).x > 0.0f
            ? 1.0f
            : -1.0f;
    const glm::vec3 in = car->GetTransform().Right() * -outward;
    knock.relativeVelocity = in * 30.0f;
    engine::ContactPoint side;
    side.point = front->GetTransform().Position() - in * 0.1f;
    side.normal = in;
    knock.contacts.push_back(side);
    damage->ProcessCollision(knock, false);
    engine::RemoveLogSink(sink);

    float moved = 0.0f;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = 0; j < before[i].size(); ++j)
            moved = glm::max(moved, glm::distance(before[i][j], colliders[i]->Vertices()[j]));
    EXPECT_GT(moved, 0.01f) << "no collision mesh took the dent";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "relativeVelocity 30");
    EXPECT_EQ(damage->CurrentGizmoIndex, 1);
    EXPECT_NEAR(glm::distance(damage->GizmosData[0].ContactPoint, side.point), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(damage->GizmosData[0].Force), 30.0f, 1e-3f);

    ASSERT_TRUE(damage->TryRepair());
    ground->Run(1.1f);
    for (size_t i = 0; i < colliders.size(); ++i)
        EXPECT_EQ(colliders[i]->Vertices(), before[i]) << "collision mesh " << i;
}

}  // namespace
