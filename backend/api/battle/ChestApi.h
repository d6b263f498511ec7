#pragma once
// The battle chest, the roulette chests and the achievement list.

#include "backend/api/battle/ChestRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>

namespace backend {

struct BattleChestApi {
    static Handle<BattleChestOpenResponse> Open();
    static Handle<BattleChestAmountResponse> GetAmount();
    static Handle<BattleChestInfoResponse> GetInfo();
    static Handle<BattleChestInfoResponse> Acceleration();
};

struct ChestApi {
    static Handle<AloneValueResponse<std::int16_t>> ShowFuturePrize(std::uint8_t chestId);
    static Handle<BaseOutcomeResponse> TwistRoulette(std::uint8_t chestId);
    static Handle<ListItemResponse<std::int16_t>> GetPool(std::uint8_t chestId);
};

struct AchievementApi {
    static Handle<ListItemResponse<Achive>> GetAchievementsList();
};

}  // namespace backend
