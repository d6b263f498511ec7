/*
 * Packs glyph bitmaps into shelves on a CPU coverage array and mirrors that array in a GPU
 * texture. A caller takes a place from Allocate and fills it with Write. GetTexture then creates
 * the texture, or sends only the rows touched since its last call.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(int sizeTexels)
    : size_(sizeTexels), coverage_(static_cast<size_t>(sizeTexels) * sizeTexels, 0) {
    // One fully covered texel at the corner gives solid quads a place to sample.
    coverage_[0] = 255;
    // dirty_ starts out true, so the pending range has to begin as the whole atlas.
    dirtyBottom_ = size_;
}

bool GlyphAtlas::Allocate(int w, int h, glm::ivec2& at) {
    if (w + 2 * kPadding > size_ || h + 2 * kPadding > size_) return false;
    if (shelfX_ + w + kPadding > size_) {  // next row
        // The tallest block so far sets how far down the next shelf starts.
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > size_) return false;
    at = {shelfX_, shelfY_};
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Write(const glm::ivec2& at, int w, int h, const unsigned char* coverage,
                       int pitch) {
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            coverage_[static_cast<size_t>(at.y + row) * size_ + at.x + col] =
                coverage[row * pitch + col];
        }
    }
    // A single range covers all pending writes: rows 1 to 13 and then 20 to 30 merge into 1 to 30,
    // gap included.
    if (!dirty_) {
        dirtyTop_ = at.y;
        dirtyBottom_ = at.y + h;
    } else {
        dirtyTop_ = std::min(dirtyTop_, at.y);
        dirtyBottom_ = std::max(dirtyBottom_, at.y + h);
    }
    dirty_ = true;
}

const Texture& GlyphAtlas::GetTexture() {
    if (!texture_) {
        texture_ = Texture::Coverage(size_, size_, coverage_.data());
        dirty_ = false;
    } else if (dirty_) {
        texture_->UpdateCoverageRows(dirtyTop_, dirtyBottom_ - dirtyTop_,
                                     coverage_.data() + static_cast<size_t>(dirtyTop_) * size_);
        dirty_ = false;
    }
    return *texture_;
}

}  // namespace engine
