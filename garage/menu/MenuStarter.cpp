#include "garage/menu/MenuStarter.h"

#include "framework/audio/AudioManager.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "garage/news/NewsWindow.h"
#include "garage/tasks/DailyTasksHandler.h"
#include "services/ads/AdvertisingViewer.h"

void MenuStarter::Awake() {
    if (mv_Localization* localization = mv_Localization::Instance();
        localization && localization->CurrentLanguageID() == 0)
        mv_Localization::SetStartLanguage();
    services::AdvertisingViewer::Instance();  // ads load while the player looks around
    // The daily tasks listen from the first menu on, so that money earned here
    // (a daily gift, a bank offer) counts as much as money earned on the road.
    DailyTasks::DailyTasksHandler::Instance();
}

// The registry's first use applies every setting, but the volumes only reach
// an audio manager that exists: the first scene has none, so the menu's own
// one, awake by now, is given them here.
void MenuStarter::Start() {
    SettingsController::Sensitivity();
    if (auto* audio = Audio::AudioManager::Instance()) {
        audio->SetSoundsVolume(SettingsController::SoundsVolume().Value());
        audio->SetMusicVolume(SettingsController::MusicVolume().Value());
    }
}

void MenuStarter::Update() {
    UI::News::NewsWindow::ShowPending();
}
