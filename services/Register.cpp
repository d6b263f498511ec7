/*
 * Ties each service type to the name string it is created by; changing a string here breaks
 * content that still uses the old name, even though the code goes on compiling.
 */
#include "services/Register.h"

#include "engine/core/TypeRegistry.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/analytics/AnalyticManager.h"
#include "services/config/GameSettings.h"
#include "services/notifications/NotificationsManager.h"

namespace services {

void RegisterServiceTypes() {
    engine::TypeRegistry::RegisterAsset<GameSettings>("GameSettings");
    engine::TypeRegistry::RegisterComponent<AdvertisingViewer>("AdvertisingViewer");
    engine::TypeRegistry::RegisterComponent<AnalyticsInit>("AnalyticsInit");
    engine::TypeRegistry::RegisterComponent<NotificationsManager>("NotificationsManager");
}

}  // namespace services
