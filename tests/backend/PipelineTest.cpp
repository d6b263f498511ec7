// The request pipeline and its response handles, driven through a transport
// that the test completes by hand.

#include "BackendFixture.h"
#include "backend/api/account/AccountApi.h"
#include "backend/api/account/CryptSha.h"
#include "backend/api/account/TLoginApi.h"
#include "backend/api/inventory/InventoryApi.h"
#include "backend/api/news/NewsApi.h"
#include "backend/api/user/UserDataApi.h"
#include "backend/core/ClientError.h"
#include "backend/pipeline/Pipeline.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <thread>

namespace backend::testing {
namespace {

// Keeps each request's task and callbacks for the test to answer.
struct HeldTransport : Transport {
    struct Held {
        TransportTask task;
        TextCallback onText, onError;
    };
    std::vector<Held> held;
    void Send(const TransportTask& task, TextCallback onText, TextCallback onError) override {
        held.push_back({task, std::move(onText), std::move(onError)});
    }
};

class PipelineTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        transport = std::make_shared<HeldTransport>();
        WebController::SetCustomTransport(transport);
        Settings::SetUseCustomTransport(true);
    }
    HeldTransport::Held& Last() { return transport->held.back(); }

    std::shared_ptr<HeldTransport> transport;
};

template <class F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const ClientError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(PipelineTest, AServerErrorIsAResultAndTheHandleCompletesOnce) {
    auto handle = NewsApi::GetNews();
    std::vector<std::string> order;
    int failures = 0;
    handle.Subscribe([&](const auto&) { order.push_back("first"); })
        .Subscribe([&](const auto&) { order.push_back("second"); })
        .Catch([&](const Failure&) { ++failures; });
    EXPECT_FALSE(handle.IsComplete());
    EXPECT_EQ(handle.Error(), ErrorCode::NOT_CORRECT_DATA);

    Last().onText(R"({"error":1000})");
    Last().onError("too late");
    Last().onText(R"({"error":0})");
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Error(), ErrorCode::TOKEN_NOT_VALID);
    EXPECT_TRUE(handle.Result()->IsError());
    EXPECT_EQ(handle.Exception(), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(failures, 0);

    bool late = false;
    handle.Subscribe([&](const auto&) { late = true; });
    EXPECT_TRUE(late) << "a late subscriber runs at once";
}

TEST_F(PipelineTest, TransportFailureLeavesNoResult) {
    auto handle = InventoryApi::Armor::GetAll();
    std::vector<std::string> failures;
    int results = 0;
    handle.Catch([&](const Failure& f) { failures.push_back(f.Message); })
        .Subscribe([&](const auto&) { ++results; });
    Last().onError("Couldn't connect to server");
    Last().onText("{}");
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(handle.Error(), ErrorCode::NOT_CORRECT_DATA);
    EXPECT_EQ(failures, (std::vector<std::string>{"Couldn't connect to server"}));
    EXPECT_EQ(results, 0);
}

TEST_F(PipelineTest, UnreadableAnswersFailOnce) {
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string body;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"empty", "", "empty"},
        {"blank", " \r\n ", "empty"},
        {"null", "null", "null"},
        {"a list", "[]", "expected an object"},
        {"a number", "42", "expected an object"},
        {"cut off", R"({"error":0,"Items":[{"Id":)", "not JSON"},
        {"not JSON at all", "<html>502</html>", "not JSON"},
        {"absurdly nested", R"({"Items":)" + deep + "}", "nested deeper"},
        {"a list of the wrong type", R"({"Items":"many"})", "Items: expected a list"},
        {"a text for a number", R"({"Items":[{"Id":"7"}]})", "Items[0].Id: expected an integer"},
        {"a number too wide", R"({"Items":[{"Id":70000}]})", "Items[0].Id: integer out of range"},
        {"a fraction for a number", R"({"Items":[{"Lang":1.5}]})",
         "Items[0].Lang: expected an integer"},
        {"a null code", R"({"error":null})", "error: expected an integer"},
        {"a null flag", R"({"Items":[{"Active":null}]})",
         "Items[0].Active: expected true or false"},
        {"a text with a bad byte", "{\"Items\":[{\"Note\":\"\xff\"}]}", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto handle = NewsApi::GetNews();
        int failures = 0, results = 0;
        std::string message;
        handle.Catch([&](const Failure& f) { ++failures, message = f.Message; })
            .Subscribe([&](const auto&) { ++results; });
        Last().onText(c.body);
        EXPECT_TRUE(handle.IsComplete());
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(results, 0);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }

    // Dates and identifiers are checked too.
    for (const char* body : {R"({"Value":"yesterday"})", R"({"Value":null})",
                             R"({"Value":"2024-02-30T00:00:00"})", R"({"Value":5})"}) {
        auto time = UserDataApi::GetTime();
        Last().onText(body);
        ASSERT_NE(time.Exception(), nullptr) << body;
        EXPECT_EQ(time.Exception()->Message, "Value: expected an ISO 8601 date-time");
    }
}

