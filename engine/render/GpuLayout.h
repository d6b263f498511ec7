#pragma once
// Vertex attribute slots shared by the meshes and the renderer's shaders.
// Internal to the render module.

namespace engine {

enum GpuAttribute : unsigned {
    kAttribPosition = 0,
    kAttribNormal = 1,
    kAttribUv = 2,
    kAttribColour = 3,
    kAttribModel0 = 4,  // four columns of the instance's model matrix: 4..7
    kAttribTint = 8,
    kAttribEmission = 9,
};

}  // namespace engine
