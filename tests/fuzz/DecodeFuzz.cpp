// Fuzzes the reading of backend answers: the first byte picks an operation,
// the rest is the answer's body, fed through the real pipeline with logging
// on. Every answer must complete its handle exactly once, as a result or as a
// failure, and nothing may crash, leak or misbehave under the sanitizers.

#include "backend/api/account/AccountApi.h"
#include "backend/api/account/TLoginApi.h"
#include "backend/api/battle/BattleApi.h"
#include "backend/api/battle/ChestApi.h"
#include "backend/api/blocks/BlocksApi.h"
#include "backend/api/blocks/CarApi.h"
#include "backend/api/catalogs/CatalogApi.h"
#include "backend/api/friends/FriendsApi.h"
#include "backend/api/inventory/InventoryApi.h"
#include "backend/api/news/NewsApi.h"
#include "backend/api/offers/OfferApi.h"
#include "backend/api/offers/PromoApi.h"
#include "backend/api/softtasks/SoftTaskApi.h"
#include "backend/api/user/UserDataApi.h"
#include "backend/core/Settings.h"
#include "backend/transport/WebController.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace backend;

// Keeps the last request's answer callback for the fuzzer to call.
struct HeldTransport : Transport {
    // Each Send replaces it, so an answer goes to the newest request. The second callback that
    // Send receives is dropped, as the fuzzer answers with text alone.
    TextCallback onText;
    void Send(const TransportTask&, TextCallback text, TextCallback) override {
        onText = std::move(text);
    }
};

// Builds every log line, so the logging paths run too, and keeps none.
struct SinkLogger : Logger {
    // Adding up the sizes uses each finished message without storing it.
    std::size_t bytes = 0;
    void Error(std::string_view message) override { bytes += message.size(); }
    void Info(std::string_view message) override { bytes += message.size(); }
};

// Shared with WebController, which sends through the same object. That is how Answer reaches the
// callback the pipeline has just handed over.
std::shared_ptr<HeldTransport> transport;

// Fills in the settings that the requests are built from, with fixed values, and routes them to
// the held transport so that nothing reaches a network. The host also lies in the reserved
// .invalid domain, which never resolves.
void SetUp() {
    transport = std::make_shared<HeldTransport>();
    Settings::SetWebHost("https://backend.invalid/");
    Settings::SetMyStore(Store::GooglePlay);
    Settings::SetMyLanguage(Language::Russian);
    Settings::SetMyGameType(GameType::Skarvel);
    Settings::SetMyUserId(77);
    Settings::SetMyToken("t");
    Settings::SetAccountId("a");
    Settings::SetDeviceId("d");
    Settings::SetMyPlatform(Platform::Native);
    Settings::SetCustomLogger(std::make_shared<SinkLogger>());
    Settings::SetUseCustomTransport(true);
    WebController::SetCustomTransport(transport);
}

// Delivers the body to the request just made and checks how its handle ends. The request must
// already have reached the transport when this is called, since nothing here waits for it.
template <class T>
void Answer(Handle<T> handle, const std::string& body) {
    int completions = 0;
    // Both outcomes add to one counter, so a handle that reports a result and then a failure is
    // caught as 2. The counter lives on the stack, which holds because the answer is delivered
    // before this function returns.
    handle.Subscribe([&](const T&) { ++completions; }).Catch([&](const Failure&) {
        ++completions;
    });
    transport->onText(body);
    // The last test compares two null checks: they are equal when result and exception are both
    // missing or both set, and either is an error. Calling abort, unlike assert, also works in
    // builds with NDEBUG, and the fuzzer records the input as a crash.
    if (completions != 1 || !handle.IsComplete() ||
        (handle.Result() == nullptr) == (handle.Exception() == nullptr))
        std::abort();
}

// The position in this table decides which inputs reach an operation: with 24 entries the byte 25
// selects index 1, Authorization. Adding, removing or moving an entry changes what saved inputs
// exercise.
const std::function<void(const std::string&)> kOperations[] = {
    [](const std::string& b) { Answer(NewsApi::GetNews(), b); },
    [](const std::string& b) { Answer(AccountApi::Authorization(), b); },
    [](const std::string& b) { Answer(AccountApi::GetAccountInfo("o", Platform::Native), b); },
    [](const std::string& b) { Answer(TLoginApi::Enter("neo", "pw"), b); },
    [](const std::string& b) { Answer(InventoryApi::Armor::Buy(1), b); },
    [](const std::string& b) { Answer(InventoryApi::Weapon::Used(), b); },
    [](const std::string& b) { Answer(InventoryApi::Skin::Apply(1, true), b); },
    [](const std::string& b) {
        Answer(BlocksApi::Buy::Blocks({{1, 1}}), b);
    },
    [](const std::string& b) { Answer(CarApi::GetCarList(), b); },
    [](const std::string& b) { Answer(CarApi::SaleSlot(1), b); },
    [](const std::string& b) { Answer(BattleApi::GetStatistic(1), b); },
    [](const std::string& b) { Answer(BattleChestApi::Open(), b); },
    [](const std::string& b) { Answer(FriendsApi::GetFriendExpanded(1), b); },
    [](const std::string& b) { Answer(CatalogApi::GetDictonaryCatalogs(), b); },
    [](const std::string& b) { Answer(CatalogApi::GetAloneCatalog<JsonRow>("armor"), b); },
    [](const std::string& b) { Answer(OfferApi::GetAll(), b); },
    [](const std::string& b) { Answer(PromoApi::GetPromo("p"), b); },
    [](const std::string& b) { Answer(AdsApi::AdsGet(), b); },
    [](const std::string& b) { Answer(MarathonApi::GetGift(), b); },
    [](const std::string& b) { Answer(SoftTaskApi::GetTaskAll(), b); },
    [](const std::string& b) { Answer(UserDataApi::GetUltimateInfo(), b); },
    [](const std::string& b) { Answer(UserDataApi::GetTime(), b); },
    [](const std::string& b) { Answer(UserDataApi::GetInfo(), b); },
    [](const std::string& b) { Answer(CatalogApi::GetJsonCatalogsHash(), b); },
};
constexpr std::size_t kOperationCount = sizeof(kOperations) / sizeof(kOperations[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs SetUp once per process, on the first input; the settings then
    // stay in place for later ones.
    static const bool ready = (SetUp(), true);
    (void)ready;
    // An empty input has no byte to choose an operation with, and size - 1 below would wrap
    // around. A single byte is fine and means an empty body.
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    kOperations[data[0] % kOperationCount](body);
    return 0;
}
