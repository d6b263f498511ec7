#include "garage/news/NewsPicture.h"

#include <cstdint>

namespace SuperNews {
namespace {

uint32_t Big(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n" ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return glm::ivec2(int(Big(bytes, 16, 4) & 0x7fffffff), int(Big(bytes, 20, 4) & 0x7fffffff));
}

// Walks the JPEG segments to the first start-of-frame marker.
std::optional<glm::ivec2> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xD8)
        return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        uint8_t marker = uint8_t(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        size_t length = Big(bytes, at + 2, 2);
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return glm::ivec2(int(Big(bytes, at + 7, 2)), int(Big(bytes, at + 5, 2)));
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> PictureSize(std::string_view bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

std::string_view RefusePicture(std::string_view bytes) {
    if (bytes.size() > kMaxPictureBytes) return "the file is too large";
    auto size = PictureSize(bytes);
    if (!size) return "not a PNG or JPEG picture";
    if (size->x < 1 || size->y < 1) return "the picture has no pixels";
    if (size->x > kMaxPictureSide || size->y > kMaxPictureSide) return "the picture is too large";
    return {};
}

}  // namespace SuperNews
