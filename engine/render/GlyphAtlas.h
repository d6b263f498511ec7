#pragma once
// One texture shared by every font of a library: glyphs are packed into rows
// as they are first needed, and the texture is refreshed before it is drawn.
// One byte of coverage a texel, read by the shader as white with the coverage
// in alpha, so text and images share one shader at a quarter of the memory.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int sizeTexels = 1024);

    /// Finds room for a w x h block; false when the atlas is full.
    bool Allocate(int w, int h, glm::ivec2& at);
    /// Writes an 8-bit coverage bitmap (rows of `pitch` bytes) at a place from Allocate.
    void Write(const glm::ivec2& at, int w, int h, const unsigned char* coverage, int pitch);

    int Size() const { return size_; }
    /// Coverage by row, top row first.
    const std::vector<uint8_t>& Coverage() const { return coverage_; }
    /// The GPU copy, brought up to date; needs a current GL context.
    const Texture& GetTexture();

private:
    static constexpr int kPadding = 1;  // texels between glyphs so filtering never bleeds

    int size_;
    std::vector<uint8_t> coverage_;
    int shelfX_ = kPadding, shelfY_ = kPadding, shelfHeight_ = 0;
    bool dirty_ = true;
    int dirtyTop_ = 0, dirtyBottom_ = 0;  // rows changed since the last upload
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
