/*
 * Defines the profile answers and the small requests that go with them, passing their fields to a
 * visitor by name. Answers derived from Response visit its fields first; the request records and
 * UserVip have no base. UltimateResponse gathers records from several other families, and parts
 * such as its offer list are responses themselves, so they carry their own Response fields inside
 * the outer answer.
 */
#pragma once
// The player's profile: the combined snapshot, main values, level, name,
// training state, VIP status and the session report.

#include "backend/api/battle/BattleRecords.h"
#include "backend/api/battle/ChestRecords.h"
#include "backend/api/blocks/BlockRecords.h"
#include "backend/api/friends/FriendRecords.h"
#include "backend/api/inventory/InventoryRecords.h"
#include "backend/api/offers/OfferRecords.h"
#include "backend/wire/DateTime.h"
#include "backend/wire/Guid.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// SetTrainigState sends these numbers and TrainingStateResponse holds them, so they must stay
// fixed. Unknown is 0, which is what State{} gives before anything is read.
enum class TrainingState : std::uint8_t { Unknown = 0, SetName = 1, CarTrainingEnd = 2 };

// A direct member of UltimateResponse, but wrapped in AloneValueResponse by VipApi::Get and in
// BuyItemResponse by the two purchases.
struct UserVip {
    std::int32_t Points = 0;
    std::int32_t TimeOut = 0;
    std::uint8_t Level = 0;
    DateTime End;

    template <class V>
    void Fields(V& field) {
        field("Points", Points);
        field("TimeOut", TimeOut);
        field("Level", Level);
        field("End", End);
    }
};

/// Everything about the player in one answer. Its offers are not paired with
/// their prizes: that happens for a top-level offer list only.
struct UltimateResponse : Response {
    RowResponse Info;
    ListItemResponse<UserArmor> ArmorList;
    ListItemResponse<UserWeapon> WeaponList;
    ListItemResponse<Item> ArmorInSlot;
    ListItemResponse<UserSkin> SkinList;
    ListItemResponse<UserEmotion> EmotionList;
    ListItemResponse<UserSkinCustom> SkinCustList;
    UserWeaponLastResponse WeaponInSlot;
    SkinActiveGetResponse SkinActive;
    // The type is qualified because the member takes the same name: inside the class, plain
    // UserVip means the member from here on. The same goes for TrainingState and
    // BattleChestInfoResponse below.
    backend::UserVip UserVip;
    // Its Prizes stay one flat list here; to find the prizes of one offer, compare UserOfferId
    // over that list.
    OfferListResponse Offers;
    // Wraps the bare enum, and is a different type from the TrainingStateResponse that
    // GetTrainigState returns.
    AloneValueResponse<backend::TrainingState> TrainingState;
    UserFriendStatResponse FriendSpecInfo;
    ListItemResponse<Achive> Achives;
    backend::BattleChestInfoResponse BattleChestInfoResponse;
    ListItemResponse<UserBlock> BlockList;
    ListItemResponse<UserBlockUnique> BlockUniqueList;
    // A map from a 64-bit key to a car, where its neighbours are lists.
    MapResponse<std::int64_t, UserCar> CarList;
    UserBlockStatsResponse BlockStateInfo;
    std::vector<PickedEasterEgg> PickedEasterEggs;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        // A new member needs a line in this function as well, or the visitor never sees it.
        field("Info", Info);
        field("ArmorList", ArmorList);
        field("WeaponList", WeaponList);
        field("ArmorInSlot", ArmorInSlot);
        field("SkinList", SkinList);
        field("EmotionList", EmotionList);
        field("SkinCustList", SkinCustList);
        field("WeaponInSlot", WeaponInSlot);
        field("SkinActive", SkinActive);
        field("UserVip", UserVip);
        field("Offers", Offers);
        field("TrainingState", TrainingState);
        field("FriendSpecInfo", FriendSpecInfo);
        field("Achives", Achives);
        field("BattleChestInfoResponse", BattleChestInfoResponse);
        field("BlockList", BlockList);
        field("BlockUniqueList", BlockUniqueList);
        field("CarList", CarList);
        field("BlockStateInfo", BlockStateInfo);
        field("PickedEasterEggs", PickedEasterEggs);
    }
};

struct UserDataMainResponse : Response {
    std::uint8_t Level = 0;
    std::int32_t Score = 0, Gems = 0, Coins = 0, Keys = 0, VipPoints = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Level", Level);
        field("Score", Score);
        field("Gems", Gems);
        field("Coins", Coins);
        field("Keys", Keys);
        field("VipPoints", VipPoints);
    }
};

// Shares Level and Score with UserDataMainResponse and adds ScoreNext. The two are separate
// answers, so values fetched at different times may differ.
struct UserDataLevelResponse : Response {
    std::uint8_t Level = 0;
    std::int32_t Score = 0;
    std::int32_t ScoreNext = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Level", Level);
        field("Score", Score);
        field("ScoreNext", ScoreNext);
    }
};

struct UserDataSetNameRequest {
    std::string Name;

    template <class V>
    void Fields(V& field) {
        field("Name", Name);
    }
};

struct TrainingStateResponse : Response {
    TrainingState State{};

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("State", State);
    }
};

struct SessionReportRequest {
    // Filled from the argument of SessionApi::Report; a Guid, not text, is handed to the visitor.
    Guid SessionId;

    template <class V>
    void Fields(V& field) {
        field("SessionId", SessionId);
    }
};

/// The test tools' raw query; it has no path, and no operation sends it.
struct ToolsQueryRequest {
    // Spelled in lower case, unlike the fields of the other records here, and so is the name given
    // to the visitor.
    std::string data;

    template <class V>
    void Fields(V& field) {
        field("data", data);
    }
};

}  // namespace backend
