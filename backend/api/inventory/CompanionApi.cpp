/*
 * Maps companion operations to backend paths. Purchases and upgrades share BuyItemOperation and
 * answer with a BuyItemResponse around the companion, while GetCompanion and SetCurrent pass one
 * number through ItemOperation, whose first template argument sets its width.
 */
#include "backend/api/inventory/CompanionApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<AloneValueResponse<UserCompanion>> CompanionApi::GetCompanion(std::int32_t itemId) {
    // The 32-bit id goes out as 16 bits, so of the positive ids only those up to 32767 arrive
    // unchanged.
    return ItemOperation<std::int16_t, AloneValueResponse<UserCompanion>>(
        itemId, "api/Companions/Alone", Param::Token);
}
Handle<ListItemResponse<UserCompanion>> CompanionApi::GetCompanions() {
    return CallServer<ListItemResponse<UserCompanion>>("api/Companions/List", Param::UserId);
}
Handle<BuyItemResponse<UserCompanion>> CompanionApi::Buy(std::uint8_t companionId) {
    return BuyItemOperation<UserCompanion>(companionId, "api/Companions/Buy");
}
Handle<Response> CompanionApi::SetCurrent(std::uint8_t companionId) {
    // One byte suffices, as the parameter is no wider.
    return ItemOperation<std::uint8_t, Response>(companionId, "api/Companions/Current",
                                                 Param::Token);
}
Handle<BuyItemResponse<UserCompanion>> CompanionApi::UpgradeStart(std::int32_t itemId) {
    return BuyItemOperation<UserCompanion>(itemId, "api/Companions/Upgrade/Start");
}
Handle<BuyItemResponse<UserCompanion>> CompanionApi::BuyUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserCompanion>(itemId, "api/Companions/Upgrade/buy");
}
Handle<BuyItemResponse<UserCompanion>> CompanionApi::AdvUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserCompanion>(itemId, "api/Companions/Upgrade/buy/Adv");
}

}  // namespace backend
