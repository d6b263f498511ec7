/*
 * Shows the gift calendar and the menu's gift button from RewardManager's state, and turns a tap
 * on the due slot into a claim. The tap passes from the slot's button through its OnItemClicked
 * event to the window, which claims the gift, refills the slots and then starts the ad. A slot
 * remembers just what its last Fill told it, so Fill has to run again after the calendar changes.
 * The menu button refreshes on the claim event and by polling the due state.
 */
#include "garage/rewards/RewardWindow.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/localization/TextCase.h"
#include "framework/localization/mv_Localization.h"
#include "garage/StoreBatch.h"
#include "garage/rewards/RewardIcons.h"
#include "garage/rewards/RewardManager.h"
#include "services/ads/AdvertisingViewer.h"

namespace Reward {
namespace {

// An unset handle is skipped, so a slot may lack some of its parts.
void SetActive(engine::Handle<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void RewardItemUI::Fields(engine::FieldList& field) {
    field("_icon", _icon);
    field("_outLine", _outLine);
    field("_back", _back);
    field("_givenMark", _givenMark);
    field("_givenBack", _givenBack);
    field("_countParent", _countParent);
    field("_dayNumber", _dayNumber);
    field("_count", _count);
    field("_button", _button);
}

void RewardItemUI::Awake() {
    if (_button) _button->onClick.Subscribe(*this, [this] { OnItemClick(); });
}

void RewardItemUI::Fill(int dayIndex) {
    RewardManager& calendar = RewardManager::Instance();
    _day = dayIndex;
    // Outside the calendar there is no reward: the icon then keeps its last picture and the count
    // is blank.
    auto reward = calendar.GetReward(dayIndex);
    _isCanGive = calendar.IsDailyRewardAvailable() && _day == calendar.AvailableRewardDayIndex();
    if (_dayNumber)
        _dayNumber->SetText(fmt::format(
            "{} <b>{}</b>", TextCase::ToUpper(mv_Localization::GetLocalizedText("ui.day")),
            dayIndex + 1));
    if (_icon && reward) {
        RewardIcon icon = ImageLoader::GetIcon(reward->type);
        _icon->SetIcon(icon.icon);
        _icon->color = icon.color;
    }
    bool given = calendar.IsDayGiven(dayIndex);
    SetActive(_outLine, _isCanGive);
    if (_button) _button->SetInteractable(_isCanGive);
    SetActive(_givenBack, given);
    SetActive(_givenMark, given);
    SetActive(_countParent, !given);
    // A single gift shows no number: a count of 1 gives an empty text, 5 gives "5".
    if (_count) _count->SetText(reward && reward->count > 1 ? std::to_string(reward->count) : "");
    SetActive(_back, !given);
    // Update leaves a slot that is not due alone, so a pulse cut off midway is reset here.
    if (!_isCanGive) GetTransform().localScale = glm::vec3(1);
}

void RewardItemUI::Update() {
    if (!_isCanGive) return;
    pulse_ += engine::Time::unscaledDeltaTime;
    // The scale swings between 0.95 and 1.05 once in 1.2 seconds, with the peak after 0.3.
    float scale = 1.0f + 0.05f * std::sin(pulse_ / kPulseSeconds * 2.0f * 3.14159265f);
    GetTransform().localScale = glm::vec3(scale, scale, 1);
}

void RewardItemUI::OnItemClick() {
    if ((_givenMark && _givenMark->ActiveSelf()) || !_isCanGive) return;
    // The slot marks itself taken before the claim is tried, which also stops a second tap.
    SetGiven();
    OnItemClicked.Raise(_day);
}

void RewardItemUI::SetGiven() {
    SetActive(_givenMark, true);
    SetActive(_givenBack, true);
    SetActive(_countParent, false);
    SetActive(_back, false);
    SetActive(_outLine, false);
    _isCanGive = false;
    if (_button) _button->SetInteractable(false);
    GetTransform().localScale = glm::vec3(1);
}

void RewardWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_dailyRewards", _dailyRewards);
    field("_closeButton", _closeButton);
}

void RewardWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    for (auto& slot : _dailyRewards)
        if (slot) slot->OnItemClicked.Subscribe(*this, [this](int day) { OnItemClicked(day); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void RewardWindow::OnShow(const std::any& data) {
    BaseWindow::OnShow(data);
    FillData();
}

void RewardWindow::FillData() {
    for (size_t i = 0; i < _dailyRewards.size(); ++i)
        if (_dailyRewards[i]) _dailyRewards[i]->Fill(int(i));
}

void RewardWindow::OnItemClicked(int day) {
    // The inner braces end the batch before the slots are refilled and the ad starts.
    bool claimed = false;
    {
        garage::StoreBatch batch;  // the gift and the claim land together
        claimed = RewardManager::Instance().AddRewardToUser(day);
    }
    // Refilling after a refused claim matters too: it takes back the marks that the tapped slot
    // set on itself.
    FillData();
    if (claimed) services::AdvertisingViewer::Instance().ShowRewarded(nullptr, nullptr, nullptr);
}

void DailyReward::Awake() {
    RewardManager::Instance().OnRewardCollected.Subscribe(*this, [this] { UpdateRewards(); });
    UpdateRewards();
}

void DailyReward::UpdateRewards() {
    RewardManager& calendar = RewardManager::Instance();
    auto next = calendar.GetDailyReward();
    if (_nextReward && next) {
        RewardIcon icon = ImageLoader::GetIcon(next->type);
        _nextReward->SetIcon(icon.icon);
        _nextReward->color = icon.color;
    }
    // Update compares against this value, so the button is redrawn when the due state changes and
    // not in each frame.
    shownAvailable_ = calendar.IsDailyRewardAvailable();
    if (_canBeCollectedIcon) _canBeCollectedIcon->SetActive(shownAvailable_);
}

// The gift falls due while the menu is open, too.
void DailyReward::Update() {
    if (RewardManager::Instance().IsDailyRewardAvailable() != shownAvailable_) UpdateRewards();
}

}  // namespace Reward
