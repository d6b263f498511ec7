#include "control/camera/CameraDistanceRaycaster.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace {

using Tovr::CameraDistanceRaycaster;

// A pivot at 1 m height and a camera 6 m behind it, looking forward.
class CameraDistanceRaycasterTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Object* rig = world.CreateObject("Rig");
        pivot = world.CreateObject("Pivot", rig);
        pivot->transform.localPosition = {0, 1, 0};
        view = world.CreateObject("View", rig);
        view->transform.localPosition = {0, 1, -6};
        camera = world.CreateObject("Camera", view);
        pull = rig->AddComponent<CameraDistanceRaycaster>();
        pull->_target = camera;
        pull->_startRaycastPoint = pivot;
        Frame();  // starts: the default distance is measured
    }
    float CameraZ() const { return camera->transform.Position().z; }

    engine::Object *pivot = nullptr, *view = nullptr, *camera = nullptr;
    CameraDistanceRaycaster* pull = nullptr;
};

TEST_F(CameraDistanceRaycasterTest, WallPullsTheCameraInFastAndLetsItOutSlowly) {
    EXPECT_FLOAT_EQ(pull->DefaultDistance(), 6);
    engine::Object* wall = Box("Wall", {0, 1, -4}, {4, 4, 0.4f});  // near face 3.8 m away
    Frame(1.0f / 60);
    EXPECT_NEAR(CameraZ(), -3.7f, 1e-3);  // in at once, 0.1 m in front of the wall

    world.DestroyImmediate(wall);
    Frame(0.005f);
    const float out = -3.7f - CameraZ();  // an eighth of the way back
    EXPECT_NEAR(out, 2.3f * 25 * 0.005f, 1e-3);
    Frames(200);
    EXPECT_NEAR(CameraZ(), -6, 1e-3);

    // Coming in at the same frame time covers four times the share.
    Box("Wall2", {0, 1, -4}, {4, 4, 0.4f});
    Frame(0.005f);
    EXPECT_NEAR(CameraZ() + 6, 2.3f * 100 * 0.005f, 1e-3);
}

TEST_F(CameraDistanceRaycasterTest, AnObstacleInsideTheMarginKeepsItsOwnDistance) {
    Box("Post", {0, 1, -0.25f}, {1, 1, 0.4f});  // near face 0.05 m from the pivot
    Frame(1.0f / 30);
    EXPECT_NEAR(pull->DistanceToObstacle(), 0.05f, 1e-3);
    EXPECT_NEAR(CameraZ(), -0.05f, 1e-3);
}

TEST_F(CameraDistanceRaycasterTest, IgnoredCollidersAreNoObstacleAndKeepTheirLayer) {
    engine::Object* car = Box("Car", {0, 1, -3}, {2, 1.5f, 4});
    car->layer = 8;
    pull->_ignoreList.emplace_back(car->GetComponent<engine::Collider>());
    Frames(3);
    EXPECT_NEAR(CameraZ(), -6, 1e-4);
    EXPECT_EQ(car->layer, 8);

    pull->_ignoreList.clear();
    pull->SetIgnoredColliders({car->GetComponent<engine::Collider>()});
    Frames(3);
    EXPECT_NEAR(CameraZ(), -6, 1e-4);
}

TEST_F(CameraDistanceRaycasterTest, ReinitWaitsASecondThenMeasuresTheNewDistance) {
    pull->Reinit();
    view->transform.localPosition = {0, 1, -9};  // a farther preset
    Frames(45);
    EXPECT_FALSE(pull->Enabled());
    EXPECT_FLOAT_EQ(pull->PreferredDistance(), 6);
    Frames(10);
    EXPECT_TRUE(pull->Enabled());
    EXPECT_FLOAT_EQ(pull->DefaultDistance(), 9);

    pull->ChangePreferredDistance(5);
    Frames(40);
    EXPECT_FLOAT_EQ(pull->PreferredDistance(), 5);
    Box("Wall", {0, 1, -7}, {4, 4, 0.4f});  // beyond the preferred distance: not seen
    Frames(3);
    EXPECT_NEAR(CameraZ(), -9, 1e-4);
}

}  // namespace
