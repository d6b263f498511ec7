#pragma once
// Checks a downloaded news picture before it is decoded: only PNG and JPEG
// files of a sane size are taken, so a broken or huge picture can neither
// stall nor crash the popup.

#include <optional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace SuperNews {

constexpr std::size_t kMaxPictureBytes = 4u * 1024u * 1024u;
constexpr int kMaxPictureSide = 2048;  // pixels

/// The width and height a PNG or JPEG file states; none for anything else.
std::optional<glm::ivec2> PictureSize(std::string_view bytes);

/// Why a picture is refused, or empty when it may be decoded.
std::string_view RefusePicture(std::string_view bytes);

}  // namespace SuperNews
