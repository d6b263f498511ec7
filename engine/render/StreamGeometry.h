#pragma once
// A vertex array over one vertex buffer and one index buffer whose contents
// are sent anew every frame, for geometry built on the CPU. Internal to the
// render module; needs a current GL context.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

class StreamGeometry {
public:
    enum class Component { Float, Unorm8 };  // Unorm8: bytes read as 0..1
    struct Attribute {
        unsigned slot;
        int count;
        Component component;
        size_t offset;
    };

    StreamGeometry() = default;
    ~StreamGeometry();
    StreamGeometry(const StreamGeometry&) = delete;
    StreamGeometry& operator=(const StreamGeometry&) = delete;

    /// Makes the buffers and lays out vertices of `stride` bytes.
    void Build(size_t stride, std::initializer_list<Attribute> attributes);
    /// Binds the vertex array and sends both arrays to it.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
        Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices);
    }

private:
    void Upload(const void* vertices, size_t bytes, const std::vector<uint32_t>& indices);

    uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace engine
