/*
 * Shows a race offer and keeps its handler until the player accepts by the button or the Return
 * key.
 */
#include "driving/ui/StartRace.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace CheckPoints::GUI {

void StartRace::Fields(engine::FieldList& field) {
    field("_description", _description);
    field("_rewardCount", _rewardCount);
    field("_startButton", _startButton);
}

void StartRace::Awake() {
    if (_startButton) _startButton->onClick.Subscribe(*this, [this] { OnStartClicked(); });
}

void StartRace::Show(std::function<void()> onYesClick, const RaceStartGUIInfo& info) {
    _onStartClick = std::move(onYesClick);
    if (_description) _description->SetText(info.Header);
    if (_rewardCount) _rewardCount->SetText(std::to_string(info.Reward));
    // Raised before the activation, so listeners run ahead of the panel's appearance.
    RaiseShown();
    GetObject().SetActive(true);
}

void StartRace::Hide() {
    RaiseHidden();
    GetObject().SetActive(false);
}

void StartRace::OnStartClicked() {
    // Copied before Hide, because a listener or the handler itself may call Show again and replace
    // the stored function.
    auto start = _onStartClick;
    Hide();
    if (start) start();
}

void StartRace::Update() {
    if (ReturnHeld()) OnStartClicked();
}

}  // namespace CheckPoints::GUI
