// Each API family decodes a full answer, written out by hand with every
// member of its records, and a server error. The decoded record is written
// back and compared with the answer, so a member that is misnamed, missing or
// of the wrong type shows up either way.

#include "BackendFixture.h"
#include "backend/api/account/AccountApi.h"
#include "backend/api/account/TLoginApi.h"
#include "backend/api/battle/BattleApi.h"
#include "backend/api/battle/ChestApi.h"
#include "backend/api/blocks/BlocksApi.h"
#include "backend/api/blocks/CarApi.h"
#include "backend/api/catalogs/CatalogApi.h"
#include "backend/api/friends/ChatApi.h"
#include "backend/api/friends/FriendsApi.h"
#include "backend/api/inventory/CompanionApi.h"
#include "backend/api/inventory/InventoryApi.h"
#include "backend/api/news/NewsApi.h"
#include "backend/api/offers/OfferApi.h"
#include "backend/api/offers/PromoApi.h"
#include "backend/api/softtasks/SoftTaskApi.h"
#include "backend/api/user/UserDataApi.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace backend::testing {
namespace {

// A handle with its record type forgotten.
struct Erased {
    // Each of the four closures holds its own copy of the handle, and the tests rely on all copies
    // watching the same request. Erase fills them by position, so a new member has to go in the
    // same place in both.
    std::function<bool()> done;
    // Empty until a record has been decoded, and also after a failed request, so the tests read it
    // once done has returned true.
    std::function<std::optional<nlohmann::json>()> result;
    // The server's code for a decoded answer, or NOT_CORRECT_DATA when the request itself failed,
    // as the error test below expects.
    std::function<ErrorCode()> error;
    // An empty string stands for no exception, so a test can print it or compare it without a null
    // check.
    std::function<std::string()> failure;
};

// Lets one table hold calls that return handles of unrelated record types. The type T is used up
// inside the closures, where ToJson still knows the record; outside them a record is plain JSON.
template <class T>
Erased Erase(Handle<T> h) {
    // The handle is captured by value because the parameter h is gone once Erase returns, while
    // the tests call these closures later.
    return {[h] { return h.IsComplete(); },
            [h]() -> std::optional<nlohmann::json> {
                // The null check comes before the dereference and turns a missing record into
                // nullopt, which a test can tell apart from a record that writes as an empty
                // object.
                if (!h.Result()) return std::nullopt;
                // The record goes through the client's own text output and is parsed again, so the
                // comparison covers what the client would write. nlohmann::json compares objects
                // by key and arrays by position: reordered members still match, a reordered list
                // does not.
                return nlohmann::json::parse(DumpJson(ToJson(*h.Result())));
            },
            [h] { return h.Error(); },
            [h] { return h.Exception() ? h.Exception()->Message : std::string(); }};
}

// One row of the table: register answer under path, run call, then compare the decoded record with
// expected, or with answer when expected is empty.
struct FullAnswer {
    const char* name;
    // Written without a leading slash, which is how these tests pass paths to server.Answer.
    // OperationsTest compares received paths, and those do start with one.
    const char* path;
    // Owned text, because many rows are joined from shared pieces at run time and a pointer into
    // such a temporary would dangle.
    std::string answer;
    // Deferred so that building the table sends nothing; the request starts after its answer has
    // been registered.
    std::function<Erased()> call;
    std::string expected;  // when it differs from the answer
};

// Pieces shared by several answers.
const std::string kCar = R"({"Id":2,"Blocks":[{"Id":11,"BlockId":4,"CarId":900,"X":1,"Y":2,"Z":3,
    "RX":0,"RY":90,"RZ":0}],"UniqueId":900,"EndLock":0,"OffsetX":1,"OffsetY":-2,"OffsetZ":3,
    "Scale":10,"EndLockDate":"2024-01-01T00:00:00","AccDateNext":"2024-01-02T00:00:00",
    "AccAmount":1,"AccNext":60,"Power":350,"Tier":2})";
