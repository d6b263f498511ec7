/*
 * Finds the icon and colour for a reward, first in the scene's table and then among built-in
 * defaults, so callers get an answer without a loader too.
 */
#include "garage/rewards/RewardIcons.h"

#include "engine/core/Handle.h"
#include "engine/core/Statics.h"

namespace Reward {
namespace {

engine::Static<engine::Handle<ImageLoader>> instance;

constexpr engine::Color kSoftColor{1.0f, 0.78f, 0.3f, 1};
constexpr engine::Color kHardColor{0.45f, 0.85f, 1.0f, 1};

}  // namespace

void ImageLoader::Awake() {
    *instance = engine::Handle<ImageLoader>(this);
}

void ImageLoader::OnDestroy() {
    // When another loader has registered since, its entry must survive this one's destruction.
    if (instance->Get() == this) *instance = {};
}

RewardIcon ImageLoader::GetIcon(ItemType type) {
    // The first entry of a matching type wins.
    if (ImageLoader* loader = instance->Get())
        for (const auto& entry : loader->_rewardIcons)
            if (entry.type == type) return {entry.icon, entry.color};
    if (type == ItemType::Soft) return {"coin", kSoftColor};
    if (type == ItemType::Hard) return {"gem", kHardColor};
    return {"gift", engine::Color::White()};
}

}  // namespace Reward
