#pragma once
// The least that a shadowed, textured frame can cost on this GL driver: one
// sun-lit program with a single shadow tap, drawing the batch's meshes into a
// depth pass and a colour pass, with no instancing, materials, sky or fog. The
// renderer's benchmark times its frames against this one.

#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatch.h"

namespace demo {

class FloorRenderer {
public:
    /// Needs a current GL context; false with a logged error when the driver refuses.
    bool Build();
    /// Draws the batch from `view` into the default framebuffer and waits until it is done.
    void Draw(const engine::StaticBatch& batch, const engine::RenderView& view,
              const glm::vec3& sunDirection, int width, int height, int shadowMapSize);

private:
    engine::ShaderProgram depth_, lit_;
    engine::ShadowMap shadow_;
};

}  // namespace demo
