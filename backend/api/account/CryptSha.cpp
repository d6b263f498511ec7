#include "backend/api/account/CryptSha.h"

#include "engine/platform/Hash.h"

namespace backend {

std::string CryptSHA::GenerateHash(std::string_view text) {
    return engine::Sha256Hex(text);
}

}  // namespace backend
