/*
 * Draws a prebuilt batch in two passes: depth as seen from the sun into a shadow map, then colour
 * into the default framebuffer with one lookup into that map. Build compiles both programs and
 * must succeed before Draw is called. Draw sets the GL state it relies on itself and does not
 * restore it afterwards.
 */
#include "FloorRenderer.h"

#include "engine/render/RenderShaders.h"

#include <GLES3/gl3.h>

#include <string>

namespace demo {

using namespace engine;

namespace {

constexpr float kShadowDistance = 80.0f;  // metres, as the renderer's high quality

// Both vertex programs follow the mesh's own inputs (shaders::kMeshInputs).
constexpr const char* kDepthVertex = R"(
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * vec4(aPosition, 1.0); }
)";

constexpr const char* kLitVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPos;
void main() {
    vNormal = aNormal;
    vUv = aUv;
    vShadowPos = uShadowMatrix * vec4(aPosition, 1.0);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";
// A surface facing the sun gets 0.35 + 0.65 = 1.0 of its texture's colour, and one in shadow or
// turned away keeps 0.35.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPos;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uSunDir;
out vec4 outColour;
void main() {
    float lit = texture(uShadowMap, vShadowPos.xyz / vShadowPos.w);
    float nl = max(dot(normalize(vNormal), uSunDir), 0.0);
    outColour = vec4(texture(uTexture, vUv).rgb * (0.35 + 0.65 * nl * lit), 1.0);
}
)";

// Binds no program or material; the caller does that first. Vertices are already in world space,
// so no model matrix is set.
void DrawChunks(const StaticBatch& batch, bool castersOnly) {
    for (const auto& chunk : batch.Chunks()) {
        if (castersOnly && !chunk.castsShadows) continue;
        chunk.mesh->Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk.mesh->Data().indices.size()),
                       GL_UNSIGNED_INT, nullptr);
    }
}

}  // namespace

bool FloorRenderer::Build() {
    // A std::string, because two C string pointers cannot be joined with +.
    const std::string inputs = shaders::kMeshInputs;
    return depth_.Build("floor depth", inputs + kDepthVertex, shaders::kDepthFragment) &&
           lit_.Build("floor lit", inputs + kLitVertex, kLitFragment);
}

void FloorRenderer::Draw(const StaticBatch& batch, const RenderView& view,
                         const glm::vec3& sunDirection, int width, int height, int shadowMapSize) {
    // Size and fit come first, since the matrices read below depend on them.
    shadow_.SetSize(shadowMapSize);
    shadow_.Fit(view, sunDirection, kShadowDistance);
    shadow_.BeginRender();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths slightly away from the sun, so lit surfaces do not shadow
    // themselves. It is switched off again before the colour pass.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    depth_.Set("uViewProj", shadow_.ViewProjection());
    DrawChunks(batch, true);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.62f, 0.72f, 0.85f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit_.Use();
    lit_.Set("uViewProj", view.ViewProjection());
    lit_.Set("uShadowMatrix", shadow_.TextureMatrix());
    // sunDirection is the way the light travels; the shader wants the way towards the sun. It must
    // not be zero.
    lit_.Set("uSunDir", -glm::normalize(sunDirection));
    lit_.Set("uTexture", 0);
    lit_.Set("uShadowMap", 1);
    // The first chunk's texture serves the whole batch, so the chunks should share one material.
    // The check for empty comes first because front() on an empty list is undefined.
    if (!batch.Chunks().empty() && batch.Chunks().front().material->texture)
        batch.Chunks().front().material->texture->Bind(0);
    shadow_.BindTexture(1);
    DrawChunks(batch, false);
    glBindVertexArray(0);
    // Waits for the GPU, so a clock around Draw counts the drawing and not just the issuing of
    // commands.
    glFinish();
}

}  // namespace demo