// EndUpgrading has seven fractional digits and an offset. Dates are compared as strings, so one
// that is rounded or converted on the way through fails the test.
const std::string kArmor = R"({"Id":5,"UpTime":3600,"Level":2,"Upgrading":true,
    "EndUpgrading":"2024-03-05T11:20:30.1234567+03:00","Active":false})";
// The date lies in year 1, which a conversion to a time counted from 1970 could easily lose. It
// too has to come back letter for letter.
const std::string kWeapon = R"({"Id":8,"UpTime":0,"Level":4,"Upgrading":false,
    "EndUpgrading":"0001-01-01T00:00:00","Active":true})";
// Has the upgrade members of armor and weapons, but an Amount and two price members in place of
// Active. The list, purchase and player rows share it, so a new block member is added here once.
const std::string kBlock = R"({"Id":41,"UpTime":0,"Level":3,"Upgrading":false,
    "EndUpgrading":"0001-01-01T00:00:00","Amount":6,"EndUpgradePrice":2,"EndUpgradePriceValue":300})";
// Carries an error member of its own, which has to be written back even where the record is
// nested, as under BattleChestInfo and BattleChestInfoResponse.
const std::string kChestInfo = R"({"error":0,"Amount":0,"NextOpen":"2024-03-06T00:00:00Z",
    "NextOpenTimeout":86400,"WinSeries":0,"AccelerationAmount":1})";
// Has no error member, unlike the chest piece: the enclosing answer supplies it, with this record
// under Value in the vip row and under UserVip in the player row.
const std::string kVip = R"({"Points":10,"TimeOut":0,"Level":1,"End":"2024-05-01T00:00:00"})";

// Builds an offer whose UserOfferId is the key its prizes refer to. The prizes text is pasted in
// unquoted, so it must already be a JSON array, "[]" when there are none.
std::string Offer(int id, const std::string& prizes) {
    return R"({"Prizes":)" + prizes + R"(,"UserOfferId":)" + std::to_string(id) +
           R"(,"OfferId":1,"State":1,"Start":"2024-03-01T00:00:00","End":"2024-03-08T00:00:00",
           "BuyDate":"2024-03-01T09:00:00","DaysLeft":3,"IsDayBonusReceived":false,"IsNew":true})";
}
// UserOfferId links the prize to an offer. Id is 1 in each prize built here, so two prizes of one
// offer differ by Day alone, as OfferPrize(100, 1) and OfferPrize(100, 2) do.
std::string OfferPrize(int offerId, int day) {
    return R"({"Id":1,"Type":1,"Amount":50,"Score":0,"UserOfferId":)" + std::to_string(offerId) +
           R"(,"Day":)" + std::to_string(day) + R"(,"IsBonusReceived":true})";
}

