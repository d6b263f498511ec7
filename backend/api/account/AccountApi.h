#pragma once
// Identifying the player to the backend: authorization of this device and
// account, a new user, account information, links and a device report. A host
// that uses them stores the token and user id of an authorization itself.

#include "backend/api/account/AccountRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <string>

namespace backend {

struct AccountApi {
    static ResponseHandle<Response> SetSysInfo(const std::string& devModel,
                                               const std::string& sysInfo);
    /// From the settings' account, device, platform, store, version and language.
    static ResponseHandle<AuthorizationResponse> Authorization();
    static ResponseHandle<AuthorizationResponse> CreateNewUser();
    static ResponseHandle<AccountInfoResponse> GetAccountInfo(const std::string& outerId,
                                                              Platform platform);
    static ResponseHandle<Response> BrennAccountCheck(const std::string& brennId,
                                                      const std::string& nativeId,
                                                      const std::string& outerId);
    static ResponseHandle<AccountInfoResponseAnon> GetAccountInfoAnon(const std::string& native,
                                                                      const std::string& outerId,
                                                                      Platform platform);
    static ResponseHandle<Response> Link(const std::string& nativeId, const std::string& outerId,
                                         Platform platform);
    static ResponseHandle<Response> Relink(const std::string& newAccount,
                                           const std::string& oldAccount, Platform platform);
};

}  // namespace backend
