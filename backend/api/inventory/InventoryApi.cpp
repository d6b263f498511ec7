/*
 * Turns inventory operations into backend calls through aliases for the nested structs of
 * InventoryApi. Calls that name an item to buy or upgrade use BuyItemOperation, whose template
 * argument is the item type in the answer. Calls that pass one number use ItemOperation, whose
 * first template argument is the width in which it travels. Lists and calls without an id use
 * CallServer, and a custom skin's text goes as a body through CallServerWithData. Ids and slots
 * are both 32-bit integers, so the compiler will not catch one passed for the other.
 */
#include "backend/api/inventory/InventoryApi.h"

namespace backend {

using A = InventoryApi::Armor;
using W = InventoryApi::Weapon;
using E = InventoryApi::Emotion;
using S = InventoryApi::Skin;
using C = InventoryApi::SkinCustom;
using U = InventoryApi::Upgrade;

// Armor.
Handle<BuyItemResponse<UserArmor>> A::AdvUpgrade(std::int32_t itemId) {
    // AdvUpgrade, StartUpgrade and BuyUpgrade have the same signature and differ only in the path,
    // so a mixed-up path would still compile.
    return BuyItemOperation<UserArmor>(itemId, "api/Inventory/Adv/Upgrade/Armor");
}
Handle<BuyItemResponse<UserArmor>> A::StartUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserArmor>(itemId, "api/Inventory/Upgrade/Armor/Start");
}
Handle<BuyItemResponse<UserArmor>> A::BuyUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserArmor>(itemId, "api/Inventory/Buy/Upgrade/Armor");
}
Handle<BuyItemResponse<UserArmor>> A::Buy(std::int32_t itemId) {
    return BuyItemOperation<UserArmor>(itemId, "api/Inventory/Buy/Armor");
}
Handle<AloneValueResponse<UserArmor>> A::GetAlone(std::int32_t armorId) {
    // Conversion to 16 bits keeps the low half of the id: 1200 stays 1200, while 70000 becomes
    // 70000 - 65536 = 4464.
    return ItemOperation<std::int16_t, AloneValueResponse<UserArmor>>(
        armorId, "api/Inventory/QRX/Get/Armor/Alone", Param::UserId);
}
Handle<ListItemResponse<UserArmor>> A::GetAll() {
    return CallServer<ListItemResponse<UserArmor>>("api/Inventory/QRX/Get/Armor/List",
                                                   Param::UserId);
}
Handle<ListItemResponse<Item>> A::Used() {
    // The answer holds plain Items, so level and upgrade state have to come from GetAll or
    // GetAlone.
    return CallServer<ListItemResponse<Item>>("api/Inventory/Get/Armor/Slot", Param::UserId);
}
Handle<Response> A::Apply(std::int32_t armorId) {
    // The number is the armor's id although the path ends in Slot; no slot is passed.
    return ItemOperation<std::int32_t, Response>(armorId, "api/Inventory/Set/Armor/Slot",
                                                 Param::UserId);
}
Handle<Response> A::TakeOffSlot(std::int32_t currentSlot) {
    // Takes a slot number where TakeOff takes an armor id; each has its own path.
    return ItemOperation<std::int32_t, Response>(currentSlot, "api/Inventory/Armor/Slot/TakeOff",
                                                 Param::UserId);
}
Handle<Response> A::TakeOff(std::int32_t armorId) {
    return ItemOperation<std::int32_t, Response>(armorId, "api/Inventory/Armor/Item/TakeOff",
                                                 Param::UserId);
}

// Weapons.
Handle<BuyItemResponse<UserWeapon>> W::AdvUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserWeapon>(itemId, "api/Inventory/Adv/Upgrade/Weapon");
}
Handle<BuyItemResponse<UserWeapon>> W::StartUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserWeapon>(itemId, "api/Inventory/Upgrade/Weapon/Start");
}
Handle<BuyItemResponse<UserWeapon>> W::BuyUpgrade(std::int32_t itemId) {
    return BuyItemOperation<UserWeapon>(itemId, "api/Inventory/Buy/Upgrade/Weapon");
}
Handle<AloneValueResponse<UserWeapon>> W::GetAlone(std::int32_t weaponId) {
    // Unlike the armor id, the weapon id keeps its full 32 bits.
    return ItemOperation<std::int32_t, AloneValueResponse<UserWeapon>>(
        weaponId, "api/Inventory/QRX/Get/Weapon/Alone", Param::UserId);
}
Handle<ListItemResponse<UserWeapon>> W::GetAll() {
    return CallServer<ListItemResponse<UserWeapon>>("api/Inventory/QRX/Get/Weapon/List",
                                                    Param::UserId);
}
Handle<UserWeaponLastResponse> W::Used() {
    return CallServer<UserWeaponLastResponse>("api/Inventory/Get/Weapon/Slot", Param::UserId);
}
Handle<Response> W::ApplySlot(std::int32_t currentSlot) {
    // Chooses among the slots by number; Apply uses the same path without "/Choose" and passes a
    // weapon id.
    return ItemOperation<std::int32_t, Response>(
        currentSlot, "api/Inventory/Set/Weapon/Slot/Choose", Param::UserId);
}
Handle<Response> W::Apply(std::int32_t weaponId) {
    return ItemOperation<std::int32_t, Response>(weaponId, "api/Inventory/Set/Weapon/Slot",
                                                 Param::UserId);
}
Handle<BuyItemResponse<UserWeapon>> W::Buy(std::int32_t itemId) {
    return BuyItemOperation<UserWeapon>(itemId, "api/Inventory/Buy/Weapon");
}

