/*
 * Converts 128-bit identifiers to and from their dashed text; a text that Parse accepts comes back
 * from ToString in lower case.
 */
#include "backend/wire/Guid.h"

namespace backend {
namespace {

constexpr std::size_t kTextLength = 36;

bool IsDash(std::size_t at) {
    return at == 8 || at == 13 || at == 18 || at == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kTextLength) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t at = 0; at < kTextLength; ++at) {
        if (IsDash(at)) {
            if (text[at] != '-') return std::nullopt;
            continue;
        }
        int value = HexValue(text[at]);
        if (value < 0) return std::nullopt;
        // The first digit of a pair ends up in the high half: for "a7" the byte goes 0, 10, then
        // 10 << 4 | 7 = 167.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] << 4 | value);
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(kTextLength);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Dashes before these bytes land at text positions 8, 13, 18 and 23, where IsDash expects
        // them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[bytes_[i] >> 4]);
        out.push_back(kHex[bytes_[i] & 15]);
    }
    return out;
}

}  // namespace backend
