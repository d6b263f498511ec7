/*
 * Holds the inventory as records whose Fields methods show a visitor each field by name, base
 * fields first. Item grows into UserWarItem with the upgrade data and then ActiveWarItem with the
 * active flag, while emotions and skins branch off from Item directly. A new member must be added
 * to Fields as well, or it stays out of what the visitor sees.
 */
#pragma once
// The player's server-side inventory: armor, weapons, companions, emotions,
// skins and custom skins.

#include "backend/wire/DateTime.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

// Numbering starts at 1, so subtract 1 before using a value as an array index.
enum class ArmorType : std::uint8_t { Arms = 1, Head = 2, Body = 3, Legs = 4 };
// Values jump from 2 to 10, so do not loop over the range or index an array by them.
enum class WarItemType : std::uint8_t { Armor = 1, Weapon = 2, Block = 10 };

/// An item with a level that is upgraded over time.
struct UserWarItem : Item {
    std::int32_t UpTime = 0;
    std::int32_t Level = 0;
    bool Upgrading = false;
    DateTime EndUpgrading;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("UpTime", UpTime);
        field("Level", Level);
        field("Upgrading", Upgrading);
        field("EndUpgrading", EndUpgrading);
    }
};

/// A war item that can be worn or chosen.
struct ActiveWarItem : UserWarItem {
    bool Active = false;

    template <class V>
    void Fields(V& field) {
        UserWarItem::Fields(field);
        field("Active", Active);
    }
};

// These three add nothing and inherit Fields; being separate types lets BuyInstantUpgrade tell
// weapon from armor.
struct UserArmor : ActiveWarItem {};
struct UserWeapon : ActiveWarItem {};
struct UserCompanion : ActiveWarItem {};

struct UserEmotion : Item {};

struct UserSkin : Item {
    bool Active = false;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Active", Active);
    }
};

struct UserSkinCustom : Item {
    std::string Data;  // the custom skin's description

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Data", Data);
    }
};

/// The weapon numbers in the slots, and the chosen slot.
struct UserWeaponLastResponse : ListItemResponse<std::int16_t> {
    std::uint8_t Act = 0;

    template <class V>
    void Fields(V& field) {
        ListItemResponse::Fields(field);
        field("Act", Act);
    }
};

struct SkinActiveGetResponse : Response {
    bool IsCustom = false;
    std::int16_t SkinId = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("IsCustom", IsCustom);
        field("SkinId", SkinId);
    }
};

struct SkinActiveSetResponse : BaseOutcomeResponse {
    // A response inside a response: it has base fields of its own besides the outer outcome.
    SkinActiveGetResponse SkinActiveInfo;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("SkinActiveInfo", SkinActiveInfo);
    }
};

struct SetSkinCustomRequest {
    static constexpr std::string_view kPath = "api/Inventory/Set/Skin/Custom";
    // Holds the slot number that SkinCustom::Save is given. It must stay ahead of Data, since Save
    // fills the two by position.
    std::int32_t ItemId = 0;
    std::string Data;

    template <class V>
    void Fields(V& field) {
        field("ItemId", ItemId);
        field("Data", Data);
    }
};

}  // namespace backend
