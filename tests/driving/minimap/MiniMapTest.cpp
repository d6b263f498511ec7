/*
 * Checks that the minimap gives each marked object an icon, keeps it in place and colour, and
 * drops it once the object is destroyed. The fixture sets up a world area and the map; Marker adds
 * objects to follow. Changes are read from the icon only after Run has let the map update.
 */
#include <gtest/gtest.h>

#include "driving/minimap/MiniMap.h"
#include "engine/ui/Register.h"
#include "tests/driving/DrivingFixture.h"

namespace {

class MiniMapTest : public DrivingFixture {
protected:
    void SetUp() override {
        DrivingFixture::SetUp();
        engine::ui::RegisterUiTypes();
        // The area is twice as wide as deep, so a mix-up of the two axes shows in the icon
        // positions.
        world.CreateObject("Area")->AddComponent<WorldMapData>()->size = {1000, 500};
        map = engine::Resources::Instantiate("UI/MiniMap/MiniMap")->GetComponent<MiniMap>();
        Run(0.1f);
    }
    MiniMapWorldObject* Marker(glm::vec3 at, bool teamMate, std::string text = {}) {
        engine::Object* object = world.CreateObject("Thing");
        object->transform.SetPosition(at);
        auto* marker = object->AddComponent<MiniMapWorldObject>();
        marker->isTeamMate = teamMate;
        marker->IconColor = engine::Color{0, 1, 0, 1};
        marker->Text = std::move(text);
        return marker;
    }
    MiniMap* map = nullptr;
};

TEST_F(MiniMapTest, IconsFollowTheirObjectsScaledToTheContent) {
    MiniMapWorldObject* marker = Marker({250, 0, -125}, true, "Start");
    Run(0.1f);
    MiniMapIcon* icon = map->IconOf(*marker);
    ASSERT_NE(icon, nullptr);
    // The content is 284 units across for 1000 m east and 500 m north.
    glm::vec2 at = icon->RectTransform->anchoredPosition;
    // Each axis has its own scale: 250 * 0.284 = 71 across and -125 * 0.568 = -71 down, with world
    // z becoming the map's y.
    EXPECT_NEAR(at.x, 250 * 284.0f / 1000, 1e-3f);
    EXPECT_NEAR(at.y, -125 * 284.0f / 500, 1e-3f);
    EXPECT_TRUE(icon->Text->Enabled());
    EXPECT_EQ(icon->Image->color.g, 1.0f);
    marker->GetTransform().SetPosition({0, 0, 0});
    Run(0.1f);
    EXPECT_NEAR(icon->RectTransform->anchoredPosition.x, 0.0f, 1e-4f);
}

TEST_F(MiniMapTest, StrangersShowInTheRedTeamColourAndBlankLabelsStayOff) {
    // No text is passed, so the label must stay disabled.
    MiniMapWorldObject* stranger = Marker({0, 0, 0}, false);
    Run(0.1f);
    MiniMapIcon* icon = map->IconOf(*stranger);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->Image->color.r, map->_redTeamColor.r, 1e-5f);
    EXPECT_FALSE(icon->Text->Enabled());
    world.Destroy(&stranger->GetObject());
    Run(0.1f);
    EXPECT_EQ(map->IconOf(*stranger), nullptr);
}

}  // namespace
