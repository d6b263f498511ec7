#pragma once
// One reward of the daily rewards and the daily tasks. Only Soft and Hard pay.

#include <memory>

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace Reward {

enum class ItemType {
    Soft = 0,
    Hard = 1,
    WeaponPart = 2,
    Weapon = 3,
    Armor = 4,
    Grenade = 5,
    Kit = 6
};

struct RewardItem {
    ItemType type = ItemType::Soft;
    int id = 0;
    int count = 0;  // the amount
    std::shared_ptr<engine::ui::Sprite> icon;

    void Fields(engine::FieldList& field) {
        field("type", type);
        field("id", id);
        field("count", count);
        field("icon", icon);
    }
};

}  // namespace Reward
