#include "backend/api/battle/ChestApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<BattleChestOpenResponse> BattleChestApi::Open() {
    return CallServer<BattleChestOpenResponse>("api/BattleChest/Open", Param::Token);
}
Handle<BattleChestAmountResponse> BattleChestApi::GetAmount() {
    return CallServer<BattleChestAmountResponse>("api/BattleChest/Amount/Get", Param::UserId);
}
Handle<BattleChestInfoResponse> BattleChestApi::GetInfo() {
    return CallServer<BattleChestInfoResponse>("api/BattleChest/Info/Get", Param::UserId);
}
Handle<BattleChestInfoResponse> BattleChestApi::Acceleration() {
    return CallServer<BattleChestInfoResponse>("api/BattleChest/Acceleration", Param::Token);
}

Handle<AloneValueResponse<std::int16_t>> ChestApi::ShowFuturePrize(std::uint8_t chestId) {
    return CallServer<AloneValueResponse<std::int16_t>>("api/Chest/Get", Param::UserId,
                                                        {Field("chestId", chestId)});
}
Handle<BaseOutcomeResponse> ChestApi::TwistRoulette(std::uint8_t chestId) {
    return CallServer<BaseOutcomeResponse>("api/Chest/Add", Param::Token,
                                           {Field("chestId", chestId)});
}
Handle<ListItemResponse<std::int16_t>> ChestApi::GetPool(std::uint8_t chestId) {
    return CallServer<ListItemResponse<std::int16_t>>("api/Chest/Pool/Get", Param::UserId,
                                                      {Field("chestId", chestId)});
}

Handle<ListItemResponse<Achive>> AchievementApi::GetAchievementsList() {
    return CallServer<ListItemResponse<Achive>>("api/Achievement/Get", Param::UserId);
}

}  // namespace backend
