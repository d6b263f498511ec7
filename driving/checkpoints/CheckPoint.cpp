/*
 * Runs a checkpoint from creation to completion. Awake reads the stored flag and either
 * deactivates the object or connects the trigger and language events and calls AwakeOpen.
 * Completing it writes that same flag, which the next Awake finds under the same key.
 */
#include "driving/checkpoints/CheckPoint.h"

#include <fmt/format.h>

#include "driving/race/RaceScene.h"
#include "engine/core/Object.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"
#include "framework/utilities/Trigger.h"
#include "vehicle/core/VehicleController.h"

namespace CheckPoints {

CheckPoint::CheckPoint() {
    onComplete.Subscribe([](CheckPoint&) {});
}

void CheckPoint::Fields(engine::FieldList& field) {
    field("_headerTexts", _headerTexts);
    field("_descriptionsTexts", _descriptionsTexts);
    field("thresholdTexts", thresholdTexts);
    field("rewardTexts", rewardTexts);
    field("_trigger", _trigger);
    field("_id", _id);
}

std::string CheckPoint::PrefsKey() const {
    // Id 7 on a map "City" in a mode "Free" gives "CheckPoint_7_City_Free". Changing an id or this
    // format makes stored completions unreachable.
    return fmt::format("CheckPoint_{}_{}_{}", _id, Race::RaceScene::MapName(),
                       Race::RaceScene::ModeName());
}

void CheckPoint::Awake() {
    // A kind that cannot be completed never reads the store; a missing key reads as 0, which means
    // open.
    isCompleted_ = Completable() && engine::PlayerPrefs::GetInt(PrefsKey(), 0) != 0;
    // Leaves before anything is subscribed, so OnDestroy can run with connections that were never
    // made.
    if (isCompleted_) {
        GetObject().SetActive(false);
        return;
    }
    // A trigger set in the scene wins over the one on this object. With neither, no enter or exit
    // event arrives.
    if (!_trigger) _trigger = GetObject().GetComponent<Trigger>();
    if (_trigger) {
        enter_ =
            _trigger->OnEnter.Subscribe(*this, [this](engine::Collider& c) { OnEnterTrigger(c); });
        exit_ =
            _trigger->OnExit.Subscribe(*this, [this](engine::Collider& c) { OnExitTrigger(c); });
    }
    if (auto* localization = mv_Localization::Instance())
        language_ = localization->OnLanguageChange.Subscribe(
            *this, [this](const mv_Localization::TextMap&) { OnLanguageChanged(); });
    AwakeOpen();
}

void CheckPoint::OnDestroy() {
    if (_trigger) {
        _trigger->OnEnter.Unsubscribe(enter_);
        _trigger->OnExit.Unsubscribe(exit_);
    }
    if (auto* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Unsubscribe(language_);
}

// The flag is set and stored before the event, so listeners already see the checkpoint as
// completed; deactivation waits until they have run.
void CheckPoint::Complete() {
    isCompleted_ = true;
    engine::PlayerPrefs::SetInt(PrefsKey(), 1);
    onComplete.Raise(*this);
    GetObject().SetActive(false);
}

void CheckPoint::Enable(bool state) {
    GetObject().SetActive(state);
}

// The key is translated at the time of the call and not kept, so a subclass has to set the text
// again in OnLanguageChanged.
void CheckPoint::SetHeaderText(const std::string& key) {
    SetAll(_headerTexts, mv_Localization::GetLocalizedText(key));
}

void CheckPoint::SetDescriptionText(const std::string& key) {
    SetAll(_descriptionsTexts, mv_Localization::GetLocalizedText(key));
}

void CheckPoint::SetAll(const Labels& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->SetText(text);
}

GUI::CheckPointGUIController* CheckPoint::guiController() const {
    return Race::RaceScene::Panels();
}

// Looks on the body's object first, then upwards from the collider, which covers a collider with
// no body.
Tovr::VehicleController* VehicleOf(engine::Collider& collider) {
    if (auto* body = collider.AttachedRigidbody())
        if (auto* vehicle = body->GetObject().GetComponent<Tovr::VehicleController>())
            return vehicle;
    return collider.GetObject().GetComponentInParent<Tovr::VehicleController>();
}

}  // namespace CheckPoints