// clang-format off
std::vector<FullAnswer> FullAnswers() {
    using I = InventoryApi;
    // The prizes of offer 100 stand on both sides of offer 200's, so pairing has to go by
    // UserOfferId. From the order p1, p2, p3 offer 100 must get [p1, p3] and offer 200 must get
    // [p2]; handing them out by position would not give that.
    std::string p1 = OfferPrize(100, 1), p2 = OfferPrize(200, 1), p3 = OfferPrize(100, 2);
    // The reply is chosen by path, so the arguments of a call do not matter to the comparison.
    // Several ids lie above 4294967295, such as 5000000000 in the friend list: a 32-bit member
    // could not hold it, and would wrap it to 705032704 or refuse it. The offers row is the one
    // with a separate expected text, because decoding copies the prizes into their offers while
    // the top-level list stays as sent.
    return {
        {"news", "api/News/Get/Alone", R"({"error":0,"Items":[
            {"Id":3,"ActiveButton":true,"ButtonName":"Open","ButtonLink":"https://example.org/a","Active":true,
             "ActivePicture":true,"PictureLink":"https://example.org/p.png","Note":"Новая трасса","Lang":2,"Type":1,
             "Description":"d1"},
            {"Id":4,"ActiveButton":false,"ButtonName":"","ButtonLink":"","Active":false,"ActivePicture":false,
             "PictureLink":"","Note":"n2","Lang":0,"Type":5,"Description":""}]})",
         [] { return Erase(NewsApi::GetNews()); }, ""},

        {"authorization", "api/Authorization", R"({"error":0,"IsBanned":false,"IsNewUser":true,
            "Token":"sekret-token-xyz","BanStatus":0,"UserId":123456789012,"BanReason":0,"VersionId":3,
            "IsNewAccount":true,"IsNewDevice":false,"LastEnter":"2024-03-05T10:20:30Z"})",
         [] { return Erase(AccountApi::Authorization()); }, ""},
        {"account info", "api/Account/Info", R"({"error":0,"Info":{"MyName":"Ana","Level":7,"TrainingState":2,
            "IsMigrant":false},"FoundOnDevice":true,"State":2})",
         [] { return Erase(AccountApi::GetAccountInfo("outer-1", Platform::Native)); }, ""},
        {"login", "api/TLogin/Enter", R"({"error":0,"UID":"u-17","State":7})",
         [] { return Erase(TLoginApi::Enter("neo", "pw1")); }, ""},

        {"armor purchase", "api/Inventory/Buy/Armor", R"({"error":0,"Outcomes":[{"Type":4,"Value":-150,
            "Context":10,"Id":0}],"Riches":{"Coins":850,"Gems":12},"Item":)" + kArmor + "}",
         [] { return Erase(I::Armor::Buy(5)); }, ""},
        {"weapons in slots", "api/Inventory/Get/Weapon/Slot", R"({"error":0,"Items":[3,-1,7],"Act":1})",
         [] { return Erase(I::Weapon::Used()); }, ""},
        {"skin choice", "api/Inventory/Set/Skin", R"({"error":0,"Outcomes":[],"SkinActiveInfo":{"error":0,
            "IsCustom":true,"SkinId":5}})",
         [] { return Erase(I::Skin::Apply(5, true)); }, ""},
        {"custom skins", "api/Inventory/Get/Skin/Custom/List", R"({"error":0,"Items":[{"Id":1,"Data":"{\"c\":1}"}]})",
         [] { return Erase(I::SkinCustom::GetAll()); }, ""},
        {"companions", "api/Companions/List", R"({"error":0,"Items":[{"Id":2,"UpTime":5,"Level":1,
            "Upgrading":false,"EndUpgrading":"2024-03-05","Active":true}]})",
         [] { return Erase(CompanionApi::GetCompanions()); }, ""},

        {"car list", "api/Car/List", R"({"error":0,"Items":{"900":)" + kCar + "}}",
         [] { return Erase(CarApi::GetCarList()); }, ""},
        {"block list", "api/Inventory/QRX/Get/Block/List", R"({"error":0,"Items":[)" + kBlock + "]}",
         [] { return Erase(BlocksApi::Get::BlockList()); }, ""},
        {"placed blocks", "api/Inventory/QRX/Get/Block/Unique/List",
         R"({"error":0,"Items":[{"Id":5000000001,"BlockId":4,"CarId":900}]})",
         [] { return Erase(BlocksApi::Get::BlockUniqueList()); }, ""},
        {"block purchase", "api/Inventory/QRX/Buy/Blocks", R"({"error":0,"Outcomes":[],
            "Riches":{"Coins":1,"Gems":2},"Item":[)" + kBlock + "]}",
         [] { return Erase(BlocksApi::Buy::Blocks({{41, 1}})); }, ""},

        {"battle statistic", "api/Battle/Statistic", R"({"error":0,"Outcomes":[],"Statistic":[{"Id":77,"Name":"Ana",
            "Team":1,"TeamState":1,"State":2,"AmountKill":5,"AmountDie":1,"Score":300,"Coin":40,"VipBonusScore":10,
            "VipBonusCoin":4,"VipId":1,"TotalScore":310,"TotalCoin":44,"VipPoint":2,"VipBonusUserId":78,
            "TournamentBonus":0,"DoubleBonus":true,"Place":1,"MaxScoreArena":1200,"CurrScoreArena":1100}]})",
         [] { return Erase(BattleApi::GetStatistic(12)); }, ""},
        {"battle bonus", "api/QRX/Battle/Bonus/Get", R"({"error":0,"Outcomes":[],"Bonus":{"State":1,"Kill":5,
            "Die":1,"Coin":40,"Score":300,"DestroyBlock":3,"VipPoint":2,"VipId":1,"TournamentBonus":0,
            "WinToGetBattleChest":2}})",
         [] { return Erase(BattleApi::GetBonus(12)); }, ""},
        {"battle chest", "api/BattleChest/Open", R"({"error":0,"Items":[{"Id":1,"Type":1,"Amount":100,"Score":0}],
            "Outcomes":[{"Type":4,"Value":100,"Context":18,"Id":0}],"BattleChestInfo":)" + kChestInfo + "}",
         [] { return Erase(BattleChestApi::Open()); }, ""},
        {"achievements", "api/Achievement/Get", R"({"error":0,"Items":[{"Id":9,"ActionId":3,"Value":10,"Owned":true}]})",
         [] { return Erase(AchievementApi::GetAchievementsList()); }, ""},

        {"expanded friend", "api/QRX/Friend/Info/Expand", R"({"error":0,"Value":{"Id":42,"State":3,
            "Weapons":[{"Id":8,"Level":2}],"Name":"Bo","Level":9,"Score":5000,"Wins":31,"WeaponId":8,"ArmorArms":1,
            "ArmorBody":2,"ArmorHead":3,"ArmorLegs":4,"SkinId":5,"IsCustom":false,"SkinCustom":"",
            "Cars":{"901":)" + kCar + R"(},"BlockLevel":{"4":3,"7":1}}})",
         [] { return Erase(FriendsApi::GetFriendExpanded(42)); }, ""},
        {"friend list", "api/Friend/List", R"({"error":0,"Items":[{"Id":5000000000,"State":1}]})",
         [] { return Erase(FriendsApi::GetFriendList()); }, ""},
        {"chat bans", "api/Chat/Status/Ban", R"({"error":0,"Items":[{"TypeId":1,"End":"2024-04-01T00:00:00"}]})",
         [] { return Erase(ChatApi::BanStatus()); }, ""},

        {"catalogs", "api/Catalogs/Dictonary", R"({"error":0,"References":{"armor":[{"id":1,"name":"Helm",
            "price":{"coins":100,"gems":0},"tags":["a","b"],"rate":0.5,"hidden":null}],"setting;":[]},
            "Description":"v42"})",
         [] { return Erase(CatalogApi::GetDictonaryCatalogs()); }, ""},
        {"packed catalogs", "api/Catalogs/Dictonary/Zip", R"({"error":0,"Json":"H4sIAAAA","CurrentHash":"abc123"})",
         [] { return Erase(CatalogApi::GetJsonCatalogsZip()); }, ""},

        {"offers, paired with their prizes", "api/Offer/Info/All",
         R"({"error":0,"Offers":[)" + Offer(100, "[]") + "," + Offer(200, "[]") + R"(],"Prizes":[)" + p1 + "," +
             p2 + "," + p3 + "]}",
         [] { return Erase(OfferApi::GetAll()); },
         R"({"error":0,"Offers":[)" + Offer(100, "[" + p1 + "," + p3 + "]") + "," + Offer(200, "[" + p2 + "]") +
             R"(],"Prizes":[)" + p1 + "," + p2 + "," + p3 + "]}"},
        {"promo code", "api/Promo/Get", R"({"error":0,"Outcomes":[],"Status":1,"Items":[{"Id":2,"Type":2,
            "Amount":5,"Score":0}]})",
         [] { return Erase(PromoApi::GetPromo("SPRING")); }, ""},
        {"ads", "api/Adv/Get", R"({"error":0,"Outcomes":[],"AdsInfos":[{"AdsId":14,"OrderId":1,"AvailableView":true}],
            "CoolDown":"2024-03-05T10:25:00Z"})",
         [] { return Erase(AdsApi::AdsGet()); }, ""},
        {"ad view state", "api/Migartion/Analytics/Void", R"({"error":0,"Outcomes":[],"Timeout":300,"NextAdv":2,
            "Remains":4})",
         [] { return Erase(AnalyticsApi::SendVoidEvent(200)); }, ""},
        {"offer ad watched", "api/Offer/Adv/See/", R"({"error":0,"Value":3,"Outcomes":[{"Type":41,"Value":1,
            "Context":26,"Id":0}]})",
         [] { return Erase(OfferApi::AdsWatched(100)); }, ""},

        {"marathon gift", "api/SoftTask/Marathon/Gift", R"({"error":0,"Outcomes":[],"Gift":{"Id":1,"Type":1,
            "Amount":100,"Score":5},"StateInfo":{"error":0,"State":1,"IsAvailable":false,"Day":3,"ItemTypeId":1,
            "ItemId":0,"Value":100},"Riches":{"Coins":1000,"Gems":20}})",
         [] { return Erase(MarathonApi::GetGift()); }, ""},
        {"daily tasks", "api/SoftTask/Daily", R"({"error":0,"Items":[{"Id":1,"TypeId":2,"UniqueId":7000000000,
            "ActionId":5,"ActionItemId":0,"ActionValue":3,"IsComplete":false,"Progress":1,"Replaced":false,"Day":4,
            "BonusGetted":false,"BonusBlockGetted":true}]})",
         [] { return Erase(SoftTaskApi::GetTaskAll()); }, ""},
        {"daily replaced", "api/SoftTask/ReplaceDailyForAdv", R"({"error":0,"Outcomes":[],"DailyIdNew":17})",
         [] { return Erase(SoftTaskApi::ReplaceDailyForAdv(1)); }, ""},

        // Its offers are not paired: only a top-level offer list is.
        {"everything about the player", "api/QRX/User/Ultimate", R"({"error":0,
            "Info":{"error":0,"Row":{"Name":"Ana","Level":7}},
            "ArmorList":{"error":0,"Items":[)" + kArmor + R"(]},
            "WeaponList":{"error":0,"Items":[)" + kWeapon + R"(]},
            "ArmorInSlot":{"error":0,"Items":[{"Id":5}]},
            "SkinList":{"error":0,"Items":[{"Id":2,"Active":true}]},
            "EmotionList":{"error":0,"Items":[{"Id":4}]},
            "SkinCustList":{"error":0,"Items":[{"Id":1,"Data":"x"}]},
            "WeaponInSlot":{"error":0,"Items":[8],"Act":0},
            "SkinActive":{"error":0,"IsCustom":false,"SkinId":2},
            "UserVip":)" + kVip + R"(,
            "Offers":{"error":0,"Offers":[)" + Offer(100, "[]") + R"(],"Prizes":[)" + p1 + R"(]},
            "TrainingState":{"error":0,"Value":1},
            "FriendSpecInfo":{"error":0,"MaxFriends":50,"MaxFriendPurchase":false,"CountFriends":12},
            "Achives":{"error":0,"Items":[{"Id":9,"ActionId":3,"Value":10,"Owned":false}]},
            "BattleChestInfoResponse":)" + kChestInfo + R"(,
            "BlockList":{"error":0,"Items":[)" + kBlock + R"(]},
            "BlockUniqueList":{"error":0,"Items":[{"Id":1,"BlockId":4,"CarId":900}]},
            "CarList":{"error":0,"Items":{"900":)" + kCar + R"(}},
            "BlockStateInfo":{"error":0,"MaxBlock":120,"MaxBlockPurchase":true},
            "PickedEasterEggs":[{"EggId":1,"MapId":2}]})",
         [] { return Erase(UserDataApi::GetUltimateInfo()); }, ""},
        {"main values", "api/User/Main", R"({"error":0,"Level":7,"Score":1,"Gems":2,"Coins":3,"Keys":4,"VipPoints":5})",
         [] { return Erase(UserDataApi::GetMain()); }, ""},
        {"level", "api/User/Level", R"({"error":0,"Level":7,"Score":10,"ScoreNext":20})",
         [] { return Erase(UserDataApi::GetLevel()); }, ""},
        {"server time", "api/Time/Alt", R"({"error":0,"Value":"2024-03-05T10:20:30.123Z"})",
         [] { return Erase(UserDataApi::GetTime()); }, ""},
        {"prizes", "api/User/Prizes", R"({"error":0,"Items":[{"UserPrizeId":8000000000,"PrizeId":3,"NewsId":4}]})",
         [] { return Erase(UserDataApi::GetPrizesInfo()); }, ""},
        {"vip", "api/Vip/Get", R"({"error":0,"Value":)" + kVip + "}", [] { return Erase(VipApi::Get()); }, ""},
    };
}
// clang-format on

