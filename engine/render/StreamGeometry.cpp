/*
 * Build runs once to record the vertex layout, and Upload then refills both buffers and leaves the
 * vertex array bound for the draw call that follows.
 */
#include "engine/render/StreamGeometry.h"

#include <GLES3/gl3.h>

namespace engine {

StreamGeometry::~StreamGeometry() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void StreamGeometry::Build(size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so it must be bound first; Upload relies on that to
    // reach the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const Attribute& a : attributes) {
        const bool bytes = a.component == Component::Unorm8;
        glEnableVertexAttribArray(a.slot);
        glVertexAttribPointer(a.slot, a.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

void StreamGeometry::Upload(const void* vertices, size_t bytes,
                            const std::vector<uint32_t>& indices) {
    glBindVertexArray(vertexArray_);
    // Unlike the index buffer, the array buffer binding is not part of the vertex array, so it has
    // to be set before glBufferData.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

}  // namespace engine
