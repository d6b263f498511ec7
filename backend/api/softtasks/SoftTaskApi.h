#pragma once
// Daily tasks on the server: the list, progress, prizes, replacement and
// bonus for an advertising view, feedback and social tasks; and the login
// marathon.

#include "backend/api/softtasks/SoftTaskRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>

namespace backend {

struct SoftTaskApi {
    static Handle<ListItemResponse<DailyItem>> GetTaskAll();
    static Handle<PrizeResponse> ApplyTaskPrize(std::int64_t taskId);
    static Handle<BaseOutcomeResponse> Act(std::int16_t taskActionId);
    static Handle<PrizeResponse> ApplyBlockPrize();
    static Handle<BaseOutcomeResponse> GetDailyBonusAdv(std::int64_t dailyId);
    static Handle<DailyReplaceResponse> ReplaceDailyForAdv(std::int64_t dailyId);
    static Handle<AloneValueResponse<std::int32_t>> GetDailyBlockInfo();
    static Handle<BaseOutcomeResponse> CreatedFeedback();
    static Handle<BaseOutcomeResponse> JoinToSocialNetwork();
};

struct MarathonApi {
    static Handle<MarathonGiftResponse> GetGift();
    static Handle<MarathonStateResponse> GetState();
};

}  // namespace backend
