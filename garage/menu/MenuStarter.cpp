#include "garage/menu/MenuStarter.h"

#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "garage/news/NewsWindow.h"
#include "services/ads/AdvertisingViewer.h"

void MenuStarter::Awake() {
    if (mv_Localization* localization = mv_Localization::Instance();
        localization && localization->CurrentLanguageID() == 0)
        mv_Localization::SetStartLanguage();
    SettingsController::Sensitivity();        // the registry's first use applies every setting
    services::AdvertisingViewer::Instance();  // ads load while the player looks around
}

void MenuStarter::Update() {
    UI::News::NewsWindow::ShowPending();
}
