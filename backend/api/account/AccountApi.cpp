/*
 * Wraps the account endpoints of the backend. Each method packs its arguments, names an endpoint
 * and the Param flags to go with it, and hands them to the pipeline, which returns a handle typed
 * by the expected reply. Nothing is kept here between calls, and no reply is read here.
 */
#include "backend/api/account/AccountApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

// The two values go as named fields rather than as a request record, which is why this uses
// CallServer.
ResponseHandle<Response> AccountApi::SetSysInfo(const std::string& devModel,
                                                const std::string& sysInfo) {
    return CallServer<Response>("api/SysInfo", Param::Token,
                                {Field("devModel", devModel), Field("sysInfo", sysInfo)});
}

// The settings are read at the moment of the call, so the account, device and language must be in
// place before it. The call asks for no token, since its reply is where the host gets one.
ResponseHandle<AuthorizationResponse> AccountApi::Authorization() {
    AuthorizationRequest request;
    request.AccountUid = Settings::AccountId();
    request.DeviceUid = Settings::DeviceId();
    request.Platform = Settings::MyPlatform();
    request.Store = Settings::MyStore();
    request.Version = Settings::Version();
    request.Language = Settings::MyLanguage();
    request.Achives = Settings::InnerSign();
    return CallServerWithData<AuthorizationResponse>("api/Authorization", Param::Data, request);
}

// Passes no fields and no record, only the token flag.
ResponseHandle<AuthorizationResponse> AccountApi::CreateNewUser() {
    return CallServer<AuthorizationResponse>("api/create/new", Param::Token);
}

ResponseHandle<AccountInfoResponse> AccountApi::GetAccountInfo(const std::string& outerId,
                                                               Platform platform) {
    return CallServerWithData<AccountInfoResponse>("api/Account/Info", Param::Data | Param::UserId,
                                                   AccountInfoRequest{outerId, platform});
}

ResponseHandle<Response> AccountApi::BrennAccountCheck(const std::string& brennId,
                                                       const std::string& nativeId,
                                                       const std::string& outerId) {
    // The record takes outerId first, unlike this method's own parameters. All three are strings,
    // so the compiler would not notice a swapped pair.
    return CallServerWithData<Response>("api/Account/BrennCheck", Param::Data,
                                        BrennAccountRequest{outerId, brennId, nativeId});
}

ResponseHandle<AccountInfoResponseAnon> AccountApi::GetAccountInfoAnon(const std::string& native,
                                                                       const std::string& outerId,
                                                                       Platform platform) {
    // Filled by field name: outerId goes into AccountUid and native into DeviceId. Unlike
    // GetAccountInfo, the call does not ask for the user id.
    AccountInfoRequestAnon request;
    request.AccountUid = outerId;
    request.Platform = platform;
    request.DeviceId = native;
    return CallServerWithData<AccountInfoResponseAnon>("api/Account/Info/Anonim", Param::Data,
                                                       request);
}

ResponseHandle<Response> AccountApi::Link(const std::string& nativeId, const std::string& outerId,
                                          Platform platform) {
    return CallServerWithData<Response>("api/Account/Link", Param::Data | Param::Token,
                                        AccountLinkRequest{nativeId, outerId, platform});
}

// The new account comes first, then the old one. Both are strings, so swapping them would still
// compile and would send the relink the wrong way round.
ResponseHandle<Response> AccountApi::Relink(const std::string& newAccount,
                                            const std::string& oldAccount, Platform platform) {
    return CallServerWithData<Response>("api/Account/Relink", Param::Data | Param::Token,
                                        AccountRelinkRequest{newAccount, oldAccount, platform});
}

}  // namespace backend
