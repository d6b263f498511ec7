#include "backend/api/blocks/CarApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<BaseOutcomeResponse> CarApi::Save(const UserCar& car, std::int16_t blocksToModify) {
    UserCarSaveRequest request;
    request.CarId = car.UniqueId;
    request.Slot = car.Id;
    request.CarData = car.Blocks;
    request.BlocksToModify = blocksToModify;
    return CallServerWithData<BaseOutcomeResponse>("api/Car/Save", Param::Data | Param::Token,
                                                   request);
}
Handle<MapResponse<std::int64_t, UserCar>> CarApi::GetCarList() {
    return CallServer<MapResponse<std::int64_t, UserCar>>("api/Car/List", Param::UserId);
}
Handle<AloneValueResponse<UserCar>> CarApi::GetCarAlone(std::int64_t carId) {
    return ItemOperation<std::int64_t, AloneValueResponse<UserCar>>(carId, "api/Car/Alone",
                                                                    Param::UserId);
}
Handle<BuyItemResponse<UserCar>> CarApi::BuySlot() {
    return CallServer<BuyItemResponse<UserCar>>("api/Car/Buy/Slot", Param::Token);
}
Handle<BuyItemResponse<UserCar>> CarApi::BuySlotFromGem() {
    return CallServer<BuyItemResponse<UserCar>>("api/Car/Buy/Slot/Unlock", Param::Token);
}
Handle<BaseOutcomeResponse> CarApi::AdvSlot(std::uint8_t slot) {
    return ItemOperation<std::uint8_t, BaseOutcomeResponse>(slot, "api/Car/Adv/Slot", Param::Token);
}
Handle<BuyItemResponse<UserCar>> CarApi::BuyCar(std::int32_t itemId) {
    return BuyItemOperation<UserCar>(itemId, "api/Car/Buy/Car");
}
Handle<BuyItemResponse<CarMap>> CarApi::SaleSlot(std::int32_t itemId) {
    return BuyItemOperation<CarMap>(itemId, "api/Car/Sale/Slot");
}

}  // namespace backend
