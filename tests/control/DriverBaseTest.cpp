#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "control/ai/AITrigger.h"
#include "control/ai/BaseAIControl.h"
#include "engine/core/Log.h"

namespace {

class DriverBaseTest : public SceneFixture {
protected:
    engine::BoxCollider& Zone(const char* name, float boostProbability) {
        engine::Object* zone = Box(name, glm::vec3(0.0f), glm::vec3(4.0f));
        auto* collider = zone->GetComponent<engine::BoxCollider>();
        collider->IsTrigger = true;
        zone->AddComponent<Tovr::AITrigger>()->BoostProbability = boostProbability;
        return *collider;
    }
};

// Boost zones along a route hold the boost for the stay; the pedals are one
// signed command; a bot without tuning drives on the defaults.
TEST_F(DriverBaseTest, BoostZonesHoldTheBoostForTheirStay) {
    engine::Object* bot = world.CreateObject("Bot");
    auto* driver = bot->AddComponent<Tovr::BaseAIControl>();
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("AIConfig not found"));
    EXPECT_FLOAT_EQ(driver->MaxSpeed(), 80.0f);
    EXPECT_FLOAT_EQ(driver->ReverseWaitTime(), 2.0f);

    engine::BoxCollider& boost = Zone("Boost", 1.0f);
    engine::BoxCollider& calm = Zone("Calm", 0.0f);
    engine::Collider& wall =
        *Box("Wall", glm::vec3(10.0f), glm::vec3(1.0f))->GetComponent<engine::BoxCollider>();
    engine::Component& reports = *driver;

    reports.OnTriggerEnter(boost);
    EXPECT_TRUE(driver->Boost());
    reports.OnTriggerExit(wall);  // not the active zone: nothing changes
    EXPECT_TRUE(driver->Boost());
    reports.OnTriggerEnter(calm);  // the first zone's boost ends before the second draws
    EXPECT_FALSE(driver->Boost());
    EXPECT_EQ(driver->ActiveTrigger(), calm.GetObject().GetComponent<Tovr::AITrigger>());
    reports.OnTriggerEnter(boost);
    EXPECT_TRUE(driver->Boost());
    reports.OnTriggerExit(boost);
    EXPECT_FALSE(driver->Boost());
    EXPECT_EQ(driver->ActiveTrigger(), nullptr);

    driver->SetVertical(-0.4f);
    EXPECT_FLOAT_EQ(driver->Acceleration(), 0.0f);
    EXPECT_FLOAT_EQ(driver->BrakeReverse(), 0.4f);
    EXPECT_FLOAT_EQ(driver->Vertical(), 0.4f);
}

}  // namespace
