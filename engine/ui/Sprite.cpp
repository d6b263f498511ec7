/*
 * Produces the pixels or icon codepoint behind a sprite and finds sprites by name. Loading and the
 * shape and icon factories go through Prepare, which picks one source in the order icon, shape,
 * picture file. The texture is made from the pixels only when GetTexture first needs it, while
 * icons get no texture and are drawn as glyphs.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Icons.h"

namespace engine::ui {
namespace {

using SpriteMap = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;
// Kept apart from the icons so that a registered name wins in Find while Icon still gives the
// font's own icon.
Static<SpriteMap> registered;
Static<SpriteMap> icons;

constexpr int kShapeTexels = 128;  // generated shapes: enough for a smooth edge when scaled

// Coverage of a rounded rectangle at a texel centre, with a one-texel soft edge.
Image MakeRoundedRect(int size, float radius) {
    Image image(size, size);
    float half = size * 0.5f;
    float r = std::clamp(radius, 0.0f, half);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec2 p{x + 0.5f - half, y + 0.5f - half};
            glm::vec2 q = glm::abs(p) - glm::vec2(half - r);
            // Signed distance to the outline, negative inside. For size 128 and radius 16, the
            // middle of the left edge gives -0.5 and full alpha; the corner texel gives about 5.9
            // and none.
            float outside =
                glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, uint8_t(std::lround(alpha * 255))});
        }
    }
    return image;
}

}  // namespace

// Defined here, where Texture is complete: the header only declares it, and unique_ptr must be
// able to delete it.
Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::Fields(FieldList& field) {
    field("texture", texture);
    field("border", border);
    field("icon", icon);
    field("shape", shape);
    field("radius", radius);
    field("pixelsPerUnit", pixelsPerUnit);
}

void Sprite::OnLoaded() {
    Prepare();
}

void Sprite::Prepare() {
    // Cleared first, so the sprite does not stay an icon when the name is empty or unknown.
    iconCodepoint_ = 0;
    if (!icon.empty()) {
        iconCodepoint_ = ui::IconCodepoint(icon);
        if (!iconCodepoint_) LogError("[UI] no icon named '{}' ({})", icon, ResourcePath());
        return;
    }
    if (shape == SpriteShape::RoundedRect) {
        float r = std::min(radius, kShapeTexels * 0.5f);
        pixels_ = MakeRoundedRect(kShapeTexels, r);
        // Keeps each corner whole in the part that slicing leaves unstretched; replaces any border
        // from content.
        border = glm::vec4(std::ceil(r));
        return;
    }
    if (shape == SpriteShape::Circle) {
        pixels_ = MakeRoundedRect(kShapeTexels, kShapeTexels * 0.5f);
        // The borders meet in the middle, so stretched wide the circle becomes a pill.
        border = glm::vec4(kShapeTexels * 0.5f);
        return;
    }
    if (!texture.empty()) {
        auto file = Resources::Find(texture, ".png");
        if (!file) {
            LogError("[UI] sprite picture '{}' not found ({})", texture, ResourcePath());
            return;
        }
        pixels_ = LoadImageFile(file->string());
    }
}

std::shared_ptr<Sprite> Sprite::FromImage(Image image, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixels_ = std::move(image);
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Icon(std::string_view name) {
    if (auto found = icons->find(name); found != icons->end()) return found->second;
    // Checked before Prepare, so Find can try any name here without logging an error.
    if (!ui::IconCodepoint(name)) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->icon = std::string(name);
    sprite->Prepare();
    icons->emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(float radiusTexels) {
    // Each call makes a new sprite with its own pixels, unlike Icon, so keep the result.
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = SpriteShape::RoundedRect;
    sprite->radius = radiusTexels;
    sprite->Prepare();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Circle() {
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = SpriteShape::Circle;
    sprite->Prepare();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    if (auto found = registered->find(name); found != registered->end()) return found->second;
    if (auto icon = Icon(name)) return icon;
    std::string path = "UI/Sprites/" + std::string(name);
    // Asked first, so an unknown name returns null instead of going to Load.
    if (Resources::Find(path, ".json")) return Resources::Load<Sprite>(path);
    return nullptr;
}

void Sprite::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    (*registered)[std::move(name)] = std::move(sprite);
}

glm::vec2 Sprite::Size() const {
    if (IsIcon()) return {1, 1};
    return {float(pixels_.width), float(pixels_.height)};
}

const Texture* Sprite::GetTexture() const {
    if (IsIcon() || pixels_.Empty()) return nullptr;
    if (!gpu_)
        gpu_ = std::make_unique<Texture>(pixels_, TextureOptions{.mipmaps = true, .repeat = false});
    return gpu_.get();
}

}  // namespace engine::ui
