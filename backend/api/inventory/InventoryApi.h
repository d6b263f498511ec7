/*
 * Groups the inventory calls by kind of item in nested structs of static functions, so nothing has
 * to be instantiated. A call gives back a Handle whose template argument says what the answer
 * holds, such as one item, a list, or a purchase outcome around an item. BuyInstantUpgrade differs
 * in being a template: the item type picks the path, so its body stays in the header for callers
 * to instantiate and needs the block records and the pipeline here.
 */
#pragma once
// Buying, upgrading, choosing and listing armor, weapons, emotions, skins and
// custom skins. Ids are 32-bit; a 16-bit "itemId" carries the id taken as 16
// bits.

#include "backend/api/blocks/BlockRecords.h"
#include "backend/api/inventory/InventoryRecords.h"
#include "backend/pipeline/Pipeline.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace backend {

struct InventoryApi {
    struct Armor {
        static Handle<BuyItemResponse<UserArmor>> AdvUpgrade(std::int32_t itemId);
        static Handle<BuyItemResponse<UserArmor>> StartUpgrade(std::int32_t itemId);
        static Handle<BuyItemResponse<UserArmor>> BuyUpgrade(std::int32_t itemId);
        static Handle<BuyItemResponse<UserArmor>> Buy(std::int32_t itemId);
        static Handle<AloneValueResponse<UserArmor>> GetAlone(std::int32_t armorId);
        static Handle<ListItemResponse<UserArmor>> GetAll();
        static Handle<ListItemResponse<Item>> Used();
        static Handle<Response> Apply(std::int32_t armorId);
        static Handle<Response> TakeOffSlot(std::int32_t currentSlot);
        static Handle<Response> TakeOff(std::int32_t armorId);
    };

    struct Weapon {
        static Handle<BuyItemResponse<UserWeapon>> AdvUpgrade(std::int32_t itemId);
        static Handle<BuyItemResponse<UserWeapon>> StartUpgrade(std::int32_t itemId);
        static Handle<BuyItemResponse<UserWeapon>> BuyUpgrade(std::int32_t itemId);
        static Handle<AloneValueResponse<UserWeapon>> GetAlone(std::int32_t weaponId);
        static Handle<ListItemResponse<UserWeapon>> GetAll();
        static Handle<UserWeaponLastResponse> Used();
        static Handle<Response> ApplySlot(std::int32_t currentSlot);
        static Handle<Response> Apply(std::int32_t weaponId);
        static Handle<BuyItemResponse<UserWeapon>> Buy(std::int32_t itemId);
    };

    struct Emotion {
        static Handle<BuyItemResponse<UserEmotion>> Buy(std::int32_t itemId);
        static Handle<ListItemResponse<UserEmotion>> GetAll();
        static Handle<AloneValueResponse<UserEmotion>> GetAlone(std::int32_t emotionId);
    };

    // Apply answers with a SkinActiveSetResponse, which also reports the active skin in the form
    // that Used returns.
    struct Skin {
        static Handle<BuyItemResponse<UserSkin>> Buy(std::int32_t itemId);
        static Handle<SkinActiveGetResponse> Used();
        static Handle<ListItemResponse<UserSkin>> GetAll();
        static Handle<AloneValueResponse<UserSkin>> GetAlone(std::int32_t skinId);
        static Handle<SkinActiveSetResponse> Apply(std::int32_t skinId, bool isCustom);
    };

    // Save and GetAlone address a custom skin by slot number, and Buy takes no argument.
    struct SkinCustom {
        static Handle<BuyItemResponse<UserSkinCustom>> Buy();
        static Handle<BaseOutcomeResponse> Save(std::int32_t currentSlot, const std::string& data);
        static Handle<ListItemResponse<UserSkinCustom>> GetAll();
        static Handle<AloneValueResponse<UserSkinCustom>> GetAlone(std::int32_t skinSlot);
    };

    struct Upgrade {
        static Handle<AloneValueResponse<std::uint8_t>> CurrentAmount();

        /// Finishes an upgrade at once; the path follows the item's kind
        /// (weapon, armor or block). Any other kind sends nothing, logs an
        /// error and gives a complete, empty handle.
        template <class TItem>
        static Handle<BuyItemResponse<TItem>> BuyInstantUpgrade(std::int32_t itemId);
    };
};

// An unsupported TItem still compiles and fails only at run time. UserCompanion, for one, shares
// its base with weapons and armor but matches none of the three kinds, so it gets the log entry
// and the empty handle.
template <class TItem>
Handle<BuyItemResponse<TItem>> InventoryApi::Upgrade::BuyInstantUpgrade(std::int32_t itemId) {
    const char* path = nullptr;
    // is_base_of takes the base first and also holds for the class itself, so UserWeapon and types
    // derived from it take this path. The choice is made at compile time; for a type that fits no
    // branch, path stays null.
    if constexpr (std::is_base_of_v<UserWeapon, TItem>)
        path = "api/Inventory/Upgrade/Instant/Weapon/Buy";
    else if constexpr (std::is_base_of_v<UserArmor, TItem>)
        path = "api/Inventory/Upgrade/Instant/Armor/Buy";
    else if constexpr (std::is_base_of_v<UserBlock, TItem>)
        path = "api/Inventory/Upgrade/Instant/Block/Buy";
    // An ordinary if, so both ways out are compiled for every TItem, and BuyItemResponse<TItem>
    // must be valid even for an unsupported one.
    if (!path) {
        Settings::Log().Error("BuyInstantUpgrade not supported type" +
                              ShortTypeName(QualifiedTypeName<TItem>()));
        // Returning here keeps a null path from reaching BuyItemOperation.
        return GetEmptyVistaHandler<BuyItemResponse<TItem>>();
    }
    return BuyItemOperation<TItem>(itemId, path);
}

}  // namespace backend
