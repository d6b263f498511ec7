// A log captured through a whole login, with debugging on, holds no token,
// password or password hash: not from the requests, not from the answers,
// and not from answers that fail to decode.

#include "BackendFixture.h"
#include "backend/api/account/AccountApi.h"
#include "backend/api/account/CryptSha.h"
#include "backend/api/account/TLoginApi.h"
#include "engine/core/Log.h"

namespace backend::testing {
namespace {

constexpr const char* kPassword = "pw-secret-1";
constexpr const char* kIssuedToken = "issued-token-xyz";

using LoginLogTest = BackendTest;

TEST_F(LoginLogTest, ALoginLeavesNoSecretInTheLog) {
    Settings::SetIsDebug(true);
    engine::LogCapture log;

    server.Answer("api/TLogin/Registration", R"({"error":0,"UID":"u-1","State":7})");
    server.Answer("api/Authorization", std::string(R"({"error":0,"IsNewUser":true,"Token":")") +
                                           kIssuedToken + R"(","UserId":91})");
    // Answers that cannot be read are logged; their secrets must not be.
    server.Answer("api/TLogin/Enter",
                  std::string(R"({"error":0,"State":"7","Token":")") + kIssuedToken + R"("})");
    server.Answer("api/create/new", std::string(R"({"Token":")") + kIssuedToken);
    server.Answer("api/Account/Link", R"({"error":0})");

    auto registration = TLoginApi::Registration("neo", kPassword);
    auto authorization = AccountApi::Authorization();
    auto enter = TLoginApi::Enter("neo", kPassword);
    auto create = AccountApi::CreateNewUser();
    Settle([&] {
        return registration.IsComplete() && authorization.IsComplete() && enter.IsComplete() &&
               create.IsComplete();
    });
    ASSERT_NE(authorization.Result(), nullptr);
    Settings::SetMyToken(authorization.Result()->Token);
    auto link = AccountApi::Link("native-1", "outer-1", Platform::Native);
    Settle(link);

    // The secrets did travel, so the log had its chance to show them.
    std::string wire;
    for (const Received& r : server.Requests())
        wire += r.body;
    EXPECT_NE(wire.find(kPassword), std::string::npos);
    EXPECT_NE(wire.find(kIssuedToken), std::string::npos);
    EXPECT_NE(enter.Exception(), nullptr);
    EXPECT_NE(create.Exception(), nullptr);
    EXPECT_TRUE(log.Contains("Finish=")) << log.Text();
    EXPECT_TRUE(log.Contains("Ошибка при попытке распарсить ответ сервера")) << log.Text();

    for (std::string secret : {std::string(kPassword), std::string(kIssuedToken),
                               std::string(kToken), CryptSHA::GenerateHash(kPassword)})
        EXPECT_FALSE(log.Contains(secret)) << secret << " leaked:\n" << log.Text();
}

}  // namespace
}  // namespace backend::testing
