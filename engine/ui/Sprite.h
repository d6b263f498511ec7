#pragma once
// A picture that interface images and inline text sprites draw: a PNG from
// content, a shape made here (a rounded rectangle or a circle, for panels,
// pills and dials), or an icon from the icon font. Borders mark the edges that
// a sliced image keeps at their size while the middle stretches.
//
// Content: {"type": "UI.Sprite", "texture": "UI/Panel", "border": [l, b, r, t]},
// {"type": "UI.Sprite", "shape": 1, "radius": 24} or {"type": "UI.Sprite", "icon": "coin"}.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Image.h"

namespace engine {
class Texture;
}

namespace engine::ui {

enum class SpriteShape { None = 0, RoundedRect = 1, Circle = 2 };

class Sprite : public Asset {
public:
    Sprite();
    ~Sprite() override;

    std::string texture;     // resource path of a picture file
    glm::vec4 border{0.0f};  // left, bottom, right, top, in texels
    std::string icon;        // icon name; draws a glyph of the icon font
    SpriteShape shape = SpriteShape::None;
    float radius = 16.0f;        // corner radius of a rounded rectangle, texels
    float pixelsPerUnit = 1.0f;  // texels per canvas unit, for slicing borders

    void Fields(FieldList& field) override;
    void OnLoaded() override;

    static std::shared_ptr<Sprite> FromImage(Image image, glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<Sprite> Icon(std::string_view name);
    static std::shared_ptr<Sprite> RoundedRect(float radiusTexels);
    static std::shared_ptr<Sprite> Circle();

    /// A sprite by name, for inline text sprites and code: one registered under
    /// that name, else an icon of that name, else the resource "UI/Sprites/<name>".
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static void Register(std::string name, std::shared_ptr<Sprite> sprite);

    bool IsIcon() const { return iconCodepoint_ != 0; }
    char32_t IconCodepoint() const { return iconCodepoint_; }
    /// Size in texels; an icon is square.
    glm::vec2 Size() const;
    const Image& Pixels() const { return pixels_; }
    /// The GPU copy, made on first use; needs a current GL context.
    const Texture* GetTexture() const;

private:
    void Prepare();

    Image pixels_;
    char32_t iconCodepoint_ = 0;
    mutable std::unique_ptr<Texture> gpu_;
};

}  // namespace engine::ui
