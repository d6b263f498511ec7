#include "backend/api/blocks/BlocksApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

using G = BlocksApi::Get;
using B = BlocksApi::Buy;
using U = BlocksApi::Upgrade;

Handle<UserBlockStatsResponse> G::BlockSpecInfo() {
    return CallServer<UserBlockStatsResponse>("api/Inventory/QRX/Block/State", Param::UserId);
}
Handle<ListItemResponse<UserBlock>> G::BlockList() {
    return CallServer<ListItemResponse<UserBlock>>("api/Inventory/QRX/Get/Block/List",
                                                   Param::UserId);
}
Handle<ListItemResponse<UserBlockUnique>> G::BlockUniqueList() {
    return CallServer<ListItemResponse<UserBlockUnique>>("api/Inventory/QRX/Get/Block/Unique/List",
                                                         Param::UserId);
}
Handle<ListItemResponse<UserBlockUnique>> G::BlockUniqueListAlone(std::int32_t blockId) {
    return ItemOperation<std::int32_t, ListItemResponse<UserBlockUnique>>(
        blockId, "api/Inventory/QRX/Get/Block/Unique/List/Alone", Param::UserId);
}
Handle<AloneValueResponse<UserBlock>> G::BlockAlone(std::int32_t blockId) {
    return ItemOperation<std::int32_t, AloneValueResponse<UserBlock>>(
        blockId, "api/Inventory/QRX/Get/Block/Alone", Param::UserId);
}
Handle<AloneValueResponse<UserBlock>> G::BlockNextLevel(std::int32_t blockId) {
    return ItemOperation<std::int32_t, AloneValueResponse<UserBlock>>(
        blockId, "api/Inventory/QRX/Get/Block/NextLevel", Param::UserId);
}

Handle<BuyItemResponse<UserBlockStatsResponse>> B::CarBlockSlot() {
    return CallServer<BuyItemResponse<UserBlockStatsResponse>>("api/Inventory/QRX/Buy/CarBlockSlot",
                                                               Param::Token);
}
Handle<BuyItemResponse<UserBlock>> B::Block(std::int32_t itemId) {
    return BuyItemOperation<UserBlock>(itemId, "api/Inventory/QRX/Buy/Block");
}
Handle<BuyItemResponse<std::vector<UserBlock>>> B::Blocks(
    const std::map<std::int16_t, std::int16_t>& blocksAmount) {
    return CallServerWithData<BuyItemResponse<std::vector<UserBlock>>>(
        "api/Inventory/QRX/Buy/Blocks", Param::Data | Param::Token,
        AloneValueRequest<std::map<std::int16_t, std::int16_t>>{blocksAmount});
}
Handle<BuyItemResponse<UserBlock>> B::SaleBlock(std::int32_t itemId) {
    return BuyItemOperation<UserBlock>(itemId, "api/Inventory/QRX/Sale/Block");
}

Handle<BuyItemResponse<UserBlock>> U::BuyUpgradeBlock(std::int32_t itemId) {
    return BuyItemOperation<UserBlock>(itemId, "api/Inventory/QRX/Buy/Upgrade/Block");
}
Handle<BuyItemResponse<UserBlock>> U::BlockStart(std::int32_t itemId) {
    return BuyItemOperation<UserBlock>(itemId, "api/Inventory/QRX/Upgrade/Block/Start");
}
Handle<BuyItemResponse<UserBlock>> U::AdvUpgradeBlock(std::int32_t itemId) {
    return BuyItemOperation<UserBlock>(itemId, "api/Inventory/QRX/Adv/Upgrade/Block");
}

}  // namespace backend
