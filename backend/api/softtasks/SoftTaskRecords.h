/*
 * Defines the answers of the daily task and marathon calls, which list their fields to a visitor
 * through Fields. A derived Fields hides the base's version, so it must call it explicitly or the
 * base fields would be skipped. The zero and false defaults are what a field keeps if the visitor
 * does not write it, so a reader cannot tell such a field from one received as zero.
 */
#pragma once
// The backend's daily tasks and the login marathon.

#include "backend/wire/Records.h"

#include <cstdint>

namespace backend {

struct DailyItem : Item {
    std::int32_t TypeId = 0;
    // 64-bit, like the task and daily ids that SoftTaskApi takes; TypeId is a separate 32-bit
    // number.
    std::int64_t UniqueId = 0;
    std::int16_t ActionId = 0;
    std::int32_t ActionItemId = 0;
    std::int32_t ActionValue = 0;
    bool IsComplete = false;
    std::int32_t Progress = 0;
    bool Replaced = false;
    std::uint8_t Day = 0;
    bool BonusGetted = false;
    bool BonusBlockGetted = false;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("TypeId", TypeId);
        field("UniqueId", UniqueId);
        field("ActionId", ActionId);
        field("ActionItemId", ActionItemId);
        field("ActionValue", ActionValue);
        field("IsComplete", IsComplete);
        field("Progress", Progress);
        field("Replaced", Replaced);
        field("Day", Day);
        field("BonusGetted", BonusGetted);
        field("BonusBlockGetted", BonusBlockGetted);
    }
};

struct DailyReplaceResponse : BaseOutcomeResponse {
    // Narrower than the 64-bit dailyId that ReplaceDailyForAdv takes; widening it keeps the value.
    std::int16_t DailyIdNew = 0;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("DailyIdNew", DailyIdNew);
    }
};

struct MarathonStateResponse : Response {
    std::int32_t State = 0;
    bool IsAvailable = false;
    std::int16_t Day = 0;
    std::uint8_t ItemTypeId = 0;
    std::int32_t ItemId = 0;
    std::int32_t Value = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("State", State);
        field("IsAvailable", IsAvailable);
        field("Day", Day);
        field("ItemTypeId", ItemTypeId);
        field("ItemId", ItemId);
        field("Value", Value);
    }
};

struct MarathonGiftResponse : BaseOutcomeResponse {
    Prize Gift;
    // A whole response nested in another, visited with Response fields of its own, apart from
    // those of the outer answer. A member held by value needs a complete type, so
    // MarathonStateResponse has to be defined above.
    MarathonStateResponse StateInfo;
    RichesInfo Riches;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Gift", Gift);
        field("StateInfo", StateInfo);
        field("Riches", Riches);
    }
};

}  // namespace backend
