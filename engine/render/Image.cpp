/*
 * Gives access to the pixels of an RGBA picture and moves whole pictures between the framebuffer,
 * files and memory. Pixels are tightly packed, four bytes each, and both readers produce that same
 * layout. Failures in file access are logged here, so callers need only test the result.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {

// There is no range check, so x and y must lie inside the picture; Mean clips its rectangle before
// calling this.
glm::u8vec4 Image::At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 rgba) {
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = rgba.r, p[1] = rgba.g, p[2] = rgba.b, p[3] = rgba.a;
}

glm::vec4 Image::Mean(int x, int y, int w, int h) const {
    glm::dvec4 sum(0.0);
    int count = 0;
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
        for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
            sum += glm::dvec4(At(col, row));
            ++count;
        }
    }
    // Dividing by 255 * count averages and scales in one step: red values 255 and 0 give 255 / 510
    // = 0.5. A rectangle wholly outside gives zero.
    return count ? glm::vec4(sum / (255.0 * count)) : glm::vec4(0.0f);
}

Image ReadFramebuffer(int width, int height) {
    Image image(width, height);
    std::vector<uint8_t> bottomUp(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, so the rows are copied in reverse order.
    for (int row = 0; row < height; ++row) {
        std::memcpy(&image.pixels[row * rowBytes], &bottomUp[(height - 1 - row) * rowBytes],
                    rowBytes);
    }
    // Whatever alpha blending left in the framebuffer is replaced, so the picture is opaque.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty() || !stbi_write_png(path.c_str(), image.width, image.height, 4,
                                         image.pixels.data(), image.width * 4)) {
        LogError("Cannot write the picture '{}'", path);
        return false;
    }
    return true;
}

Image LoadImageFile(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        LogError("Cannot read the picture '{}': {}", path, stbi_failure_reason());
        return {};
    }
    Image image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

}  // namespace engine
