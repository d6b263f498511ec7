#pragma once
// Battle rooms: start, connect, actions, finish, statistics, bonus and eggs.

#include "backend/api/battle/BattleRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <vector>

namespace backend {

struct BattleApi {
    static Handle<Response> DoAction(std::int64_t roomId, std::uint8_t team,
                                     const std::vector<BattleAction>& actions);
    static Handle<Response> Connect(std::int64_t roomId, std::uint8_t team, std::int16_t itemId);
    static Handle<Response> SeeAdv(std::int64_t roomId);
    static Handle<Response> DoMasterAction(std::int64_t roomId,
                                           const std::vector<BattleAction>& actions);
    /// Gives the new room's id.
    static Handle<AloneValueResponse<std::int64_t>> Start(std::int32_t roomType, std::int32_t mapId,
                                                          bool isProtected);
    static Handle<Response> Finish(std::int64_t roomId);
    static Handle<BaseOutcomeResponse> PickUpEasterEgg(std::int16_t mapId, std::int16_t eggId);
    static Handle<ListItemResponse<PickedEasterEgg>> GetEasterEggs();
    static Handle<BattleStatisticResponse> GetStatistic(std::int64_t roomId);
    static Handle<Response> FinishRace(std::int64_t roomId);
    static Handle<BattleBonusResponse> GetBonus(std::int64_t roomId);
};

}  // namespace backend