using FamiliesTest = BackendTest;

// Runs the rows one after another against the same server. A mismatch is recorded and the loop
// goes on, while a row that yields no record ends the test.
TEST_F(FamiliesTest, FullAnswersDecodeIntoEveryMember) {
    // The loop keeps the returned vector alive, so the reference to each row stays valid for its
    // pass.
    for (const FullAnswer& c : FullAnswers()) {
        SCOPED_TRACE(c.name);
        // Registered before the call, because the request may reach the server as soon as the call
        // is made.
        server.Answer(c.path, c.answer);
        Erased handle = c.call();
        // The closures below read the outcome of the handle, so the request has to be complete
        // first.
        Settle(handle.done);
        std::optional<nlohmann::json> decoded = handle.result();
        // Fatal, because dereferencing an empty optional on the next line is undefined. The
        // message printed is the exception's text, which says why there is no record.
        ASSERT_TRUE(decoded.has_value()) << handle.failure();
        // Both sides are parsed JSON, so the line breaks and indentation inside the raw strings
        // play no part.
        EXPECT_EQ(*decoded, nlohmann::json::parse(c.expected.empty() ? c.answer : c.expected));
    }
}

// Checks values in the C++ record itself, which the round trip cannot do: a number kept in too
// wide a type, for example, would be written back just as it came.
TEST_F(FamiliesTest, DecodedValuesKeepTheirMeaning) {
    // The key 17 differs from the car's own Id 2 and UniqueId 900, so the lookup below shows which
    // number the map is keyed by.
    server.Answer("api/Car/List", R"({"error":0,"Items":{"17":)" + kCar + "}}");
    auto cars = CarApi::GetCarList();
    // Answers can be set between the calls because each call here uses a path of its own.
    server.Answer("api/Time/Alt", R"({"error":0,"Value":"2024-03-05T10:20:30+03:00"})");
    auto time = UserDataApi::GetTime();
    server.Answer("api/Inventory/Get/Weapon/Slot", R"({"error":0,"Items":[3,-1],"Act":1})");
    auto slots = InventoryApi::Weapon::Used();
    // The three requests may overlap and finish in whatever order; the predicate turns true with
    // the last of them.
    Settle([&] { return cars.IsComplete() && time.IsComplete() && slots.IsComplete(); });

    // Fatal, since the checks below dereference all three results and Result() is null after a
    // failure.
    ASSERT_TRUE(cars.Result() && time.Result() && slots.Result());
    // A missing key has to stop the test here, because at(17) would throw std::out_of_range.
    ASSERT_EQ(cars.Result()->Items.count(17), 1u);
    const UserCar& car = cars.Result()->Items.at(17);
    // Of the three rotations in kCar, RY alone is not zero, so a mix-up of axes would read 0 here.
    EXPECT_EQ(car.Blocks.at(0).RY, 90);
    // The offsets are 1, -2 and 3; the negative one shows that the sign survives.
    EXPECT_EQ(car.OffsetY, -2);
    EXPECT_EQ(car.EndLockDate.Text(), "2024-01-01T00:00:00");
    // The same instant in UTC would be 07:20:30Z, so the expected text also rules out a
    // conversion.
    EXPECT_EQ(time.Result()->Value.Text(),
              "2024-03-05T10:20:30+03:00");  // the kind travels as written
    // Naming std::int16_t pins the element type, because vectors of different element types do not
    // compare. The -1 has to stay -1; read as an unsigned 16-bit number it would be 65535.
    EXPECT_EQ(slots.Result()->Items, (std::vector<std::int16_t>{3, -1}));
    EXPECT_EQ(slots.Result()->Act, 1);
}

