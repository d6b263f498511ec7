#pragma once
// Message digests for callers that must not see the crypto library.

#include <string>
#include <string_view>

namespace engine {

/// SHA-256 of the bytes, as 64 lowercase hexadecimal digits in byte order.
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
