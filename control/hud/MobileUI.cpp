/*
 * Gathers the on-screen controls of the phone and desktop layouts behind one singleton. Start
 * shows the layout for the platform, applies the current settings and subscribes to their changes,
 * so that each handler serves both the first setup and later updates. The accessors pick the
 * platform's own button, and the static queries let other code ask for a press without holding the
 * instance. The rest handles the left-handed mirror and the countdown shown before an ad.
 */
#include "control/hud/MobileUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "framework/utilities/DefineHelper.h"
#include "services/ads/InterstitialAdsShowTimer.h"

namespace Tovr {

void MobileUI::Fields(engine::FieldList& field) {
    Singleton<MobileUI>::Fields(field);
    field("_switchablePanelMobile", _switchablePanelMobile);
    field("_switchablePanelPc", _switchablePanelPc);
    field("_switchWheelsStiffnessMobile", _switchWheelsStiffnessMobile);
    field("_enableABSMobile", _enableABSMobile);
    field("_enableESPMobile", _enableESPMobile);
    field("_enableRadioMobile", _enableRadioMobile);
    field("_lightsButtonMobile", _lightsButtonMobile);
    field("_enableBoostMobile", _enableBoostMobile);
    field("_switchWheelsStiffnessPC", _switchWheelsStiffnessPC);
    field("_enableABSPC", _enableABSPC);
    field("_enableESPPC", _enableESPPC);
    field("_enableRadioPC", _enableRadioPC);
    field("_lightsButtonPC", _lightsButtonPC);
    field("_enableBoostPC", _enableBoostPC);
    field("_reset", _reset);
    field("_adAlert", _adAlert);
    field("LeftButton", LeftButton);
    field("RightButton", RightButton);
    field("AccelerometerButton", AccelerometerButton);
    field("BrakeButton", BrakeButton);
    field("HandBrakeButton", HandBrakeButton);
    field("LeftTurnButton", LeftTurnButton);
    field("RightTurnButton", RightTurnButton);
    field("AlarmButton", AlarmButton);
    field("RepairButton", RepairButton);
    field("ChangeViewButton", ChangeViewButton);
    field("RestartSceneButton", RestartSceneButton);
    field("SelectNextCarButton", SelectNextCarButton);
    field("raceGUI", raceGUI);
    field("mobileButtons", mobileButtons);
    field("pcButtons", pcButtons);
}

namespace {
bool Mobile() {
    return DefineHelper::IsMobile();
}
}  // namespace

// This and the accessors below return null when the platform's slot is empty, so callers have to
// check.
MobileUI::StateButton* MobileUI::LightsButton() const {
    return (Mobile() ? _lightsButtonMobile : _lightsButtonPC).Get();
}
MobileUI::StateButton* MobileUI::SwitchWheelsStiffness() const {
    return (Mobile() ? _switchWheelsStiffnessMobile : _switchWheelsStiffnessPC).Get();
}
MobileUI::StateButton* MobileUI::EnableABS() const {
    return (Mobile() ? _enableABSMobile : _enableABSPC).Get();
}
MobileUI::StateButton* MobileUI::EnableESP() const {
    return (Mobile() ? _enableESPMobile : _enableESPPC).Get();
}
MobileUI::StateButton* MobileUI::EnableRadio() const {
    return (Mobile() ? _enableRadioMobile : _enableRadioPC).Get();
}
ButtonWithRecharge* MobileUI::EnableBoost() const {
    return (Mobile() ? _enableBoostMobile : _enableBoostPC).Get();
}

// Takes a pointer to member, so one null-checked path serves all the press queries. With no
// instance or no button assigned, it reports not pressed.
bool MobileUI::Pressed(const engine::Handle<CustomButton> MobileUI::*button) {
    MobileUI* ui = Instance();
    return ui && (ui->*button) && (ui->*button)->Pressed();
}
bool MobileUI::LeftButtonPressed() {
    return Pressed(&MobileUI::LeftButton);
}
bool MobileUI::RightButtonPressed() {
    return Pressed(&MobileUI::RightButton);
}
bool MobileUI::AccelerometerButtonPressed() {
    return Pressed(&MobileUI::AccelerometerButton);
}
bool MobileUI::BrakeButtonPressed() {
    return Pressed(&MobileUI::BrakeButton);
}
bool MobileUI::HandBrakeButtonPressed() {
    return Pressed(&MobileUI::HandBrakeButton);
}

void MobileUI::Start() {
    // The parent is remembered because it is the object switched on and off, taking whatever
    // surrounds the text with it.
    if (_adAlert) _adAlertParent = _adAlert->GetObject().Parent();
    if (mobileButtons) mobileButtons->SetActive(Mobile());
    if (pcButtons) pcButtons->SetActive(!Mobile());
    if (raceGUI) raceGUI->SetActive(false);
    SetSwitchablePanelActive(true);

    // The argument is ignored, as the handler asks the quality controller itself, so 0 here does
    // not mean a level.
    OnEffectsQualityChange(0);
    OptionSettings::Quality::QualityEffectsController::onChange().Subscribe(
        *this, [this](int level) { OnEffectsQualityChange(level); });
    if (auto* localization = mv_Localization::Instance()) {
        localization->OnLanguageChange.Subscribe(*this,
                                                 [this](const auto&) { OnLanguageChange(); });
    }
    // Prepares the alert caption before the first countdown can arrive, even when there is no
    // localization instance to subscribe to.
    OnLanguageChange();
    services::InterstitialAdsShowTimer::onAdAlert().Subscribe(*this,
                                                              [this](int t) { OnAdAlert(t); });

    // Left-handed players get the phone set mirrored: pedals left, steering right.
    if (SettingsController::LeftHandControl().Value()) MirrorForLeftHand();
    // The new value can be ignored because mirroring twice restores the layout, so each switch
    // just mirrors once more.
    SettingsController::LeftHandControl().onSwitch.Subscribe(*this,
                                                             [this](bool) { MirrorForLeftHand(); });
}

namespace {

// Puts a control at the same place measured from the other side.
void MirrorSide(engine::ui::RectTransform& rect) {
    // Both anchors are read first, since each new one depends on the other's old value. Anchors 0
    // to 0.25 become 0.75 to 1, a pivot of 0 becomes 1 and an x of 40 becomes -40, still 40 inward
    // from its edge.
    const float min = rect.anchorMin.x, max = rect.anchorMax.x;
    rect.anchorMin.x = 1.0f - max;
    rect.anchorMax.x = 1.0f - min;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

engine::ui::RectTransform* RectOf(engine::Object* object) {
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void MobileUI::MirrorForLeftHand() {
    if (!mobileButtons) return;
    // The controls under the thumbs (those held to the bottom edge), and those
    // of the full-width panels among them, change sides. The rows along the
    // top stay, clear of the minimap in the top-right corner.
    std::vector<engine::Object*> controls = mobileButtons->Children();
    // The list grows inside the loop, so it is walked by index with the size read again each time;
    // push_back could invalidate iterators.
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* rect = RectOf(controls[i]);
        if (!rect) continue;
        // A full-width panel would look the same mirrored, so it stays put and its children join
        // the queue. Nested full-width panels are opened the same way.
        if (rect->anchorMin.x == 0.0f && rect->anchorMax.x == 1.0f) {
            for (engine::Object* inner : controls[i]->Children())
                controls.push_back(inner);
            continue;
        }
        // A top anchor of 0 means the control hangs from the bottom edge of its parent.
        if (rect->anchorMax.y == 0.0f) MirrorSide(*rect);
    }
    // The steering pair keeps left on the left.
    auto* left = LeftButton ? RectOf(&LeftButton->GetObject()) : nullptr;
    auto* right = RightButton ? RectOf(&RightButton->GetObject()) : nullptr;
    if (left && right) {
        // Mirroring reverses the pair's order. Buttons at 100 and 300 from the left edge land at
        // -100 and -300 from the right, with the left button outermost; trading places puts left
        // at -300 and right at -100.
        std::swap(left->anchorMin, right->anchorMin);
        std::swap(left->anchorMax, right->anchorMax);
        std::swap(left->pivot, right->pivot);
        std::swap(left->anchoredPosition, right->anchoredPosition);
    }
}

// Sets both layouts' panels without asking for the platform, as the inactive layout's parent keeps
// its panel hidden anyway.
void MobileUI::SetSwitchablePanelActive(bool isActive) {
    if (_switchablePanelMobile) _switchablePanelMobile->SetActive(isActive);
    if (_switchablePanelPc) _switchablePanelPc->SetActive(isActive);
}

void MobileUI::OnEffectsQualityChange(int) {
    // Low effects quality takes the repair button away, and any other level brings it back.
    if (RepairButton)
        RepairButton->GetObject().SetActive(
            !OptionSettings::Quality::QualityEffectsController::IsLow());
}

// Strips dots from both ends of the caption so that a number can follow it: "Loading..." becomes
// "Loading". Dots inside the text stay, and a caption of nothing but dots becomes empty.
void MobileUI::OnLanguageChange() {
    std::string caption = mv_Localization::GetLocalizedText("ui.loading");
    const size_t first = caption.find_first_not_of('.');
    const size_t last = caption.find_last_not_of('.');
    _alertLocalization = first == std::string::npos ? "" : caption.substr(first, last - first + 1);
}

void MobileUI::OnAdAlert(int time) {
    if (_adAlertParent) {
        if (_adAlertParent->ActiveSelf()) {
            // Zero ends the countdown: the alert is hidden and the text is left as it was.
            if (time == 0) {
                _adAlertParent->SetActive(false);
                return;
            }
        } else if (time > 0) {
            _adAlertParent->SetActive(true);
        }
    }
    // Joins the caption and the remaining time, so a time of 3 reads like "Loading 3".
    if (_adAlert) _adAlert->SetText(_alertLocalization + " " + std::to_string(time));
}

}  // namespace Tovr
