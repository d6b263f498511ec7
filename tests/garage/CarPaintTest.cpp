/*
 * Checks that body paint and ride height reach the right parts of a car whose panels are siblings
 * of the body, not its children. The fixture builds the model first and the test then adds the
 * handler, applies a colour and a clearance, and reads the results back from the renderers'
 * overrides and the local heights.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "garage/customize/CarCustomizeHandler.h"
#include "tests/vehicle/VehicleTestSupport.h"

// A car laid out as the catalogue's are: the body, and beside it glass, a
// lamp, a bumper and a mirror, each a part of its own, and a wheel.
class CarPaintTest : public VehicleDataTest {
protected:
    engine::World world;
    engine::Object* car = nullptr;

    // Without a parent the part goes straight under the car, so car must be created before the
    // first call.
    engine::MeshRenderer* Part(const char* name, float height, engine::Object* parent = nullptr) {
        engine::Object* part = world.CreateObject(name, parent ? parent : car);
        part->transform.localPosition = {0, height, 0};
        return part->AddComponent<engine::MeshRenderer>();
    }

    void SetUp() override {
        VehicleDataTest::SetUp();
        car = world.CreateObject("Car");
        Part("Body", 0.6f);
        Part("Glass", 1.1f);
        Part("HeadLampL", 0.7f);
        Part("BumperFront", 0.5f);
        Part("MirrorL", 0.9f);
        // The rim sits two levels down, under "View", so the test can tell that neither paint nor
        // clearance reaches into a wheel.
        engine::Object* wheel = world.CreateObject("WheelFL", car);
        Part("Rim", 0.0f, world.CreateObject("View", wheel));
    }

    float Height(const char* path) { return car->Find(path)->transform.localPosition.y; }
    // A part with no colour override yields -1 in each channel, which equals no colour used here,
    // so an unpainted part passes the "not blue" check.
    glm::vec4 Paint(const char* path) {
        auto shown = car->Find(path)->GetComponent<engine::MeshRenderer>()->Overrides().baseColour;
        return shown.value_or(glm::vec4(-1));
    }
};

TEST_F(CarPaintTest, BodyPaintCoversItsPanelsAndTheWholeCarRidesWithTheBody) {
    auto* paint = car->AddComponent<CarCustomizeHandler>();
    const glm::vec4 blue{0.1f, 0.4f, 0.9f, 1.0f};
    paint->ApplyColor(CarDataNew::CarPart::Body, {blue.r, blue.g, blue.b, blue.a});
    for (const char* panel : {"Body", "BumperFront", "MirrorL"})
        EXPECT_EQ(Paint(panel), blue) << panel;
    for (const char* other : {"Glass", "HeadLampL", "WheelFL/View/Rim"})
        EXPECT_NE(Paint(other), blue) << other;

    paint->ApplyCarClearance(0.1f);
    EXPECT_FLOAT_EQ(Height("Body"), 0.7f);
    EXPECT_FLOAT_EQ(Height("Glass"), 1.2f);
    EXPECT_FLOAT_EQ(Height("HeadLampL"), 0.8f);
    EXPECT_FLOAT_EQ(Height("BumperFront"), 0.6f);
    EXPECT_FLOAT_EQ(Height("MirrorL"), 1.0f);
    EXPECT_FLOAT_EQ(Height("WheelFL/View/Rim"), 0.0f);
    EXPECT_FLOAT_EQ(Height("WheelFL/View"), 0.0f);

    paint->ApplyCarClearance(0.0f);  // back to the model's own, not lowered twice
    EXPECT_FLOAT_EQ(Height("Glass"), 1.1f);
}