// One refusal per API family. The code is both what the server is told to send and what the handle
// must report.
struct ServerErrorCase {
    const char* family;
    const char* path;
    std::function<Erased()> call;
    // Sent as a number taken from the enum, so renumbering changes both sides at once; this test
    // does not pin the numeric values.
    ErrorCode code;
};

// Separates two outcomes. A readable answer with an error code gives a record, that code and no
// exception; an HTTP error status gives no record, NOT_CORRECT_DATA and an exception with the
// reason.
TEST_F(FamiliesTest, ServerErrorsAreResultsAndBrokenAnswersAreFailures) {
    // The codes differ from row to row and none is NOT_CORRECT_DATA, so neither a code left over
    // from another row nor the one for failures can satisfy the first half of the loop.
    std::vector<ServerErrorCase> cases = {
        {"news", "api/News/Get/Alone", [] { return Erase(NewsApi::GetNews()); },
         ErrorCode::WRONG_JSON},
        {"account", "api/TLogin/Enter", [] { return Erase(TLoginApi::Enter("neo", "pw1")); },
         ErrorCode::TOKEN_NOT_VALID},
        {"inventory", "api/Inventory/Buy/Armor", [] { return Erase(InventoryApi::Armor::Buy(5)); },
         ErrorCode::BUY_FLAW_RESOURCES},
        {"blocks", "api/Inventory/QRX/Buy/Block", [] { return Erase(BlocksApi::Buy::Block(4)); },
         ErrorCode::BUY_BLOCK},
        {"battle", "api/Battle/Room/Start", [] { return Erase(BattleApi::Start(1, 4, false)); },
         ErrorCode::ROOM_START},
        {"friends", "api/Friend/Act",
         [] { return Erase(FriendsApi::FrendshipAct(4, FriendshipAct::SendInvite)); },
         ErrorCode::FRIEND_COUNT_MAX},
        {"catalogs", "api/Catalogs/Dictonary/Zip/Hash",
         [] { return Erase(CatalogApi::GetJsonCatalogsHash()); }, ErrorCode::BAD_REQUEST},
        {"offers", "api/Promo/Get", [] { return Erase(PromoApi::GetPromo("OLD")); },
         ErrorCode::PROMO_CODE_ACTIVATE},
        {"soft tasks", "api/SoftTask/Marathon/Gift", [] { return Erase(MarathonApi::GetGift()); },
         ErrorCode::MARATHON_BONUS_ALREASY_GET},
        {"user", "api/User/Main", [] { return Erase(UserDataApi::GetMain()); },
         ErrorCode::USER_NOT_EXIST},
    };
    // Each row makes two requests to the same path, and the second answer takes the place of the
    // first.
    for (const ServerErrorCase& c : cases) {
        SCOPED_TRACE(c.family);
        // A list left out, or null, reads as empty.
        server.Answer(c.path, R"({"error":)" + std::to_string(static_cast<std::int32_t>(c.code)) +
                                  R"(,"Items":null})");
        // The answer leaves out members of these records, for instance Item and Riches of the
        // armor purchase. That must not make decoding fail.
        Erased refused = c.call();
        Settle(refused.done);
        // A refusal still yields a record; the caller learns of it from the code, not from a
        // missing result.
        EXPECT_TRUE(refused.result().has_value()) << refused.failure();
        EXPECT_EQ(refused.error(), c.code);
        EXPECT_EQ(refused.failure(), "");

        // The body is not JSON either, yet the message expected below names the status, so the
        // status has to win over a parse error.
        server.Answer(c.path, "Internal error", 500);
        // A new request is needed, as the first handle already holds its own outcome.
        Erased broken = c.call();
        Settle(broken.done);
        EXPECT_FALSE(broken.result().has_value());
        // No code could be read from the server, so the handle reports this one in its place.
        EXPECT_EQ(broken.error(), ErrorCode::NOT_CORRECT_DATA);
        EXPECT_EQ(broken.failure(), "HTTP status 500");
    }
}

}  // namespace
}  // namespace backend::testing
