#pragma once
// An 8-bit RGBA picture in memory, top row first: what a screenshot reads
// back from the GPU, and what PNG files are written from and read into.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x, row y (row 0 at the top), as 0..255 values.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 rgba);
    /// Mean colour of a rectangle, 0..1 per channel; for tests and probes.
    glm::vec4 Mean(int x, int y, int w, int h) const;
};

/// Reads the current framebuffer's colour into an image.
Image ReadFramebuffer(int width, int height);

/// Writes a PNG; logs and returns false when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

/// Reads a PNG or JPEG as RGBA; an empty image with a logged error on failure.
Image LoadImageFile(const std::string& path);

}  // namespace engine
