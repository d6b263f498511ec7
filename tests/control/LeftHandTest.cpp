#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "control/hud/MobileUI.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/Register.h"
#include "framework/settings/SettingsController.h"
#include "framework/utilities/Device.h"

namespace {

using namespace Tovr;

// The phone's controls for a left hand: pedals under the left thumb, steering
// under the right with left still on the left, and the two top rows staying
// where they are, out of the minimap's corner.
class LeftHandTest : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        RegisterFrameworkTypes();
        Device::SetPlatform(DevicePlatform::Android);
        rig = engine::Resources::Instantiate("Player/PlayerRigMobile");
        ASSERT_NE(rig, nullptr);
        Run(0.1f);
        ui = MobileUI::Instance();
        ASSERT_NE(ui, nullptr);
    }
    static float Side(engine::Object* object) {  // 0 for the left edge, 1 for the right
        return object->GetComponent<engine::ui::RectTransform>()->anchorMin.x;
    }
    static float X(engine::Object* object) {
        return object->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
    }
    engine::Object* Row() { return ui->Reset()->GetObject().Parent(); }

    engine::Object* rig = nullptr;
    MobileUI* ui = nullptr;
};

TEST_F(LeftHandTest, ControlsChangeSidesAndBackWithoutCoveringEachOther) {
    engine::Object& gas = ui->AccelerometerButton->GetObject();
    engine::Object& left = ui->LeftButton->GetObject();
    engine::Object& right = ui->RightButton->GetObject();
    engine::Object& lights = ui->LightsButton()->GetObject();
    ASSERT_EQ(Side(&gas), 1);
    ASSERT_EQ(Side(&left), 0);
    ASSERT_EQ(Side(Row()), 0);
    ASSERT_EQ(Side(&lights), 0);
    const float leftX = X(&left), rightX = X(&right);

    SettingsController::LeftHandControl().SetValue(true);
    EXPECT_EQ(Side(&gas), 0);
    EXPECT_EQ(Side(&left), 1);
    EXPECT_EQ(Side(&right), 1);
    EXPECT_LT(X(&left), X(&right));  // left of it on the right edge
    EXPECT_EQ(Side(&lights), 0);     // the top rows keep the top-left corner
    EXPECT_EQ(Side(Row()), 0);

    SettingsController::LeftHandControl().SetValue(false);
    EXPECT_EQ(Side(&gas), 1);
    EXPECT_EQ(Side(&left), 0);
    EXPECT_FLOAT_EQ(X(&left), leftX);
    EXPECT_FLOAT_EQ(X(&right), rightX);
    EXPECT_EQ(Side(Row()), 0);
}

}  // namespace
