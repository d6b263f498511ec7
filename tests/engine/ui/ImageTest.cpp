#include "engine/ui/Image.h"

#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using ImageTest = UiFixture;

// A progress bar of a rounded sprite: the filled part is sliced, so its ends
// keep the sprite's corners instead of stretching the whole picture.
TEST_F(ImageTest, StraightFillOfARoundedSpriteSlicesTheFilledPart) {
    RectTransform* box = Element("Bar", nullptr, {0, 0}, {0, 0}, {400, 40}, {0, 0});
    Image* bar = box->GetObject().AddComponent<Image>();
    bar->sprite = Sprite::RoundedRect(15);
    bar->type = ImageType::Filled;
    auto draw = [&](float amount, int origin) {
        bar->fillAmount = amount;
        bar->fillOrigin = origin;
        const Drawn drawn = DrawOf(*bar);
        return std::pair{drawn.polygons, drawn.bounds};
    };
    auto [cells, fromLeft] = draw(0.25f, 0);
    EXPECT_EQ(cells, 9u);
    EXPECT_NEAR(fromLeft.min.x, 0, 0.01f);
    EXPECT_NEAR(fromLeft.max.x, 100, 0.01f);
    auto [rightCells, fromRight] = draw(0.25f, 1);
    EXPECT_EQ(rightCells, 9u);
    EXPECT_NEAR(fromRight.min.x, 300, 0.01f);
    EXPECT_EQ(draw(0.0f, 0).first, 0u);  // empty: nothing drawn
}

}  // namespace
}  // namespace engine::ui
