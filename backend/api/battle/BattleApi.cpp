#include "backend/api/battle/BattleApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<Response> BattleApi::DoAction(std::int64_t roomId, std::uint8_t team,
                                     const std::vector<BattleAction>& actions) {
    return CallServerWithData<Response>("api/Battle/Action", Param::Data | Param::Token,
                                        BattleActionRequest{roomId, team, actions});
}
Handle<Response> BattleApi::Connect(std::int64_t roomId, std::uint8_t team, std::int16_t itemId) {
    return CallServer<Response>(
        "api/Battle/Connect", Param::Token,
        {Field("roomId", roomId), Field("team", team), Field("itemId", itemId)});
}
Handle<Response> BattleApi::SeeAdv(std::int64_t roomId) {
    return ItemOperation<std::int64_t, Response>(roomId, "api/Battle/Adv/See", Param::Token);
}
Handle<Response> BattleApi::DoMasterAction(std::int64_t roomId,
                                           const std::vector<BattleAction>& actions) {
    return CallServerWithData<Response>("api/Battle/Master/Action", Param::Data | Param::Token,
                                        BattleMasterActionRequest{roomId, actions});
}
Handle<AloneValueResponse<std::int64_t>> BattleApi::Start(std::int32_t roomType, std::int32_t mapId,
                                                          bool isProtected) {
    return CallServer<AloneValueResponse<std::int64_t>>(
        "api/Battle/Room/Start", Param::Token,
        {Field("roomType", roomType), Field("mapId", mapId), Field("isProtected", isProtected)});
}
Handle<Response> BattleApi::Finish(std::int64_t roomId) {
    return CallServer<Response>("api/Battle/Room/Finish", Param::Token, {Field("roomId", roomId)});
}
Handle<BaseOutcomeResponse> BattleApi::PickUpEasterEgg(std::int16_t mapId, std::int16_t eggId) {
    return CallServer<BaseOutcomeResponse>("api/Battle/PickUp/EasterEgg", Param::Token,
                                           {Field("mapId", mapId), Field("eggId", eggId)});
}
Handle<ListItemResponse<PickedEasterEgg>> BattleApi::GetEasterEggs() {
    return CallServer<ListItemResponse<PickedEasterEgg>>("api/Battle/PickUp/GetEasterEgg",
                                                         Param::UserId);
}
Handle<BattleStatisticResponse> BattleApi::GetStatistic(std::int64_t roomId) {
    return CallServer<BattleStatisticResponse>("api/Battle/Statistic", Param::Token,
                                               {Field("roomId", roomId)});
}
Handle<Response> BattleApi::FinishRace(std::int64_t roomId) {
    return ItemOperation<std::int64_t, Response>(roomId, "api/Battle/Finish/Race", Param::Token);
}
Handle<BattleBonusResponse> BattleApi::GetBonus(std::int64_t roomId) {
    return ItemOperation<std::int64_t, BattleBonusResponse>(roomId, "api/QRX/Battle/Bonus/Get",
                                                            Param::Token);
}

}  // namespace backend