TEST_F(PipelineTest, LenientWhereTheWireIsLenient) {
    struct Case {
        const char* name;
        const char* body;
        std::size_t items;
    };
    std::vector<Case> cases = {
        {"empty object", "{}", 0},
        {"list left out", R"({"error":0})", 0},
        {"null list", R"({"error":6002,"Items":null})", 0},
        {"unknown members and a type name",
         R"({"$type":"Other, Lib","Items":[{"Id":1,"X":[1]}],"Y":{}})", 1},
        {"unknown language and kind stay numbers", R"({"Items":[{"Lang":99,"Type":77}]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto handle = NewsApi::GetNews();
        Last().onText(c.body);
        ASSERT_NE(handle.Result(), nullptr) << handle.Exception()->Message;
        EXPECT_EQ(handle.Result()->Items.size(), c.items);
    }
    auto numbers = NewsApi::GetNews();
    Last().onText(R"({"Items":[{"Lang":99,"Type":77}]})");
    EXPECT_EQ(static_cast<int>(numbers.Result()->Items[0].Lang), 99);
}

TEST_F(PipelineTest, StandardFieldsFollowTheOwnOnesInAFixedOrder) {
    struct Case {
        Param flags;
        Form form;
    };
    std::vector<Case> cases = {
        {Param::None, {{"itemId", "1"}}},
        {Param::Data | Param::Token, {{"itemId", "1"}, {"data", "{}"}, {"token", "tok-1"}}},
        {Param::Store | Param::UserId | Param::Token | Param::Data,
         {{"itemId", "1"}, {"data", "{}"}, {"token", "tok-1"}, {"userId", "77"}, {"storeId", "2"}}},
    };
    for (const Case& c : cases) {
        CallServer<Response>("api/Probe", c.flags, {{"itemId", "1"}});
        EXPECT_EQ(Last().task.Address, server.BaseUrl() + "api/Probe");
        EXPECT_EQ(Last().task.Parameters, c.form);
    }
    // An unset token travels as empty text, and no list becomes null.
    engine::ResetStatics();
    WebController::SetCustomTransport(transport);
    Settings::SetUseCustomTransport(true);
    Settings::SetWebHost("https://backend.invalid/");
    Settings::SetAccountId("a");
    Settings::SetDeviceId("d");
    Settings::SetMyPlatform(Platform::Native);
    Settings::SetMyStore(Store::IOS);
    Settings::SetMyLanguage(Language::English);
    AccountApi::Authorization();
    EXPECT_EQ(
        Last().task.Parameters,
        (Form{{"data", R"({"DeviceUid":"d","AccountUid":"a","Platform":1,"Store":3,"Language":1,)"
                       R"("Version":"N/A","Achives":null})"}}));
    AccountApi::CreateNewUser();
    EXPECT_EQ(Last().task.Parameters, (Form{{"token", ""}}));
}

TEST_F(PipelineTest, MissingSettingsStopARequestBeforeItIsSent) {
    engine::ResetStatics();
    WebController::SetCustomTransport(transport);
    Settings::SetUseCustomTransport(true);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "No store in DAL (Possible not yet init)");
    Settings::SetMyStore(Store::GooglePlay);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "No language in DAL (Possible not yet init)");
    Settings::SetMyLanguage(Language::Russian);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "No game in DAL (Possible not yet init)");
    Settings::SetMyGameType(GameType::Skarvel);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "WebHost in DAL is NULL or Empty");
    EXPECT_EQ(ErrorOf([] { AccountApi::Authorization(); }), "No AccountId in DAL");
    Settings::SetWebHost("https://backend.invalid/");
    EXPECT_EQ(ErrorOf([] { InventoryApi::Armor::GetAll(); }),
              "No user in DAL (Possible not yet authorized)");
    EXPECT_TRUE(transport->held.empty());

    // This game's own set-up is enough for the news.
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "no error");
    EXPECT_EQ(transport->held.size(), 1u);
}

TEST_F(PipelineTest, TheTransportIsChosenPerRequest) {
    Settings::SetWebHost("not an address/");
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }), "no error") << "the custom transport takes any";
    WebController::SetCustomTransport(nullptr);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }),
              "UseCustomTransport is on but no custom transport is installed");
    Settings::SetUseCustomTransport(false);
    EXPECT_EQ(ErrorOf([] { NewsApi::GetNews(); }),
              "Invalid URI: 'not an address/api/News/Get/Alone' is not an absolute http or https "
              "address");
}

