/*
 * Gives callers constants in place of literal catalog names, so that a misspelt name fails to
 * compile instead of reaching the backend. CatalogApi::GetAloneCatalog takes such a name, the
 * const char* turning into a std::string on the way, and CatalogResponse::References is keyed by
 * catalog name. The members are static constexpr, so no object is needed and several sources may
 * include them. Compare them as text, since == on two const char* compares addresses.
 */
#pragma once
// The backend keeps its game data as named catalogs; these are their names.
// Most names equal their constant; "event" and "setting;" (semicolon
// included) do not.

namespace backend {

/// The main catalogs.
struct Refer {
    // Names can begin alike, as "advertising" and "advertising_item" or "armor" and "armor_set"
    // do, so match the whole text and not a prefix.
    static constexpr const char* advertising = "advertising";
    static constexpr const char* armor = "armor";
    static constexpr const char* armor_bonus = "armor_bonus";
    static constexpr const char* armor_set = "armor_set";
    static constexpr const char* armor_type = "armor_type";
    static constexpr const char* armor_upgrade = "armor_upgrade";
    static constexpr const char* ban_reason = "ban_reason";
    static constexpr const char* bot = "bot";
    static constexpr const char* bot_type = "bot_type";
    static constexpr const char* bot_wave = "bot_wave";
    static constexpr const char* chest = "chest";
    static constexpr const char* chest_item = "chest_item";
    static constexpr const char* currency = "currency";
    static constexpr const char* daily = "daily";
    static constexpr const char* daily_action = "daily_action";
    static constexpr const char* daily_item = "daily_item";
    static constexpr const char* daily_type = "daily_type";
    static constexpr const char* death = "death";
    static constexpr const char* emotion = "emotion";
    static constexpr const char* error = "error";
    static constexpr const char* friend_slot = "friend_slot";
    static constexpr const char* gift = "gift";
    static constexpr const char* gift_level_up = "gift_level_up";
    static constexpr const char* item_type = "item_type";
    static constexpr const char* level = "level";
    static constexpr const char* map = "map";
    static constexpr const char* map_room_type = "map_room_type";
    static constexpr const char* marathon_item_list = "marathon_item_list";
    static constexpr const char* rank = "rank";
    static constexpr const char* room_action = "room_action";
    static constexpr const char* room_modifier = "room_modifier";
    static constexpr const char* room_modifier_type = "room_modifier_type";
    static constexpr const char* room_type = "room_type";
    static constexpr const char* session_out_reason = "session_out_reason";
    static constexpr const char* skin = "skin";
    static constexpr const char* skin_custom = "skin_custom";
    static constexpr const char* slot = "slot";
    static constexpr const char* vip = "vip";
    static constexpr const char* wave = "wave";
    static constexpr const char* weapon = "weapon";
    static constexpr const char* weapon_upgrade = "weapon_upgrade";
    // The names above run in alphabetical order and those from here on do not, so look through
    // both parts before adding one. The constant is outcome_events but the text is "event": a
    // search of References for "outcome_events" would use a different key.
    static constexpr const char* outcome_events = "event";
    static constexpr const char* offer = "offer";
    static constexpr const char* offer_item = "offer_item";
    static constexpr const char* advertising_item = "advertising_item";
    static constexpr const char* daily_category = "daily_category";
    static constexpr const char* task_action = "task_action";
    static constexpr const char* setting = "setting;";
    static constexpr const char* button = "button";
    static constexpr const char* daily_block = "daily_block";
};

/// The catalogs of the block cars.
struct ReferWendlow {
    // No text here also occurs in Refer, so both groups can serve as keys of one map without
    // clashing.
    static constexpr const char* block = "block";
    static constexpr const char* block_slot = "block_slot";
    static constexpr const char* block_type = "block_type";
    // block_type_block_shop and block_type_shop are two separate catalogs, not two spellings of
    // one.
    static constexpr const char* block_type_block_shop = "block_type_block_shop";
    static constexpr const char* block_type_shop = "block_type_shop";
    static constexpr const char* block_upgrade = "block_upgrade";
    static constexpr const char* car = "car";
    static constexpr const char* car_block = "car_block";
    static constexpr const char* car_slot = "car_slot";
};

}  // namespace backend
