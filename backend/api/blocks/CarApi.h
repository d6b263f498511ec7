#pragma once
// Cars built from blocks, and their slots.

#include "backend/api/blocks/BlockRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <map>

namespace backend {

/// Car id to car.
using CarMap = std::map<std::int64_t, UserCar>;

struct CarApi {
    /// Saves the car's blocks; offsets and scale travel as 0.
    static Handle<BaseOutcomeResponse> Save(const UserCar& car, std::int16_t blocksToModify);
    static Handle<MapResponse<std::int64_t, UserCar>> GetCarList();
    static Handle<AloneValueResponse<UserCar>> GetCarAlone(std::int64_t carId);
    static Handle<BuyItemResponse<UserCar>> BuySlot();
    static Handle<BuyItemResponse<UserCar>> BuySlotFromGem();
    static Handle<BaseOutcomeResponse> AdvSlot(std::uint8_t slot);
    static Handle<BuyItemResponse<UserCar>> BuyCar(std::int32_t itemId);
    static Handle<BuyItemResponse<CarMap>> SaleSlot(std::int32_t itemId);
};

}  // namespace backend
