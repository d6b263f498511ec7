/*
 * Declares the companion calls as static functions that each return a handle to the response, so
 * no object is needed.
 */
#pragma once
// Companions: one, the list, buying, choosing and upgrading.

#include "backend/api/inventory/InventoryRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>

namespace backend {

struct CompanionApi {
    static Handle<AloneValueResponse<UserCompanion>> GetCompanion(std::int32_t itemId);
    static Handle<ListItemResponse<UserCompanion>> GetCompanions();
    // The id has 8 bits here and in SetCurrent: an int of 256 passed in would arrive as 0.
    static Handle<BuyItemResponse<UserCompanion>> Buy(std::uint8_t companionId);
    static Handle<Response> SetCurrent(std::uint8_t companionId);
    static Handle<BuyItemResponse<UserCompanion>> UpgradeStart(std::int32_t itemId);
    static Handle<BuyItemResponse<UserCompanion>> BuyUpgrade(std::int32_t itemId);
    static Handle<BuyItemResponse<UserCompanion>> AdvUpgrade(std::int32_t itemId);
};

}  // namespace backend
