#pragma once
// A small stylised street for the renderer's benchmark and screenshots:
// buildings, roads with markings, trees, lamps, cars in glossy paint, smoke,
// skid marks, a sign with text and brake-light flares. Its size is set by the
// number of cars and trees, so it can be scaled to a triangle budget.

#include "engine/render/Font.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Trail.h"

#include <memory>
#include <vector>

namespace demo {

class DemoScene {
public:
    /// Needs a current GL context (for the font atlas and textures). `detail`
    /// multiplies the segments of every rounded shape.
    DemoScene(int cars, int trees, float detail = 1.0f);

    engine::RenderView View(int width, int height) const;
    /// Advances the effects by `dt` seconds.
    void Update(float dt);
    void Submit(engine::Renderer& renderer);
    /// The same opaque triangles as Submit draws from this view, baked into one
    /// textured material: the street at its least cost to the renderer, with
    /// no draws, state changes, lights or effects to pay for.
    engine::StaticBatch Bare(const engine::RenderView& view) const;

private:
    struct Placed {
        glm::mat4 model;
        glm::vec4 colour;
    };
    void BuildStreets(float length);
    void PlaceCars(int count, float length);
    void PlaceTrees(int count, float length);

    engine::StaticBatch city_{96.0f};
    std::shared_ptr<engine::Mesh> carBody_, carCabin_, wheel_, trunk_, crown_, lampPost_, lampHead_;
    engine::LodGroup crownLods_;
    engine::MaterialPtr paint_, glass_, tyre_, bark_, leaves_, metal_, lamp_, smoke_, skid_;
    std::vector<Placed> cars_, trees_, lamps_;
    engine::ParticleEmitter exhaust_;
    engine::Trail skidLeft_, skidRight_;
    engine::FontLibrary fonts_;
    engine::Font* signFont_ = nullptr;
    float time_ = 0.0f;
};

}  // namespace demo
