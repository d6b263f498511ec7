#pragma once
// An interface picture. Simple stretches the sprite over the rectangle (or
// fits it, keeping its aspect); sliced keeps the sprite's borders at their
// size and stretches the middle, for panels and buttons of any size; filled
// shows only a part, growing horizontally, vertically or round the centre, for
// bars, dials and cooldowns. Without a sprite it is a flat colour; an icon
// sprite draws the icon font's glyph, fitted into the rectangle.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Where the fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0,
// Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::string icon;  // shorthand for an icon sprite, used when no sprite is set
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    bool fillCenter = true;             // sliced: draw the middle
    bool preserveAspect = false;        // simple: fit the sprite without stretching
    float pixelsPerUnitMultiplier = 1;  // sliced: larger values make the borders thinner

    void Fields(FieldList& field) override;
    void Draw(DrawContext& context) override;
    glm::vec2 PreferredSize(float widthLimit = -1) const override;

    void SetIcon(const std::string& name);
    /// The sprite drawn: the set sprite, else the named icon, else none.
    const Sprite* DrawnSprite() const;

    /// The region of a rectangle that a fill covers, as polygons in the
    /// rectangle's space; uv follows the unit square over the rectangle.
    static void FillPolygons(const Rect& rect, FillMethod method, int origin, float amount,
                             bool clockwise,
                             const std::function<void(std::span<const glm::vec2>)>& polygon);

private:
    void DrawIcon(DrawContext& context, const Sprite& sprite);
    void DrawSliced(DrawContext& context, const Sprite& sprite, DrawTexture texture,
                    const Rect& rect);
    void DrawFilled(DrawContext& context, const Rect& rect, DrawTexture texture);

    mutable std::shared_ptr<Sprite> iconSprite_;
    mutable std::string iconSpriteName_;
};

}  // namespace engine::ui
