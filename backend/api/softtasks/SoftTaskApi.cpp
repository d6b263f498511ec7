/*
 * Maps daily task and marathon operations to server paths and typed answers. GetTaskAll and
 * GetDailyBlockInfo pass Param::UserId; the other operations, MarathonApi::GetState included, pass
 * Param::Token. An id goes out either as a bare value through ItemOperation or as a named field
 * through CallServer, so a change to one call should keep the form its path uses.
 */
#include "backend/api/softtasks/SoftTaskApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<ListItemResponse<DailyItem>> SoftTaskApi::GetTaskAll() {
    return CallServer<ListItemResponse<DailyItem>>("api/SoftTask/Daily", Param::UserId);
}
Handle<PrizeResponse> SoftTaskApi::ApplyTaskPrize(std::int64_t taskId) {
    // The id type is spelled out as the first template argument: 64-bit for a task here, 16-bit
    // for an action in Act.
    return ItemOperation<std::int64_t, PrizeResponse>(taskId, "api/SoftTask/Daily/Apply",
                                                      Param::Token);
}
Handle<BaseOutcomeResponse> SoftTaskApi::Act(std::int16_t taskActionId) {
    return ItemOperation<std::int16_t, BaseOutcomeResponse>(taskActionId, "api/SoftTask/Act",
                                                            Param::Token);
}
Handle<PrizeResponse> SoftTaskApi::ApplyBlockPrize() {
    // No id is passed, unlike in ApplyTaskPrize, which names one task.
    return CallServer<PrizeResponse>("api/SoftTask/Daily/Block/Apply", Param::Token);
}
Handle<BaseOutcomeResponse> SoftTaskApi::GetDailyBonusAdv(std::int64_t dailyId) {
    // The string is the name the id is sent under, so it must stay even if the parameter is
    // renamed.
    return CallServer<BaseOutcomeResponse>("api/SoftTask/Daily/Bonus/Adv", Param::Token,
                                           {Field("dailyId", dailyId)});
}
Handle<DailyReplaceResponse> SoftTaskApi::ReplaceDailyForAdv(std::int64_t dailyId) {
    return CallServer<DailyReplaceResponse>("api/SoftTask/ReplaceDailyForAdv", Param::Token,
                                            {Field("dailyId", dailyId)});
}
Handle<AloneValueResponse<std::int32_t>> SoftTaskApi::GetDailyBlockInfo() {
    return CallServer<AloneValueResponse<std::int32_t>>("api/SoftTask/DailyBlockInfo",
                                                        Param::UserId);
}
Handle<BaseOutcomeResponse> SoftTaskApi::CreatedFeedback() {
    return CallServer<BaseOutcomeResponse>("api/SoftTask/CreatedFeedback", Param::Token);
}
Handle<BaseOutcomeResponse> SoftTaskApi::JoinToSocialNetwork() {
    return CallServer<BaseOutcomeResponse>("api/SoftTask/JoinToSocialNetwork", Param::Token);
}

Handle<MarathonGiftResponse> MarathonApi::GetGift() {
    // The answer also holds a MarathonStateResponse, so the caller has a state at hand without
    // calling GetState.
    return CallServer<MarathonGiftResponse>("api/SoftTask/Marathon/Gift", Param::Token);
}
Handle<MarathonStateResponse> MarathonApi::GetState() {
    return CallServer<MarathonStateResponse>("api/SoftTask/Marathon/State", Param::Token);
}

}  // namespace backend