// Emotions.
Handle<BuyItemResponse<UserEmotion>> E::Buy(std::int32_t itemId) {
    return BuyItemOperation<UserEmotion>(itemId, "api/Inventory/Buy/Emotion");
}
Handle<ListItemResponse<UserEmotion>> E::GetAll() {
    return CallServer<ListItemResponse<UserEmotion>>("api/Inventory/Get/Emotion/List",
                                                     Param::UserId);
}
Handle<AloneValueResponse<UserEmotion>> E::GetAlone(std::int32_t emotionId) {
    return ItemOperation<std::int16_t, AloneValueResponse<UserEmotion>>(
        emotionId, "api/Inventory/Get/Emotion/Alone", Param::UserId);
}

// Skins.
Handle<BuyItemResponse<UserSkin>> S::Buy(std::int32_t itemId) {
    return BuyItemOperation<UserSkin>(itemId, "api/Inventory/Buy/Skin");
}
Handle<SkinActiveGetResponse> S::Used() {
    // Returns the skin number with its IsCustom flag, the same pair that Apply sends.
    return CallServer<SkinActiveGetResponse>("api/Inventory/Get/Skin/Active", Param::UserId);
}
Handle<ListItemResponse<UserSkin>> S::GetAll() {
    return CallServer<ListItemResponse<UserSkin>>("api/Inventory/Get/Skin/List", Param::UserId);
}
Handle<AloneValueResponse<UserSkin>> S::GetAlone(std::int32_t skinId) {
    return ItemOperation<std::int16_t, AloneValueResponse<UserSkin>>(
        skinId, "api/Inventory/Get/Skin/Alone", Param::UserId);
}
Handle<SkinActiveSetResponse> S::Apply(std::int32_t skinId, bool isCustom) {
    // Two values are sent, one more than ItemOperation carries, so CallServer takes them as named
    // fields. The flag isCustom travels under the name "skinType".
    return CallServer<SkinActiveSetResponse>(
        "api/Inventory/Set/Skin", Param::Token,
        {Field("skinId", skinId), Field("skinType", isCustom)});
}

// Custom skins.
Handle<BuyItemResponse<UserSkinCustom>> C::Buy() {
    // There is no item id to send, which BuyItemOperation would need.
    return CallServer<BuyItemResponse<UserSkinCustom>>("api/Inventory/Buy/SkinCustom",
                                                       Param::Token);
}
Handle<BaseOutcomeResponse> C::Save(std::int32_t currentSlot, const std::string& data) {
    // kPath is a string_view, which does not turn into a std::string by itself, hence the explicit
    // conversion. The braces fill the request by position: for slot 2, ItemId becomes 2 and Data
    // the text.
    return CallServerWithData<BaseOutcomeResponse>(std::string(SetSkinCustomRequest::kPath),
                                                   Param::Data | Param::Token,
                                                   SetSkinCustomRequest{currentSlot, data});
}
Handle<ListItemResponse<UserSkinCustom>> C::GetAll() {
    return CallServer<ListItemResponse<UserSkinCustom>>("api/Inventory/Get/Skin/Custom/List",
                                                        Param::UserId);
}
Handle<AloneValueResponse<UserSkinCustom>> C::GetAlone(std::int32_t skinSlot) {
    // The slot number takes the place of an item id, again as 16 bits.
    return ItemOperation<std::int16_t, AloneValueResponse<UserSkinCustom>>(
        skinSlot, "api/Inventory/Get/Skin/Custom/Alone", Param::UserId);
}

// Upgrades.
Handle<AloneValueResponse<std::uint8_t>> U::CurrentAmount() {
    // The amount is read as one byte, so it cannot exceed 255.
    return CallServer<AloneValueResponse<std::uint8_t>>("api/Inventory/Upgrade/Current/Amount",
                                                        Param::UserId);
}

}  // namespace backend
