#pragma once
// The backend's text digest. No operation applies it to a password.

#include <string>
#include <string_view>

namespace backend {

struct CryptSHA {
    /// SHA-256 of the text's UTF-8 bytes, 64 lowercase hexadecimal digits.
    static std::string GenerateHash(std::string_view text);
};

}  // namespace backend
