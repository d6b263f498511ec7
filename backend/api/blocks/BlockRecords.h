#pragma once
// Building blocks, the cars assembled from them and the car slots.

#include "backend/api/inventory/InventoryRecords.h"
#include "backend/wire/DateTime.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <vector>

namespace backend {

struct UserBlock : UserWarItem {
    std::int32_t Amount = 0;
    std::uint8_t EndUpgradePrice = 0;
    std::int16_t EndUpgradePriceValue = 0;

    template <class V>
    void Fields(V& field) {
        UserWarItem::Fields(field);
        field("Amount", Amount);
        field("EndUpgradePrice", EndUpgradePrice);
        field("EndUpgradePriceValue", EndUpgradePriceValue);
    }
};

/// One owned or placed block.
struct UserBlockUnique {
    std::int64_t Id = 0;
    std::int32_t BlockId = 0;  // the block kind
    std::int64_t CarId = 0;    // the car it is placed on

    template <class V>
    void Fields(V& field) {
        field("Id", Id);
        field("BlockId", BlockId);
        field("CarId", CarId);
    }
};

struct UserBlockStatsResponse : Response {
    std::int16_t MaxBlock = 0;
    bool MaxBlockPurchase = false;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("MaxBlock", MaxBlock);
        field("MaxBlockPurchase", MaxBlockPurchase);
    }
};

/// A block's position and rotation on its car.
struct UserCarBlock : UserBlockUnique {
    std::int16_t X = 0, Y = 0, Z = 0;
    std::int16_t RX = 0, RY = 0, RZ = 0;

    template <class V>
    void Fields(V& field) {
        UserBlockUnique::Fields(field);
        field("X", X);
        field("Y", Y);
        field("Z", Z);
        field("RX", RX);
        field("RY", RY);
        field("RZ", RZ);
    }
};

/// A car; its Id is its slot.
struct UserCar : Item {
    std::vector<UserCarBlock> Blocks;
    std::int64_t UniqueId = 0;
    std::int32_t EndLock = 0;
    std::int16_t OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    std::uint8_t Scale = 0;
    DateTime EndLockDate;
    DateTime AccDateNext;
    std::uint8_t AccAmount = 0;
    std::int32_t AccNext = 0;
    std::int32_t Power = 0;
    std::uint8_t Tier = 0;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Blocks", Blocks);
        field("UniqueId", UniqueId);
        field("EndLock", EndLock);
        field("OffsetX", OffsetX);
        field("OffsetY", OffsetY);
        field("OffsetZ", OffsetZ);
        field("Scale", Scale);
        field("EndLockDate", EndLockDate);
        field("AccDateNext", AccDateNext);
        field("AccAmount", AccAmount);
        field("AccNext", AccNext);
        field("Power", Power);
        field("Tier", Tier);
    }
};

struct UserCarSaveRequest {
    std::vector<UserCarBlock> CarData;
    std::int64_t CarId = 0;
    std::int32_t Slot = 0;
    std::int16_t BlocksToModify = 0;
    std::int16_t OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    std::int16_t Scale = 0;

    template <class V>
    void Fields(V& field) {
        field("CarData", CarData);
        field("CarId", CarId);
        field("Slot", Slot);
        field("BlocksToModify", BlocksToModify);
        field("OffsetX", OffsetX);
        field("OffsetY", OffsetY);
        field("OffsetZ", OffsetZ);
        field("Scale", Scale);
    }
};

}  // namespace backend
