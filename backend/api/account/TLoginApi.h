#pragma once
// The name-and-password login. Both operations first check the login and the
// password locally; a rejected pair completes its handle at once with the
// reason in State and error 0, and nothing is sent. The password travels as
// given, inside "data", and never reaches the log.

#include "backend/api/account/AccountRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstddef>
#include <string>

namespace backend {

struct TLoginHelper {
    static constexpr std::size_t kLoginMin = 3, kLoginMax = 35;        // UTF-16 units
    static constexpr std::size_t kPasswordMin = 1, kPasswordMax = 50;  // UTF-16 units

    /// The first failed test decides; State is Unknown when all pass.
    static TLoginResponse Check(const std::string& login, const std::string& pass);
};

struct TLoginApi {
    static ResponseHandle<TLoginResponse> Registration(const std::string& login,
                                                       const std::string& password);
    static ResponseHandle<TLoginResponse> Enter(const std::string& login,
                                                const std::string& password);
};

}  // namespace backend
