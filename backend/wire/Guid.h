#pragma once
// A 128-bit identifier, written as 36 lowercase hexadecimal digits in groups
// of 8-4-4-4-12 joined by "-".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Guid {
public:
    Guid() = default;  // all zero
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    /// Accepts the 36-character form in either letter case.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace backend
