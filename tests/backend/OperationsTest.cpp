// Every operation of the client, sent to a real HTTP server on loopback. The
// expected paths and forms are written out by hand from the backend's API
// tables, not derived from the client's code.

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
#include "backend/core/ClientError.h"

namespace backend::testing {
namespace {

using Done = std::function<bool()>;

// Reduces a handle to the one question this test asks, whether the request is over, so that
// handles of different record types fit the same table. Whether it succeeded is not looked at: the
// test registers no answers and checks what was sent, not what came back.
template <class T>
Done Track(Handle<T> handle) {
    // Captured by value, because the parameter ends with this function while the closure lives on
    // in the test. The copy also keeps a handle in existence until the wait is over.
    return [handle] { return handle.IsComplete(); };
}

// One row of the table: what to call, and what the server must then have received. Rows are filled
// by position, so name, call, path and form have to keep this order. They do not depend on each
// other, because the test clears the recorded requests before each call, and a new row can
// therefore go anywhere.
struct Operation {
    // Shown in failure messages and used for nothing else, so it need not match a C++ name
    // exactly: Blocks::Get::BlockList stands for BlocksApi::Get::BlockList. The three instant
    // upgrades spell out their template argument to stay distinct.
    const char* name;
    // Sends the request when invoked, not when the table is built. Otherwise all requests would
    // start inside AllOperations and could not be matched to their rows. The predicate it returns
    // says when the request is complete.
    std::function<Done()> call;
    // Compared letter for letter with the received path, including case and a slash at the end:
    // /api/Offer/Adv/See/ has one, /api/Offer/View has none, and buy is lower case in
    // /api/Companions/Upgrade/buy. Spellings such as Dictonary and Migartion are part of the
    // addresses, so correcting them here would break the row.
    const char* path;
    // The fields after decoding, each value as text: a bool is True or False,
    // FriendshipAct::ToBlackList is 4, and {} means a body without fields. Some ids go out modulo
    // 65536, which the rows with 70000 bring to light: Armor::GetAlone must send 70000 - 65536 =
    // 4464, while Weapon::GetAlone must send 70000 in full.
    Form form;
};

// The input of the CarApi::Save row, whose expected JSON uses other names than the struct: the
// car's Id 2 goes out as Slot, its UniqueId 900 as CarId, and the list of blocks as CarData. A
// number changed here has to be changed in that row as well.
UserCar CarWithOneBlock() {
    // The three offsets and Scale keep their defaults, and the Save row expects each of them as 0.
    // They are sent all the same: a zero is not dropped from the JSON.
    UserCar car;
    // Goes out as Slot; the Id that appears in the expected text, inside CarData, is the block's.
    car.Id = 2;
    // Large enough not to be confused with the other ids. It shows up twice in the expected text,
    // once for the car and once through the block's own CarId below.
    car.UniqueId = 900;
    // RX and RZ are not assigned below, yet the expected JSON has both as 0, so the row depends on
    // UserCarBlock giving its numbers a zero default.
    UserCarBlock block;
    // Differs from BlockId, which is 4, so swapping the two would show in CarData.
    block.Id = 11;
    block.BlockId = 4;
    block.CarId = 900;
    // Four different numbers, so a coordinate written under the wrong name cannot go unnoticed: 1,
    // 2 and 3 for X, Y and Z, and 90 for RY.
    block.X = 1, block.Y = 2, block.Z = 3, block.RY = 90;
    // Stores a copy of block, so a value set on block after this line would not reach the car.
    // CarData becomes an array with one object.
    car.Blocks = {block};
    return car;
}

// Built once, before the tests run, and used by the SessionApi::Report row, which expects the same
// 36 characters in SessionId: lower case, with hyphens and without braces. The parse result is
// dereferenced directly, so the text has to remain a valid Guid. Change it together with that row.
const Guid kSession = *Guid::Parse("0123abcd-4567-89ef-0123-456789abcdef");

// clang-format off
std::vector<Operation> AllOperations() {
    using I = InventoryApi;
    using BA = BlocksApi;
    // The caller is identified by token tok-1 or by userId 77, and the name of a call does not
    // tell which: Armor::Buy sends the token, Armor::Apply the user id, MarathonApi::GetState the
    // token again. JSON in a data field is compared as text, so the order of its members counts.
    // The arguments of BattleAction(5, 2, 6, 1, 100) must come out as AgentId 5, ActionId 2,
    // ContrAgentId 6, Team 1 and Value 100, and a message of three spaces in ChatApi::Complaint as
    // an empty one.
    return {
        // News.
        {"NewsApi::GetNews", [] { return Track(NewsApi::GetNews()); }, "/api/News/Get/Alone",
         {{"store", "2"}, {"lang", "2"}, {"game", "141"}}},
        {"NewsApi::GetChannels", [] { return Track(NewsApi::GetChannels()); }, "/api/News/Get/Channel",
         {{"itemId", "2"}}},

        // Account and login.
        // Values that would add a field or end one if they were not escaped.
        {"AccountApi::SetSysInfo", [] { return Track(AccountApi::SetSysInfo("Pixel 7&token=evil", "Android 14 ж=1%+")); },
         "/api/SysInfo", {{"devModel", "Pixel 7&token=evil"}, {"sysInfo", "Android 14 ж=1%+"}, {"token", "tok-1"}}},
        {"AccountApi::Authorization", [] { return Track(AccountApi::Authorization()); }, "/api/Authorization",
         {{"data", R"({"DeviceUid":"dev-3","AccountUid":"acc-9","Platform":1,"Store":2,"Language":2,"Version":"1.4.2","Achives":["s1","s2"]})"}}},
        {"AccountApi::CreateNewUser", [] { return Track(AccountApi::CreateNewUser()); }, "/api/create/new",
         {{"token", "tok-1"}}},
        {"AccountApi::GetAccountInfo", [] { return Track(AccountApi::GetAccountInfo("outer-1", Platform::GooglePlayGames)); },
         "/api/Account/Info", {{"data", R"({"AccountUid":"outer-1","Platform":2})"}, {"userId", "77"}}},
        {"AccountApi::BrennAccountCheck", [] { return Track(AccountApi::BrennAccountCheck("brenn-1", "native-1", "outer-1")); },
         "/api/Account/BrennCheck",
         {{"data", R"({"AccountUid":"outer-1","BrennAccountUid":"brenn-1","NativeId":"native-1"})"}}},
        {"AccountApi::GetAccountInfoAnon", [] { return Track(AccountApi::GetAccountInfoAnon("native-1", "outer-1", Platform::GameCenter)); },
         "/api/Account/Info/Anonim", {{"data", R"({"AccountUid":"outer-1","Platform":3,"DeviceId":"native-1"})"}}},
        {"AccountApi::Link", [] { return Track(AccountApi::Link("native-1", "outer-1", Platform::Native)); },
         "/api/Account/Link",
         {{"data", R"({"DeviceUid":"native-1","AccountUid":"outer-1","Platform":1})"}, {"token", "tok-1"}}},
        {"AccountApi::Relink", [] { return Track(AccountApi::Relink("new-1", "old-1", Platform::VK)); },
         "/api/Account/Relink",
         {{"data", R"({"NewAccountUid":"new-1","OldAccountUid":"old-1","Platform":39})"}, {"token", "tok-1"}}},
        {"TLoginApi::Registration", [] { return Track(TLoginApi::Registration("neo", "pw1")); },
         "/api/TLogin/Registration", {{"data", R"({"Login":"neo","Password":"pw1"})"}}},
        {"TLoginApi::Enter", [] { return Track(TLoginApi::Enter("neo", "pw1")); }, "/api/TLogin/Enter",
         {{"data", R"({"Login":"neo","Password":"pw1"})"}}},

        // Armor.
        {"Armor::AdvUpgrade", [] { return Track(I::Armor::AdvUpgrade(5)); }, "/api/Inventory/Adv/Upgrade/Armor",
         {{"itemId", "5"}, {"token", "tok-1"}}},
        {"Armor::StartUpgrade", [] { return Track(I::Armor::StartUpgrade(5)); }, "/api/Inventory/Upgrade/Armor/Start",
         {{"itemId", "5"}, {"token", "tok-1"}}},
        {"Armor::BuyUpgrade", [] { return Track(I::Armor::BuyUpgrade(5)); }, "/api/Inventory/Buy/Upgrade/Armor",
         {{"itemId", "5"}, {"token", "tok-1"}}},
        {"Armor::Buy", [] { return Track(I::Armor::Buy(70000)); }, "/api/Inventory/Buy/Armor",
         {{"itemId", "70000"}, {"token", "tok-1"}}},
        {"Armor::GetAlone", [] { return Track(I::Armor::GetAlone(70000)); }, "/api/Inventory/QRX/Get/Armor/Alone",
         {{"itemId", "4464"}, {"userId", "77"}}},
        {"Armor::GetAll", [] { return Track(I::Armor::GetAll()); }, "/api/Inventory/QRX/Get/Armor/List",
         {{"userId", "77"}}},
        {"Armor::Used", [] { return Track(I::Armor::Used()); }, "/api/Inventory/Get/Armor/Slot", {{"userId", "77"}}},
        {"Armor::Apply", [] { return Track(I::Armor::Apply(70000)); }, "/api/Inventory/Set/Armor/Slot",
         {{"itemId", "70000"}, {"userId", "77"}}},
        {"Armor::TakeOffSlot", [] { return Track(I::Armor::TakeOffSlot(3)); }, "/api/Inventory/Armor/Slot/TakeOff",
         {{"itemId", "3"}, {"userId", "77"}}},
        {"Armor::TakeOff", [] { return Track(I::Armor::TakeOff(9)); }, "/api/Inventory/Armor/Item/TakeOff",
         {{"itemId", "9"}, {"userId", "77"}}},

        // Weapons.
        {"Weapon::AdvUpgrade", [] { return Track(I::Weapon::AdvUpgrade(6)); }, "/api/Inventory/Adv/Upgrade/Weapon",
         {{"itemId", "6"}, {"token", "tok-1"}}},
        {"Weapon::StartUpgrade", [] { return Track(I::Weapon::StartUpgrade(6)); }, "/api/Inventory/Upgrade/Weapon/Start",
         {{"itemId", "6"}, {"token", "tok-1"}}},
        {"Weapon::BuyUpgrade", [] { return Track(I::Weapon::BuyUpgrade(6)); }, "/api/Inventory/Buy/Upgrade/Weapon",
         {{"itemId", "6"}, {"token", "tok-1"}}},
        {"Weapon::GetAlone", [] { return Track(I::Weapon::GetAlone(70000)); }, "/api/Inventory/QRX/Get/Weapon/Alone",
         {{"itemId", "70000"}, {"userId", "77"}}},
        {"Weapon::GetAll", [] { return Track(I::Weapon::GetAll()); }, "/api/Inventory/QRX/Get/Weapon/List",
         {{"userId", "77"}}},
        {"Weapon::Used", [] { return Track(I::Weapon::Used()); }, "/api/Inventory/Get/Weapon/Slot", {{"userId", "77"}}},
        {"Weapon::ApplySlot", [] { return Track(I::Weapon::ApplySlot(2)); }, "/api/Inventory/Set/Weapon/Slot/Choose",
         {{"itemId", "2"}, {"userId", "77"}}},
        {"Weapon::Apply", [] { return Track(I::Weapon::Apply(8)); }, "/api/Inventory/Set/Weapon/Slot",
         {{"itemId", "8"}, {"userId", "77"}}},
        {"Weapon::Buy", [] { return Track(I::Weapon::Buy(8)); }, "/api/Inventory/Buy/Weapon",
         {{"itemId", "8"}, {"token", "tok-1"}}},

        // Emotions, skins, custom skins, upgrades.
        {"Emotion::Buy", [] { return Track(I::Emotion::Buy(4)); }, "/api/Inventory/Buy/Emotion",
         {{"itemId", "4"}, {"token", "tok-1"}}},
        {"Emotion::GetAll", [] { return Track(I::Emotion::GetAll()); }, "/api/Inventory/Get/Emotion/List",
         {{"userId", "77"}}},
        {"Emotion::GetAlone", [] { return Track(I::Emotion::GetAlone(70000)); }, "/api/Inventory/Get/Emotion/Alone",
         {{"itemId", "4464"}, {"userId", "77"}}},
        {"Skin::Buy", [] { return Track(I::Skin::Buy(12)); }, "/api/Inventory/Buy/Skin",
         {{"itemId", "12"}, {"token", "tok-1"}}},
        {"Skin::Used", [] { return Track(I::Skin::Used()); }, "/api/Inventory/Get/Skin/Active", {{"userId", "77"}}},
        {"Skin::GetAll", [] { return Track(I::Skin::GetAll()); }, "/api/Inventory/Get/Skin/List", {{"userId", "77"}}},
        {"Skin::GetAlone", [] { return Track(I::Skin::GetAlone(12)); }, "/api/Inventory/Get/Skin/Alone",
         {{"itemId", "12"}, {"userId", "77"}}},
        {"Skin::Apply", [] { return Track(I::Skin::Apply(5, true)); }, "/api/Inventory/Set/Skin",
         {{"skinId", "5"}, {"skinType", "True"}, {"token", "tok-1"}}},
        {"SkinCustom::Buy", [] { return Track(I::SkinCustom::Buy()); }, "/api/Inventory/Buy/SkinCustom",
         {{"token", "tok-1"}}},
        {"SkinCustom::Save", [] { return Track(I::SkinCustom::Save(3, "paint")); }, "/api/Inventory/Set/Skin/Custom",
         {{"data", R"({"ItemId":3,"Data":"paint"})"}, {"token", "tok-1"}}},
        {"SkinCustom::GetAll", [] { return Track(I::SkinCustom::GetAll()); }, "/api/Inventory/Get/Skin/Custom/List",
         {{"userId", "77"}}},
        {"SkinCustom::GetAlone", [] { return Track(I::SkinCustom::GetAlone(2)); }, "/api/Inventory/Get/Skin/Custom/Alone",
         {{"itemId", "2"}, {"userId", "77"}}},
        {"Upgrade::CurrentAmount", [] { return Track(I::Upgrade::CurrentAmount()); },
         "/api/Inventory/Upgrade/Current/Amount", {{"userId", "77"}}},
        {"Upgrade::BuyInstantUpgrade<UserWeapon>", [] { return Track(I::Upgrade::BuyInstantUpgrade<UserWeapon>(21)); },
         "/api/Inventory/Upgrade/Instant/Weapon/Buy", {{"itemId", "21"}, {"token", "tok-1"}}},
        {"Upgrade::BuyInstantUpgrade<UserArmor>", [] { return Track(I::Upgrade::BuyInstantUpgrade<UserArmor>(22)); },
         "/api/Inventory/Upgrade/Instant/Armor/Buy", {{"itemId", "22"}, {"token", "tok-1"}}},
        {"Upgrade::BuyInstantUpgrade<UserBlock>", [] { return Track(I::Upgrade::BuyInstantUpgrade<UserBlock>(23)); },
         "/api/Inventory/Upgrade/Instant/Block/Buy", {{"itemId", "23"}, {"token", "tok-1"}}},

        // Companions.
        {"CompanionApi::GetCompanion", [] { return Track(CompanionApi::GetCompanion(70000)); }, "/api/Companions/Alone",
         {{"itemId", "4464"}, {"token", "tok-1"}}},
        {"CompanionApi::GetCompanions", [] { return Track(CompanionApi::GetCompanions()); }, "/api/Companions/List",
         {{"userId", "77"}}},
        {"CompanionApi::Buy", [] { return Track(CompanionApi::Buy(200)); }, "/api/Companions/Buy",
         {{"itemId", "200"}, {"token", "tok-1"}}},
        {"CompanionApi::SetCurrent", [] { return Track(CompanionApi::SetCurrent(200)); }, "/api/Companions/Current",
         {{"itemId", "200"}, {"token", "tok-1"}}},
        {"CompanionApi::UpgradeStart", [] { return Track(CompanionApi::UpgradeStart(31)); }, "/api/Companions/Upgrade/Start",
         {{"itemId", "31"}, {"token", "tok-1"}}},
        {"CompanionApi::BuyUpgrade", [] { return Track(CompanionApi::BuyUpgrade(31)); }, "/api/Companions/Upgrade/buy",
         {{"itemId", "31"}, {"token", "tok-1"}}},
        {"CompanionApi::AdvUpgrade", [] { return Track(CompanionApi::AdvUpgrade(31)); }, "/api/Companions/Upgrade/buy/Adv",
         {{"itemId", "31"}, {"token", "tok-1"}}},

        // Blocks.
        {"Blocks::Get::BlockSpecInfo", [] { return Track(BA::Get::BlockSpecInfo()); }, "/api/Inventory/QRX/Block/State",
         {{"userId", "77"}}},
        {"Blocks::Get::BlockList", [] { return Track(BA::Get::BlockList()); }, "/api/Inventory/QRX/Get/Block/List",
         {{"userId", "77"}}},
        {"Blocks::Get::BlockUniqueList", [] { return Track(BA::Get::BlockUniqueList()); },
         "/api/Inventory/QRX/Get/Block/Unique/List", {{"userId", "77"}}},
        {"Blocks::Get::BlockUniqueListAlone", [] { return Track(BA::Get::BlockUniqueListAlone(70000)); },
         "/api/Inventory/QRX/Get/Block/Unique/List/Alone", {{"itemId", "70000"}, {"userId", "77"}}},
        {"Blocks::Get::BlockAlone", [] { return Track(BA::Get::BlockAlone(41)); }, "/api/Inventory/QRX/Get/Block/Alone",
         {{"itemId", "41"}, {"userId", "77"}}},
        {"Blocks::Get::BlockNextLevel", [] { return Track(BA::Get::BlockNextLevel(41)); },
         "/api/Inventory/QRX/Get/Block/NextLevel", {{"itemId", "41"}, {"userId", "77"}}},
        {"Blocks::Buy::CarBlockSlot", [] { return Track(BA::Buy::CarBlockSlot()); }, "/api/Inventory/QRX/Buy/CarBlockSlot",
         {{"token", "tok-1"}}},
        {"Blocks::Buy::Block", [] { return Track(BA::Buy::Block(42)); }, "/api/Inventory/QRX/Buy/Block",
         {{"itemId", "42"}, {"token", "tok-1"}}},
        {"Blocks::Buy::Blocks", [] { return Track(BA::Buy::Blocks({{3, 2}, {7, 1}})); }, "/api/Inventory/QRX/Buy/Blocks",
         {{"data", R"({"Value":{"3":2,"7":1}})"}, {"token", "tok-1"}}},
        {"Blocks::Buy::SaleBlock", [] { return Track(BA::Buy::SaleBlock(43)); }, "/api/Inventory/QRX/Sale/Block",
         {{"itemId", "43"}, {"token", "tok-1"}}},
        {"Blocks::Upgrade::BuyUpgradeBlock", [] { return Track(BA::Upgrade::BuyUpgradeBlock(44)); },
         "/api/Inventory/QRX/Buy/Upgrade/Block", {{"itemId", "44"}, {"token", "tok-1"}}},
        {"Blocks::Upgrade::BlockStart", [] { return Track(BA::Upgrade::BlockStart(44)); },
         "/api/Inventory/QRX/Upgrade/Block/Start", {{"itemId", "44"}, {"token", "tok-1"}}},
        {"Blocks::Upgrade::AdvUpgradeBlock", [] { return Track(BA::Upgrade::AdvUpgradeBlock(44)); },
         "/api/Inventory/QRX/Adv/Upgrade/Block", {{"itemId", "44"}, {"token", "tok-1"}}},

        // Cars.
        {"CarApi::Save", [] { return Track(CarApi::Save(CarWithOneBlock(), 1)); }, "/api/Car/Save",
         {{"data", R"({"CarData":[{"Id":11,"BlockId":4,"CarId":900,"X":1,"Y":2,"Z":3,"RX":0,"RY":90,"RZ":0}],"CarId":900,"Slot":2,"BlocksToModify":1,"OffsetX":0,"OffsetY":0,"OffsetZ":0,"Scale":0})"},
          {"token", "tok-1"}}},
        {"CarApi::GetCarList", [] { return Track(CarApi::GetCarList()); }, "/api/Car/List", {{"userId", "77"}}},
        {"CarApi::GetCarAlone", [] { return Track(CarApi::GetCarAlone(5000000000)); }, "/api/Car/Alone",
         {{"itemId", "5000000000"}, {"userId", "77"}}},
        {"CarApi::BuySlot", [] { return Track(CarApi::BuySlot()); }, "/api/Car/Buy/Slot", {{"token", "tok-1"}}},
        {"CarApi::BuySlotFromGem", [] { return Track(CarApi::BuySlotFromGem()); }, "/api/Car/Buy/Slot/Unlock",
         {{"token", "tok-1"}}},
        {"CarApi::AdvSlot", [] { return Track(CarApi::AdvSlot(3)); }, "/api/Car/Adv/Slot",
         {{"itemId", "3"}, {"token", "tok-1"}}},
        {"CarApi::BuyCar", [] { return Track(CarApi::BuyCar(51)); }, "/api/Car/Buy/Car",
         {{"itemId", "51"}, {"token", "tok-1"}}},
        {"CarApi::SaleSlot", [] { return Track(CarApi::SaleSlot(2)); }, "/api/Car/Sale/Slot",
         {{"itemId", "2"}, {"token", "tok-1"}}},

        // Battles.
        {"BattleApi::DoAction", [] { return Track(BattleApi::DoAction(12, 1, {BattleAction(5, 2, 6, 1, 100)})); },
         "/api/Battle/Action",
         {{"data", R"({"RoomId":12,"Team":1,"Actions":[{"ActionId":2,"Value":100,"ContrAgentId":6,"AgentId":5,"Team":1}]})"},
          {"token", "tok-1"}}},
        {"BattleApi::Connect", [] { return Track(BattleApi::Connect(12, 2, 7)); }, "/api/Battle/Connect",
         {{"roomId", "12"}, {"team", "2"}, {"itemId", "7"}, {"token", "tok-1"}}},
        {"BattleApi::SeeAdv", [] { return Track(BattleApi::SeeAdv(12)); }, "/api/Battle/Adv/See",
         {{"itemId", "12"}, {"token", "tok-1"}}},
        {"BattleApi::DoMasterAction", [] { return Track(BattleApi::DoMasterAction(12, {})); }, "/api/Battle/Master/Action",
         {{"data", R"({"RoomId":12,"Actions":[]})"}, {"token", "tok-1"}}},
        {"BattleApi::Start", [] { return Track(BattleApi::Start(1, 4, false)); }, "/api/Battle/Room/Start",
         {{"roomType", "1"}, {"mapId", "4"}, {"isProtected", "False"}, {"token", "tok-1"}}},
        {"BattleApi::Finish", [] { return Track(BattleApi::Finish(12)); }, "/api/Battle/Room/Finish",
         {{"roomId", "12"}, {"token", "tok-1"}}},
        {"BattleApi::PickUpEasterEgg", [] { return Track(BattleApi::PickUpEasterEgg(4, 9)); },
         "/api/Battle/PickUp/EasterEgg", {{"mapId", "4"}, {"eggId", "9"}, {"token", "tok-1"}}},
        {"BattleApi::GetEasterEggs", [] { return Track(BattleApi::GetEasterEggs()); }, "/api/Battle/PickUp/GetEasterEgg",
         {{"userId", "77"}}},
        {"BattleApi::GetStatistic", [] { return Track(BattleApi::GetStatistic(12)); }, "/api/Battle/Statistic",
         {{"roomId", "12"}, {"token", "tok-1"}}},
        {"BattleApi::FinishRace", [] { return Track(BattleApi::FinishRace(12)); }, "/api/Battle/Finish/Race",
         {{"itemId", "12"}, {"token", "tok-1"}}},
        {"BattleApi::GetBonus", [] { return Track(BattleApi::GetBonus(12)); }, "/api/QRX/Battle/Bonus/Get",
         {{"itemId", "12"}, {"token", "tok-1"}}},
        {"BattleChestApi::Open", [] { return Track(BattleChestApi::Open()); }, "/api/BattleChest/Open",
         {{"token", "tok-1"}}},
        {"BattleChestApi::GetAmount", [] { return Track(BattleChestApi::GetAmount()); }, "/api/BattleChest/Amount/Get",
         {{"userId", "77"}}},
        {"BattleChestApi::GetInfo", [] { return Track(BattleChestApi::GetInfo()); }, "/api/BattleChest/Info/Get",
         {{"userId", "77"}}},
        {"BattleChestApi::Acceleration", [] { return Track(BattleChestApi::Acceleration()); },
         "/api/BattleChest/Acceleration", {{"token", "tok-1"}}},
        {"ChestApi::ShowFuturePrize", [] { return Track(ChestApi::ShowFuturePrize(3)); }, "/api/Chest/Get",
         {{"chestId", "3"}, {"userId", "77"}}},
        {"ChestApi::TwistRoulette", [] { return Track(ChestApi::TwistRoulette(3)); }, "/api/Chest/Add",
         {{"chestId", "3"}, {"token", "tok-1"}}},
        {"ChestApi::GetPool", [] { return Track(ChestApi::GetPool(3)); }, "/api/Chest/Pool/Get",
         {{"chestId", "3"}, {"userId", "77"}}},
        {"AchievementApi::GetAchievementsList", [] { return Track(AchievementApi::GetAchievementsList()); },
         "/api/Achievement/Get", {{"userId", "77"}}},

        // Friends and chat.
        {"FriendsApi::ShareConfirm", [] { return Track(FriendsApi::ShareConfirm()); }, "/api/Friend/Share/Confirm", {}},
        {"FriendsApi::GetFriendList", [] { return Track(FriendsApi::GetFriendList()); }, "/api/Friend/List",
         {{"userId", "77"}}},
        {"FriendsApi::GetInviteCount", [] { return Track(FriendsApi::GetInviteCount()); }, "/api/Friend/Invite/Count",
         {{"userId", "77"}}},
        {"FriendsApi::ClearAll", [] { return Track(FriendsApi::ClearAll()); }, "/api/Friend/Clear", {{"token", "tok-1"}}},
        {"FriendsApi::FrendshipAct", [] { return Track(FriendsApi::FrendshipAct(42, FriendshipAct::ToBlackList)); },
         "/api/Friend/Act", {{"act", "4"}, {"friendId", "42"}, {"token", "tok-1"}}},
        {"FriendsApi::GetFriendSpecInfo", [] { return Track(FriendsApi::GetFriendSpecInfo()); }, "/api/Friend/Info/Stats",
         {{"userId", "77"}}},
        {"FriendsApi::FriendSlot", [] { return Track(FriendsApi::FriendSlot()); }, "/api/Inventory/Buy/FriendSlot",
         {{"token", "tok-1"}}},
        {"FriendsApi::GetFriendListExpandedSpec", [] { return Track(FriendsApi::GetFriendListExpandedSpec({4, 8})); },
         "/api/QRX/Friend/List/Ext/Specific", {{"data", R"({"Items":[4,8]})"}, {"userId", "77"}}},
        {"FriendsApi::GetFriendExpanded", [] { return Track(FriendsApi::GetFriendExpanded(42)); },
         "/api/QRX/Friend/Info/Expand", {{"itemId", "42"}, {"userId", "77"}}},
        {"ChatApi::Complaint", [] { return Track(ChatApi::Complaint(13, 2, "   ")); }, "/api/Chat/Complaint",
         {{"data", R"({"Abuser":13,"ComplaintType":2,"Message":""})"}, {"token", "tok-1"}}},
        {"ChatApi::BanStatus", [] { return Track(ChatApi::BanStatus()); }, "/api/Chat/Status/Ban", {{"userId", "77"}}},

        // Catalogs.
        {"CatalogApi::GetDictonaryCatalogs", [] { return Track(CatalogApi::GetDictonaryCatalogs()); },
         "/api/Catalogs/Dictonary", {}},
        {"CatalogApi::GetJsonCatalogs", [] { return Track(CatalogApi::GetJsonCatalogs()); }, "/api/Catalogs/Dictonary", {}},
        {"CatalogApi::GetJsonCatalogsZip", [] { return Track(CatalogApi::GetJsonCatalogsZip()); },
         "/api/Catalogs/Dictonary/Zip", {}},
        {"CatalogApi::GetJsonCatalogsHash", [] { return Track(CatalogApi::GetJsonCatalogsHash()); },
         "/api/Catalogs/Dictonary/Zip/Hash", {}},
        {"CatalogApi::GetAloneCatalog", [] { return Track(CatalogApi::GetAloneCatalog<JsonRow>(Refer::setting)); },
         "/api/manage/catalog/alone", {{"nameCatalog", "setting;"}}},

        // Offers, promo codes, ads, analytics.
        {"OfferApi::AdsWatched", [] { return Track(OfferApi::AdsWatched(6000000000)); }, "/api/Offer/Adv/See/",
         {{"itemId", "6000000000"}, {"token", "tok-1"}}},
        {"OfferApi::GetAdsInfo", [] { return Track(OfferApi::GetAdsInfo(61)); }, "/api/Offer/Adv/Info/Alone/",
         {{"itemId", "61"}}},
        {"OfferApi::GetAlone", [] { return Track(OfferApi::GetAlone(61)); }, "/api/Offer/Info", {{"itemId", "61"}}},
        {"OfferApi::View", [] { return Track(OfferApi::View(61)); }, "/api/Offer/View", {{"itemId", "61"}}},
        {"OfferApi::ViewAll", [] { return Track(OfferApi::ViewAll()); }, "/api/Offer/View/All", {{"userId", "77"}}},
        {"OfferApi::GetAll", [] { return Track(OfferApi::GetAll()); }, "/api/Offer/Info/All", {{"userId", "77"}}},
        {"PromoApi::GetPromo", [] { return Track(PromoApi::GetPromo("SPRING")); }, "/api/Promo/Get",
         {{"data", R"({"PromoCode":"SPRING"})"}, {"token", "tok-1"}}},
        {"AdsApi::AdsAdd", [] { return Track(AdsApi::AdsAdd()); }, "/api/Adv/Add", {{"token", "tok-1"}}},
        {"AdsApi::AdsState", [] { return Track(AdsApi::AdsState()); }, "/api/Adv/State", {{"userId", "77"}}},
        {"AdsApi::AdsStart", [] { return Track(AdsApi::AdsStart()); }, "/api/Adv/Start", {{"token", "tok-1"}}},
        {"AdsApi::AdsFinish", [] { return Track(AdsApi::AdsFinish()); }, "/api/Adv/Finish", {{"token", "tok-1"}}},
        {"AdsApi::AdsGet", [] { return Track(AdsApi::AdsGet()); }, "/api/Adv/Get", {{"userId", "77"}}},
        {"AdsApi::AdsView", [] { return Track(AdsApi::AdsView(14)); }, "/api/Adv/View",
         {{"adsId", "14"}, {"token", "tok-1"}}},
        {"AnalyticsApi::SendVoidEvent", [] { return Track(AnalyticsApi::SendVoidEvent(AdsEventType::AdsInBattle)); },
         "/api/Migartion/Analytics/Void", {{"eventId", "200"}, {"userId", "77"}, {"storeId", "2"}}},

        // Soft tasks and marathon.
        {"SoftTaskApi::GetTaskAll", [] { return Track(SoftTaskApi::GetTaskAll()); }, "/api/SoftTask/Daily",
         {{"userId", "77"}}},
        {"SoftTaskApi::ApplyTaskPrize", [] { return Track(SoftTaskApi::ApplyTaskPrize(7000000000)); },
         "/api/SoftTask/Daily/Apply", {{"itemId", "7000000000"}, {"token", "tok-1"}}},
        {"SoftTaskApi::Act", [] { return Track(SoftTaskApi::Act(-3)); }, "/api/SoftTask/Act",
         {{"itemId", "-3"}, {"token", "tok-1"}}},
        {"SoftTaskApi::ApplyBlockPrize", [] { return Track(SoftTaskApi::ApplyBlockPrize()); },
         "/api/SoftTask/Daily/Block/Apply", {{"token", "tok-1"}}},
        {"SoftTaskApi::GetDailyBonusAdv", [] { return Track(SoftTaskApi::GetDailyBonusAdv(7000000001)); },
         "/api/SoftTask/Daily/Bonus/Adv", {{"dailyId", "7000000001"}, {"token", "tok-1"}}},
        {"SoftTaskApi::ReplaceDailyForAdv", [] { return Track(SoftTaskApi::ReplaceDailyForAdv(7000000002)); },
         "/api/SoftTask/ReplaceDailyForAdv", {{"dailyId", "7000000002"}, {"token", "tok-1"}}},
        {"SoftTaskApi::GetDailyBlockInfo", [] { return Track(SoftTaskApi::GetDailyBlockInfo()); },
         "/api/SoftTask/DailyBlockInfo", {{"userId", "77"}}},
        {"SoftTaskApi::CreatedFeedback", [] { return Track(SoftTaskApi::CreatedFeedback()); },
         "/api/SoftTask/CreatedFeedback", {{"token", "tok-1"}}},
        {"SoftTaskApi::JoinToSocialNetwork", [] { return Track(SoftTaskApi::JoinToSocialNetwork()); },
         "/api/SoftTask/JoinToSocialNetwork", {{"token", "tok-1"}}},
        {"MarathonApi::GetGift", [] { return Track(MarathonApi::GetGift()); }, "/api/SoftTask/Marathon/Gift",
         {{"token", "tok-1"}}},
        {"MarathonApi::GetState", [] { return Track(MarathonApi::GetState()); }, "/api/SoftTask/Marathon/State",
         {{"token", "tok-1"}}},

        // User data, VIP, session, test tools.
        {"UserDataApi::GetUltimateInfo", [] { return Track(UserDataApi::GetUltimateInfo()); }, "/api/QRX/User/Ultimate",
         {{"userId", "77"}}},
        {"UserDataApi::GetMain", [] { return Track(UserDataApi::GetMain()); }, "/api/User/Main", {{"userId", "77"}}},
        {"UserDataApi::GetRiches", [] { return Track(UserDataApi::GetRiches()); }, "/api/User/Riches", {{"userId", "77"}}},
        {"UserDataApi::SetName", [] { return Track(UserDataApi::SetName("Ana")); }, "/api/User/Set/Name",
         {{"data", R"({"Name":"Ana"})"}, {"token", "tok-1"}}},
        {"UserDataApi::GetLevel", [] { return Track(UserDataApi::GetLevel()); }, "/api/User/Level", {{"userId", "77"}}},
        {"UserDataApi::GetInfo", [] { return Track(UserDataApi::GetInfo()); }, "/api/User/Info", {{"userId", "77"}}},
        {"UserDataApi::GetScore", [] { return Track(UserDataApi::GetScore()); }, "/api/User/Score", {{"userId", "77"}}},
        {"UserDataApi::GetTime", [] { return Track(UserDataApi::GetTime()); }, "/api/Time/Alt", {}},
        {"UserDataApi::GetOutcomes", [] { return Track(UserDataApi::GetOutcomes()); }, "/api/User/Outcomes",
         {{"token", "tok-1"}}},
        {"UserDataApi::GetPrizesInfo", [] { return Track(UserDataApi::GetPrizesInfo()); }, "/api/User/Prizes",
         {{"userId", "77"}}},
        {"UserDataApi::GetPrize", [] { return Track(UserDataApi::GetPrize(8000000000)); }, "/api/User/Prizes/Alone",
         {{"itemId", "8000000000"}, {"token", "tok-1"}}},
        {"UserDataApi::GetTrainigState", [] { return Track(UserDataApi::GetTrainigState()); }, "/api/User/Training/Get",
         {{"userId", "77"}}},
        {"UserDataApi::SetTrainigState", [] { return Track(UserDataApi::SetTrainigState(TrainingState::CarTrainingEnd)); },
         "/api/User/Training/Set", {{"itemId", "2"}, {"token", "tok-1"}}},
        {"VipApi::Get", [] { return Track(VipApi::Get()); }, "/api/Vip/Get", {{"userId", "77"}}},
        {"VipApi::BuyForPoints", [] { return Track(VipApi::BuyForPoints(2, 9000000000)); }, "/api/Vip/Buy",
         {{"vipId", "2"}, {"roomId", "9000000000"}, {"token", "tok-1"}}},
        {"VipApi::BuyForRes", [] { return Track(VipApi::BuyForRes(15)); }, "/api/Vip/Buy/ForRes",
         {{"itemId", "15"}, {"token", "tok-1"}}},
        {"SessionApi::Report", [] { return Track(SessionApi::Report(kSession)); }, "/api/Session/Report",
         {{"data", R"({"SessionId":"0123abcd-4567-89ef-0123-456789abcdef"})"}, {"token", "tok-1"}}},
        {"UserDataToolsApi::TestAction", [] { return Track(UserDataToolsApi::TestAction(3, 10000000000, -8)); },
         "/api/test/action", {{"actionId", "3"}, {"itemId", "10000000000"}, {"value", "-8"}}},
    };
}
// clang-format on

using OperationsTest = BackendTest;

// Takes each row through the same steps: clear the record, call, wait, then compare path, form and
// encoding. A wrong path or form is reported and the loop goes on to the next row, while a wrong
// number of requests ends the test. The size of the table is checked last, so a row that is lost,
// or added without updating the count, fails the test too.
TEST_F(OperationsTest, EveryOperationPostsItsPathAndFormOnTheWire) {
    // Kept in a variable because the count after the loop needs it as well. BuyInstantUpgrade is
    // one of the 151 operations but has three rows, for UserWeapon, UserArmor and UserBlock, which
    // gives 151 - 1 + 3 = 153. A new operation needs both a row and a new number.
    std::vector<Operation> operations = AllOperations();
    // The rows run one at a time. With two requests open, the list of received requests would not
    // say which row each came from, and the path would not settle it either: GetDictonaryCatalogs
    // and GetJsonCatalogs share one.
    for (const Operation& op : operations) {
        // Adds the row's name to failures in this pass of the loop; without it they would all
        // point at the same few lines. The trace ends with the pass, so it does not carry over to
        // the next row.
        SCOPED_TRACE(op.name);
        // Forgets the requests of earlier rows. Without this the second row would find two
        // requests and stop at the size check, and requests[0] would still belong to the first
        // row.
        server.Clear();
        // The request starts here, after the clearing, so it cannot be wiped along with the old
        // ones. The predicate holds its own copy of the handle, so no other has to be kept.
        Done done = op.call();
        // The call may return before the exchange is over, and the server may not have seen
        // anything yet. Waiting for completion makes sure that the request is there to be
        // inspected, and that it does not arrive late and get counted for the next row.
        Settle(done);
        // Held in a local vector, so the checks below all look at the same list.
        std::vector<Received> requests = server.Requests();
        // Exactly one: zero means the operation sent nothing, and two mean that it was repeated or
        // brought another call along. The check is fatal because the lines below read requests[0],
        // which does not exist in an empty vector. It ends the whole test, so the later rows and
        // the count are not checked in that run.
        ASSERT_EQ(requests.size(), 1u);
        // The received path starts with a slash, unlike the paths other tests hand to
        // server.Answer, such as api/User/Main. Copying a path from one of those tables into this
        // one means adding it.
        EXPECT_EQ(requests[0].path, op.path);
        // The body is split and unescaped first, so a row states values and not their encoding. In
        // the SetSysInfo row Pixel 7&token=evil has to come back whole as devModel; sent
        // unescaped, the & would end the value at Pixel 7 and start another token field. The same
        // row covers =, %, + and a letter outside ASCII. An extra field fails the comparison just
        // as a missing one does.
        EXPECT_EQ(ParseForm(requests[0].body), op.form);
        // The same value that the blocking GET sends. The blocking form POST asks for no
        // compression, so this check also shows that an operation does not go through that helper.
        EXPECT_EQ(requests[0].acceptEncoding, "gzip, deflate");
    }
    // The 151 operations that send, with the instant upgrade once per item
    // kind; the two test tools that refuse to send are below.
    EXPECT_EQ(operations.size(), 153u);
}

// Exec and Select refuse in the call itself: they throw a ClientError and do not return a handle
// that fails later, which is why they have no row in the table. Each check has two layers, an
// inner catch for the text and EXPECT_THROW for the type, since EXPECT_THROW alone does not look
// at the message.
TEST_F(OperationsTest, TestToolsThatOnlyADebugServerRunsSendNothing) {
    // Passes when the block lets a ClientError out. The block is a macro argument, and braces do
    // not protect commas there, so each comma in it has to stand inside parentheses, as the one in
    // EXPECT_STREQ does.
    EXPECT_THROW(
        {
            try {
                // If this returned normally, the catch would be skipped, the block would end
                // without an exception and EXPECT_THROW would fail. An exception of an unrelated
                // type passes by the catch as well and is reported as the wrong type.
                UserDataToolsApi::Exec("select 1");
            } catch (const ClientError& e) {
                // Compares the characters; comparing the two pointers would say nothing about the
                // text. It has to stay non-fatal: an ASSERT would return from the test on a
                // mismatch, before the rethrow and the checks that follow.
                EXPECT_STREQ(e.what(), "For debug version");
                // Hands the same exception on to EXPECT_THROW. Without it the catch would swallow
                // the exception, and the outer check would fail although the operation had refused
                // as expected.
                throw;
            }
        },
        ClientError);
    // Select gets a block of its own because an exception leaves its block at once: with both
    // calls in one block, the second would not run.
    EXPECT_THROW(
        {
            try {
                // The argument is the same text that Exec gets, so a different message comes from
                // the operation and not from its input.
                UserDataToolsApi::Select("select 1");
            } catch (const ClientError& e) {
                // Each tool has its own wording, and swapping the two texts would fail both
                // message checks.
                EXPECT_STREQ(e.what(), "Not correct");
                // Needed as above: the type check sees what leaves the block, and an exception
                // that was caught and kept does not.
                throw;
            }
        },
        ClientError);
    // The refusal has to come before anything is sent. The list covers both calls, as it is not
    // cleared between them, and the check relies on the test starting with no recorded requests.
    // There is nothing to wait for first, since neither call gave back a handle.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace backend::testing
