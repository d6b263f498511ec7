/*
 * Checks how the handler leans the wheels and raises the body, on a small model built in the
 * fixture's own world. Each test applies a setting, measures the transforms, then applies zero and
 * expects the starting pose, so the handler must work from the original positions and not add to
 * the last result.
 */
#include "garage/customize/CarCustomizeHandler.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "tests/garage/GarageFixture.h"

namespace {

// A car model as the templates lay it out: a body, and four wheels whose
// "View" children lean; the wheel colliders give the radius.
class CarCustomizeHandlerTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        engine::World::SetCurrent(&world);
        engine::Object* car = world.CreateObject("Car");
        body = world.CreateObject("Body", car);
        body->transform.localPosition = {0, 0.4f, 0};
        // The right wheels come first, and the camber test relies on this order to tell the sides
        // apart by index.
        for (const char* name : {"WheelFR", "WheelRR", "WheelFL", "WheelRL"}) {
            engine::Object* wheel = world.CreateObject(name, car);
            wheel->AddComponent<engine::WheelCollider>()->Radius = 0.35f;
            views.push_back(world.CreateObject("View", wheel));
        }
        handler = car->AddComponent<CarCustomizeHandler>();
    }
    void TearDown() override {
        // Cleared before the fixture is destroyed, as world is a member and the current pointer
        // would otherwise outlive it.
        engine::World::SetCurrent(nullptr);
        GarageFixture::TearDown();
    }

    engine::World world;
    engine::Object* body = nullptr;
    std::vector<engine::Object*> views;
    CarCustomizeHandler* handler = nullptr;
};

TEST_F(CarCustomizeHandlerTest, CamberLeansTheWheelsOutwardAboutTheirContactPatch) {
    // r·tan 10° = 0.0617 out, r - r·cos 10° = 0.0053 down, right wheels first.
    handler->ApplyWheelsRotation(10);
    for (size_t i = 0; i < views.size(); ++i) {
        // Indices 0 and 1 are the right wheels; the left ones mirror them in both offset and lean.
        float side = i < 2 ? 1.0f : -1.0f;
        glm::vec3 at = views[i]->transform.localPosition;
        EXPECT_NEAR(at.x, side * 0.0617f, 1e-4f) << i;
        EXPECT_NEAR(at.y, -0.0053f, 1e-4f) << i;
        EXPECT_NEAR(at.z, 0.0f, 1e-6f) << i;
        glm::vec3 euler = glm::degrees(glm::eulerAngles(views[i]->transform.localRotation));
        EXPECT_NEAR(euler.z, side * 10.0f, 1e-3f) << i;
    }

    handler->ApplyWheelsRotation(0);
    for (engine::Object* view : views) {
        EXPECT_EQ(view->transform.localPosition, glm::vec3(0));
        // For unit quaternions a dot product of 1 means the same rotation, here the identity.
        EXPECT_NEAR(glm::dot(view->transform.localRotation, glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
    }
}

TEST_F(CarCustomizeHandlerTest, RideHeightMovesTheBodyFromItsOwnHeightWithinBounds) {
    handler->ApplyCarClearance(0.05f);
    EXPECT_NEAR(body->transform.localPosition.y, 0.45f, 1e-6f);
    // 1.0 is beyond the limit, so the body stops at kMaxClearance above its own 0.4.
    handler->ApplyCarClearance(1.0f);
    EXPECT_NEAR(body->transform.localPosition.y, 0.4f + CarCustomizeHandler::kMaxClearance, 1e-6f);
    handler->ApplyCarClearance(0);
    EXPECT_NEAR(body->transform.localPosition.y, 0.4f, 1e-6f);
}

}  // namespace
