#pragma once
// The battle chest won by a series of victories, the roulette chests, keys
// and achievements.

#include "backend/wire/DateTime.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <vector>

namespace backend {

struct BattleChestAmountResponse : Response {
    std::uint8_t Amount = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Amount", Amount);
    }
};

struct BattleChestInfoResponse : BattleChestAmountResponse {
    DateTime NextOpen;
    std::int32_t NextOpenTimeout = 0;
    std::uint8_t WinSeries = 0;
    std::uint8_t AccelerationAmount = 0;

    template <class V>
    void Fields(V& field) {
        BattleChestAmountResponse::Fields(field);
        field("NextOpen", NextOpen);
        field("NextOpenTimeout", NextOpenTimeout);
        field("WinSeries", WinSeries);
        field("AccelerationAmount", AccelerationAmount);
    }
};

struct BattleChestAccelerationResponse : BattleChestInfoResponse {
    std::vector<Outcome> Outcomes;

    template <class V>
    void Fields(V& field) {
        BattleChestInfoResponse::Fields(field);
        field("Outcomes", Outcomes);
    }
};

struct BattleChestOpenResponse : ListItemResponse<Prize> {
    std::vector<Outcome> Outcomes;
    BattleChestInfoResponse BattleChestInfo;

    template <class V>
    void Fields(V& field) {
        ListItemResponse::Fields(field);
        field("Outcomes", Outcomes);
        field("BattleChestInfo", BattleChestInfo);
    }
};

struct ChestReward {
    std::int16_t Spin = 0, ItemTypeId = 0, ItemId = 0;
    std::int32_t Value = 0;

    template <class V>
    void Fields(V& field) {
        field("Spin", Spin);
        field("ItemTypeId", ItemTypeId);
        field("ItemId", ItemId);
        field("Value", Value);
    }
};

struct GetKeyResponse : BaseOutcomeResponse {
    std::int32_t TimeOut = 0;
    std::int32_t Keys = 0;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("TimeOut", TimeOut);
        field("Keys", Keys);
    }
};

struct KeysResponse : BaseOutcomeResponse {
    std::int32_t Keys = 0;
    std::int64_t TimeOut = 0;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Keys", Keys);
        field("TimeOut", TimeOut);
    }
};

struct Achive : Item {
    std::int32_t ActionId = 0;
    std::int32_t Value = 0;
    bool Owned = false;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("ActionId", ActionId);
        field("Value", Value);
        field("Owned", Owned);
    }
};

}  // namespace backend
