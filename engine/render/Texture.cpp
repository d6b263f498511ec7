/*
 * Pictures and one-byte masks are uploaded to GL textures here, and parts of them are replaced
 * later. Each upload binds the texture to whichever unit is active and sets the unpack state it
 * needs, so callers should expect that binding to change. Textures with mipmaps get their smaller
 * levels rebuilt after every change to level 0.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

Texture::Texture(const Image& image, const TextureOptions& options)
    : width_(image.width), height_(image.height), mipmaps_(options.mipmaps), srgb_(options.srgb) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images are stored top row first; GL's first row is the bottom one, so
    // uv (0,0) addresses the picture's top-left corner.
    glTexImage2D(GL_TEXTURE_2D, 0, options.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width_, height_, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint magnify = options.nearest ? GL_NEAREST : GL_LINEAR;
    // Nearest wins over mipmaps, and then only level 0 is sampled. Magnifying has no mipmap modes,
    // hence the separate choice above.
    const GLint minify = options.nearest   ? GL_NEAREST
                         : options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR
                                           : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

// The private constructor leaves mipmaps_ and srgb_ false, so a mask has a single level and
// UiBatch draws it with uSrgbTexture at 0.
std::unique_ptr<Texture> Texture::Coverage(int width, int height, const uint8_t* coverage) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->width_ = width;
    texture->height_ = height;
    glGenTextures(1, &texture->id_);
    glBindTexture(GL_TEXTURE_2D, texture->id_);
    // Mask rows are packed without padding. Under GL's default alignment of 4, a mask 5 texels
    // wide would be read as if its rows were 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    // Red, green and blue read as one and alpha reads the stored byte, so a vertex colour can tint
    // the mask.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void Texture::UpdateCoverageRows(int y, int rows, const uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    // Without this, a minified draw would still show the old picture from the smaller levels.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UpdateRegion(int x, int y, int w, int h, const Image& source) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // These three settings make GL step through the full-size source and start at the rectangle's
    // corner: with a source 256 wide and (x, y) = (10, 3), the first pixel read is 3 * 256 + 10 =
    // 778. The rectangle must lie inside both source and texture.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, source.pixels.data());
    // Unpack state belongs to the context, not the texture. The other uploads set only the
    // alignment, so they would read with this stride and offset if it were left in place.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

TexturePtr LoadTexture(const std::string& path, const TextureOptions& options) {
    Image image = LoadImageFile(path);
    if (image.Empty()) return nullptr;
    return std::make_shared<Texture>(image, options);
}

}  // namespace engine
