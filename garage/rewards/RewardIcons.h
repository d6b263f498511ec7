#pragma once
// The icon and colour that stand for each kind of reward.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "framework/gamedata/RewardItem.h"

namespace Reward {

struct RewardIcon {
    std::string icon;  // icon font name
    engine::Color color = engine::Color::White();
};

/// The scene's table of reward icons; the last one made is used.
class ImageLoader : public engine::Component {
public:
    struct RewardIcons {
        ItemType type = ItemType::Soft;
        std::string icon;
        engine::Color color = engine::Color::White();
        void Fields(engine::FieldList& field) {
            field("type", type);
            field("icon", icon);
            field("color", color);
        }
    };

    std::vector<RewardIcons> _rewardIcons;

    void Fields(engine::FieldList& field) override { field("_rewardIcons", _rewardIcons); }

    /// The icon of a kind: from the scene's table, else coins, gems or a gift.
    static RewardIcon GetIcon(ItemType type);

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Reward
