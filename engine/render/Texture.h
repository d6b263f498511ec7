#pragma once
// A 2D texture on the GPU. Colour textures are sRGB, so lighting happens in
// linear space; parts of a texture can be replaced, which the glyph atlas uses.

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>

namespace engine {

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = true;    // wrap, or clamp to the edge
    bool srgb = true;      // colour data; off for data such as masks
    bool nearest = false;  // pixel art and exact lookups
};

class Texture {
public:
    /// Needs a current GL context.
    Texture(const Image& image, const TextureOptions& options = {});
    /// A mask of one byte a texel (rows top first), sampled as white with the
    /// mask in alpha, so it draws like a colour picture at a quarter of the size.
    static std::unique_ptr<Texture> Coverage(int width, int height, const uint8_t* coverage);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the rectangle at (x, y) with a smaller picture.
    void Update(int x, int y, const Image& image);
    /// Copies one rectangle from a picture of the texture's own size.
    void UpdateRegion(int x, int y, int w, int h, const Image& source);

    /// Replaces whole rows of a mask made by Coverage().
    void UpdateCoverageRows(int y, int rows, const uint8_t* coverage);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Srgb() const { return srgb_; }
    void Bind(int unit) const;

private:
    Texture() = default;

    uint32_t id_ = 0;
    int width_ = 0, height_ = 0;
    bool mipmaps_ = false;
    bool srgb_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Loads a picture file into a texture; null with a logged error on failure.
TexturePtr LoadTexture(const std::string& path, const TextureOptions& options = {});

}  // namespace engine
