#pragma once
// GLSL sources of the renderer's programs. kMeshInputs and kDepthFragment
// serve any program that draws the engine's meshes; the rest is internal to
// the render module.

namespace engine::shaders {

/// The per-vertex inputs of a Mesh, at the slots that Mesh::Bind gives them.
extern const char* const kMeshInputs;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
