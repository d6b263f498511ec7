#pragma once
// The player's building blocks: listing, buying, selling and upgrading.

#include "backend/api/blocks/BlockRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <map>
#include <vector>

namespace backend {

struct BlocksApi {
    struct Get {
        static Handle<UserBlockStatsResponse> BlockSpecInfo();
        static Handle<ListItemResponse<UserBlock>> BlockList();
        static Handle<ListItemResponse<UserBlockUnique>> BlockUniqueList();
        static Handle<ListItemResponse<UserBlockUnique>> BlockUniqueListAlone(std::int32_t blockId);
        static Handle<AloneValueResponse<UserBlock>> BlockAlone(std::int32_t blockId);
        static Handle<AloneValueResponse<UserBlock>> BlockNextLevel(std::int32_t blockId);
    };

    struct Buy {
        static Handle<BuyItemResponse<UserBlockStatsResponse>> CarBlockSlot();
        static Handle<BuyItemResponse<UserBlock>> Block(std::int32_t itemId);
        /// Block kind to amount.
        static Handle<BuyItemResponse<std::vector<UserBlock>>> Blocks(
            const std::map<std::int16_t, std::int16_t>& blocksAmount);
        static Handle<BuyItemResponse<UserBlock>> SaleBlock(std::int32_t itemId);
    };

    struct Upgrade {
        static Handle<BuyItemResponse<UserBlock>> BuyUpgradeBlock(std::int32_t itemId);
        static Handle<BuyItemResponse<UserBlock>> BlockStart(std::int32_t itemId);
        static Handle<BuyItemResponse<UserBlock>> AdvUpgradeBlock(std::int32_t itemId);
    };
};

}  // namespace backend
