/*
 * Offers a race while a collider is in the trigger and passes the start to the controller for its
 * kind. AwakeOpen fills the reward texts and then calls the subclass's OnLanguageChanged, which
 * sets the localized texts for the first time. OnEnterTrigger reads infoDescription when it opens
 * the panel, so that field must already hold translated text by then.
 */
#include "driving/checkpoints/RaceStart.h"

#include "control/ai/AIPath.h"
#include "driving/race/BotRaceController.h"
#include "driving/race/RaceScene.h"
#include "driving/race/TimeRaceController.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/StartRace.h"
#include "framework/localization/mv_Localization.h"

namespace CheckPoints {

void RaceStart::Fields(engine::FieldList& field) {
    CheckPoint::Fields(field);
    field("infoDescription", infoDescription);
    field("_aiPath", _aiPath);
}

Tovr::AIPath* RaceStart::AIPath() const {
    return _aiPath.Get();
}

void RaceStart::AwakeOpen() {
    SetAll(rewardTexts,
           "<sprite name=\"currency_cash\"> " + std::to_string(GetRaceData().Reward()));
    OnLanguageChanged();
}

void RaceStart::OnEnterTrigger(engine::Collider&) {
    auto* panels = guiController();
    auto* panel = panels ? panels->StartRace() : nullptr;
    if (!panel) return;
    panel->Show([this] { OnYesClick(); },
                RaceStartGUIInfo(infoDescription, GetRaceData().Reward()));
}

void RaceStart::OnExitTrigger(engine::Collider&) {
    auto* panels = guiController();
    if (auto* panel = panels ? panels->StartRace() : nullptr) panel->Hide();
}

void BotRace::Fields(engine::FieldList& field) {
    RaceStart::Fields(field);
    field("_raceData", _raceData);
    field("_startPoint", _startPoint);
}

void BotRace::OnLanguageChanged() {
    SetHeaderText(HEADER_KEY);
    // Replaces whatever the scene loaded into infoDescription, so a bot race always shows the text
    // of its own key.
    infoDescription = mv_Localization::GetLocalizedText(DESCRIPTION_KEY);
}

void BotRace::OnYesClick() {
    Race::BotRaceController::Instance().StartRace(*this);
}

void TimeRace::Fields(engine::FieldList& field) {
    RaceStart::Fields(field);
    field("_raceData", _raceData);
}

void TimeRace::AwakeOpen() {
    // The key must be saved before the base call, because that call reaches OnLanguageChanged,
    // which overwrites infoDescription with the translation. Later language switches look the text
    // up again from infoKey_.
    infoKey_ = infoDescription;
    RaceStart::AwakeOpen();
}

// The start panel's header is the scene's text key in the current language,
// so the offer reads in both languages.
void TimeRace::OnLanguageChanged() {
    SetDescriptionText(DESCRIPTION_KEY);
    if (!infoKey_.empty()) infoDescription = mv_Localization::GetLocalizedText(infoKey_);
}

void TimeRace::OnYesClick() {
    Race::TimeRaceController::Instance().StartRace(*this);
}

}  // namespace CheckPoints
