// The renderer's effect submissions: particles, trails and world text become
// sprite geometry in the effect batch.

#include "engine/render/EffectBatch.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"

#include <algorithm>

namespace engine {

namespace {

// Clamping comes first so bright colours cannot wrap around in a byte. The added 0.5 makes the
// truncating conversion round to nearest: 0.5 becomes 128, and 1.0 becomes 255.5, which truncates
// to 255.
glm::u8vec4 ToBytes(const glm::vec4& c) {
    return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Squaring approximates the decoding of sRGB to linear light, so 0.5 becomes 0.25. Alpha is
// coverage, not light, and passes through unchanged.
glm::vec4 LinearTint(const Material& m) {
    const glm::vec3 c(m.baseColour);
    return {c * c, m.baseColour.a};
}

// Every mode other than Additive falls back to Transparent.
BlendMode EffectBlend(const Material& m) {
    return m.blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent;
}

}  // namespace

void Renderer::DrawParticles(const ParticleEmitter& emitter, const Material& material) {
    if (!quality_.particles || emitter.Particles().empty()) return;
    if (!view_.IsVisible(emitter.Bounds())) return;
    // Far particles first, so alpha blending layers them correctly.
    std::vector<const Particle*> order;
    order.reserve(emitter.Particles().size());
    for (const auto& p : emitter.Particles())
        order.push_back(&p);
    const glm::vec3 eye = view_.position;
    // Squared distances give the same order as true ones and spare the square roots. Only pointers
    // move, so the emitter's own order stays as it was.
    std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
        return glm::dot(a->position - eye, a->position - eye) >
               glm::dot(b->position - eye, b->position - eye);
    });
    effects_->Begin(material.texture.get(), EffectBlend(material), !material.unlit,
                    LinearTint(material));
    const glm::vec3 right = view_.Right(), up = view_.Up();
    for (const Particle* p : order) {
        const float half = emitter.SizeAt(*p) * 0.5f;
        const float angle = glm::radians(p->rotation);
        // Turns the camera's axes within the screen plane, so the sprite keeps facing the viewer.
        // At 90 degrees r becomes up * half and u becomes -right * half: a quarter turn
        // anticlockwise.
        const glm::vec3 r = (right * glm::cos(angle) + up * glm::sin(angle)) * half;
        const glm::vec3 u = (up * glm::cos(angle) - right * glm::sin(angle)) * half;
        const glm::vec3 corners[4] = {p->position - r - u, p->position + r - u, p->position + r + u,
                                      p->position - r + u};
        effects_->Quad(corners, {0, 0, 1, 1}, ToBytes(emitter.ColourAt(*p)));
    }
    stats_.particles += static_cast<int>(order.size());
}

void Renderer::DrawTrail(const Trail& trail, const Material& material) {
    const auto& points = trail.Points();
    // A strip needs two points to have any length.
    if (points.size() < 2 || !view_.IsVisible(trail.Bounds())) return;
    const float half = trail.settings.width * 0.5f;
    std::vector<EffectVertex> pairs;
    pairs.reserve(points.size() * 2);
    float along = 0.0f;  // metres, so a texture repeats along the mark
    for (size_t i = 0; i < points.size(); ++i) {
        const TrailPoint& p = points[i];
        const glm::vec3 ahead = points[std::min(i + 1, points.size() - 1)].position;
        const glm::vec3 behind = points[i > 0 ? i - 1 : 0].position;
        // Inner points take the direction between both neighbours, which smooths the bends. The
        // clamped indices make the end points use their single neighbour.
        glm::vec3 direction = ahead - behind;
        // Neighbours that coincide give no direction, so a fixed axis stands in.
        if (glm::dot(direction, direction) < 1e-10f) direction = glm::vec3(0, 0, 1);
        const glm::vec3 across = trail.settings.faceCamera ? view_.position - p.position : p.normal;
        glm::vec3 side = glm::cross(across, direction);
        const float length = glm::length(side);
        // The cross product vanishes when the trail runs along `across`, for example straight at
        // the camera. The fixed side avoids dividing by zero and keeps the strip's width.
        side = length > 1e-6f ? side / length * half : glm::vec3(half, 0, 0);
        if (i > 0) along += glm::length(p.position - points[i - 1].position);
        glm::vec4 colour = trail.settings.colour;
        colour.a *= trail.Opacity(p);
        const glm::u8vec4 rgba = ToBytes(colour);
        // The texture repeats once every four widths: a trail 0.25 wide advances v by 1 per metre.
        // The lower bound guards against zero width.
        const float v = along / glm::max(trail.settings.width * 4.0f, 1e-3f);
        pairs.push_back({p.position - side, {0.0f, v}, rgba});
        pairs.push_back({p.position + side, {1.0f, v}, rgba});
    }
    effects_->Begin(material.texture.get() ? material.texture.get() : white_.get(),
                    EffectBlend(material), !material.unlit, LinearTint(material));
    effects_->Strip(pairs);
}

void Renderer::DrawText(Font& font, std::string_view utf8, const glm::mat4& model, float height,
                        const glm::vec4& colour, bool faceCamera) {
    std::vector<PlacedGlyph> glyphs;
    font.Layout(utf8, {0, 0}, glyphs);
    if (glyphs.empty()) return;
    // World units per layout pixel: a height of 0.5 with a 50 pixel line gives 0.01.
    const float scale = height / glm::max(font.LineHeight(), 1.0f);
    glm::vec3 origin(model[3]);
    glm::vec3 right(model[0]), up(model[1]);
    if (faceCamera) {
        // The lengths of the model's axes carry its scale, so text scaled by two stays twice as
        // large after turning to the camera.
        right = view_.Right() * glm::length(right);
        up = view_.Up() * glm::length(up);
    }
    const glm::u8vec4 rgba = ToBytes(colour);
    const Texture& atlas = font.Atlas().GetTexture();
    effects_->Begin(&atlas, BlendMode::Transparent, true, glm::vec4(1.0f));
    for (const auto& g : glyphs) {
        // Layout runs y down in pixels; the world runs y up.
        auto at = [&](float x, float y) { return origin + right * (x * scale) - up * (y * scale); };
        // Starts at the bottom left, which is max.y because layout y grows downwards, and runs
        // anticlockwise like the particle corners.
        const glm::vec3 corners[4] = {at(g.min.x, g.max.y), at(g.max.x, g.max.y),
                                      at(g.max.x, g.min.y), at(g.min.x, g.min.y)};
        effects_->Quad(corners, g.uv, rgba);
    }
}

}  // namespace engine