TEST_F(PipelineTest, ReadyMadeHandles) {
    auto empty = GetEmptyVistaHandler<ListItemResponse<NewsInfo>>();
    EXPECT_TRUE(empty.IsComplete());
    ASSERT_NE(empty.Result(), nullptr);
    EXPECT_EQ(empty.Error(), ErrorCode::NOT_ERROR);
    EXPECT_EQ(empty.Exception(), nullptr);

    auto refused = ResponseHandle<Response>::NotCorrectParams();
    EXPECT_EQ(refused.Error(), ErrorCode::NOT_CORRECT_PARAMS);
    ASSERT_NE(refused.Exception(), nullptr);
    EXPECT_EQ(refused.Exception()->Message, "not correct params");
    int calls = 0;
    refused.Subscribe([&](const Response&) { ++calls; }).Catch([&](const Failure&) { ++calls; });
    EXPECT_EQ(calls, 2);

    Settings::SetIsDebug(true);
    engine::LogCapture log;
    auto unsupported = InventoryApi::Upgrade::BuyInstantUpgrade<UserCompanion>(4);
    EXPECT_TRUE(unsupported.IsComplete());
    EXPECT_EQ(unsupported.Error(), ErrorCode::NOT_ERROR);
    EXPECT_TRUE(log.Contains("[DAL] BuyInstantUpgrade not supported typeUserCompanion"));
    EXPECT_TRUE(transport->held.empty());
}

TEST_F(PipelineTest, AWorkerThreadCanSleepUntilTheMainThreadCompletes) {
    auto handle = NewsApi::GetNews();
    std::atomic<bool> woke{false};
    std::thread worker([&] {
        handle.SleepUntilComplete();
        woke = true;
    });
    Last().onText(R"({"Items":[{"Id":3}]})");
    worker.join();
    EXPECT_TRUE(woke);
    EXPECT_EQ(handle.Result()->Items.at(0).Id, 3);
}

TEST_F(PipelineTest, LoginIsCheckedBeforeAnythingIsSent) {
    std::string cyrillic35;
    for (int i = 0; i < 35; ++i)
        cyrillic35 += "ж";
    struct Case {
        std::string login, password;
        TLoginState state;
    };
    std::vector<Case> cases = {
        {"ab", "pw", TLoginState::NameToShort},
        {std::string(36, 'a'), "pw", TLoginState::NameToLong},
        {std::string(35, 'a'), "pw", TLoginState::Unknown},
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "pw", TLoginState::NameToLong},  // 36 units
        {"___", "pw", TLoginState::NoLatinLogin},
        {cyrillic35, "pw", TLoginState::NoLatinLogin},
        {"ж ж", "pw", TLoginState::Unknown},  // white space is enough
        {"a__", "pw", TLoginState::Unknown},
        {"neo", "", TLoginState::PasswordToShort},
        {"neo", std::string(51, 'p'), TLoginState::PasswordToLong},
        {"neo", "ёёё", TLoginState::NoLatinPass},
        {std::string(36, 'a'), "", TLoginState::NameToLong},  // the first failed test decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login + " / " + c.password);
        EXPECT_EQ(TLoginHelper::Check(c.login, c.password).State, c.state);
        std::size_t sent = transport->held.size();
        auto handle = TLoginApi::Enter(c.login, c.password);
        if (c.state == TLoginState::Unknown) {
            EXPECT_EQ(transport->held.size(), sent + 1);
        } else {
            EXPECT_EQ(transport->held.size(), sent);
            ASSERT_NE(handle.Result(), nullptr);
            EXPECT_EQ(handle.Result()->State, c.state);
            EXPECT_EQ(handle.Error(), ErrorCode::NOT_ERROR);
        }
    }
}

TEST(CryptSHA, GivesTheSha256InLowercaseHex) {
    EXPECT_EQ(CryptSHA::GenerateHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(CryptSHA::GenerateHash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace backend::testing

namespace backend::testing {
namespace {

engine::Routine WaitForNews(Handle<ListItemResponse<NewsInfo>> handle, int* finished) {
    co_await handle.WaitUntilComplete();
    ++*finished;
}

void RunFrame() {
    engine::Time::frameCount++;
    engine::RoutineScheduler::Step(engine::RoutinePhase::Update);
}

TEST_F(PipelineTest, ARoutineWaitsFrameByFrameForTheAnswer) {
    int pending = 0, ready = 0;
    auto handle = NewsApi::GetNews();
    engine::RoutineScheduler::Start(WaitForNews(handle, &pending), this);
    engine::RoutineScheduler::Start(
        WaitForNews(GetEmptyVistaHandler<ListItemResponse<NewsInfo>>(), &ready), this);
    EXPECT_EQ(ready, 1) << "a complete handle does not wait";
    for (int frame = 0; frame < 3; ++frame)
        RunFrame();
    EXPECT_EQ(pending, 0);
    Last().onText(R"({"Items":[]})");
    RunFrame();
    EXPECT_EQ(pending, 1);
    engine::RoutineScheduler::StopAll(this);
}

}  // namespace
}  // namespace backend::testing
