#include "backend/api/account/TLoginApi.h"

#include "backend/core/Text.h"
#include "backend/pipeline/Pipeline.h"

namespace backend {
namespace {

TLoginResponse Rejection(TLoginState state) {
    TLoginResponse response;
    response.State = state;
    return response;
}

ResponseHandle<TLoginResponse> Login(const char* path, const std::string& login,
                                     const std::string& password) {
    TLoginResponse verdict = TLoginHelper::Check(login, password);
    if (verdict.State != TLoginState::Unknown) {
        ResponseHandle<TLoginResponse> handle;
        handle.SetResult(verdict);
        return handle;
    }
    return CallServerWithData<TLoginResponse>(path, Param::Data, TLoginRequest{login, password});
}

}  // namespace

TLoginResponse TLoginHelper::Check(const std::string& login, const std::string& pass) {
    std::size_t loginLength = Utf16Length(login);
    std::size_t passLength = Utf16Length(pass);
    if (loginLength > kLoginMax) return Rejection(TLoginState::NameToLong);
    if (loginLength < kLoginMin) return Rejection(TLoginState::NameToShort);
    if (!HasLatinLetterDigitOrSpace(login)) return Rejection(TLoginState::NoLatinLogin);
    if (passLength > kPasswordMax) return Rejection(TLoginState::PasswordToLong);
    if (passLength < kPasswordMin) return Rejection(TLoginState::PasswordToShort);
    if (!HasLatinLetterDigitOrSpace(pass)) return Rejection(TLoginState::NoLatinPass);
    return Rejection(TLoginState::Unknown);
}

ResponseHandle<TLoginResponse> TLoginApi::Registration(const std::string& login,
                                                       const std::string& password) {
    return Login("api/TLogin/Registration", login, password);
}

ResponseHandle<TLoginResponse> TLoginApi::Enter(const std::string& login,
                                                const std::string& password) {
    return Login("api/TLogin/Enter", login, password);
}

}  // namespace backend
