#include "garage/wallet/AdRewardSettings.h"

#include "framework/gamedata/mv_GameData.h"
#include "services/ServiceHooks.h"
#include "services/ads/RewardSettingsAds.h"

namespace garage {
namespace {

// The game data's own record; its place table is built when the data loads.
const services::RewardSettingsAds* FromGameData() {
    const mv_GameData* data = mv_GameData::Instance();
    return data ? &data->advertisingSettings : nullptr;
}

}  // namespace

void UseGameDataAdSettings() {
    if (!services::Hooks().adSettings) services::Hooks().adSettings = FromGameData;
}

}  // namespace garage
