/*
 * Fills the rows of the daily tasks window and turns their clicks into actions on
 * DailyTasksHandler. A row keeps only its slot number and two state flags; it raises that slot
 * through its events, and the window, subscribed in Awake, claims or swaps the task at that index.
 * After a claim or a swap UpdateUI refills the rows from the handler's list, so the handler stays
 * the single source of task state and the rows are only a view of it.
 */
#include "garage/tasks/DailyTasksWindow.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "garage/StoreBatch.h"
#include "garage/rewards/RewardIcons.h"
#include "garage/tasks/DailyTasksHandler.h"
#include "services/ads/AdvertisingViewer.h"

namespace DailyTasks {
namespace {

// Layout references may be unset, so an empty handle is skipped.
void SetActive(engine::Handle<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void DailyTaskItemUI::Fields(engine::FieldList& field) {
    field("_icon", _icon);
    field("_progressVisual", _progressVisual);
    field("_progressBar", _progressBar);
    field("_givenMark", _givenMark);
    field("_givenBack", _givenBack);
    field("_back", _back);
    field("_progressText", _progressText);
    field("_description", _description);
    field("_count", _count);
    field("_getButton", _getButton);
    field("_refreshButton", _refreshButton);
}

void DailyTaskItemUI::Awake() {
    if (_getButton)
        _getButton->onClick.Subscribe(*this, [this] {
            // Both flags are read at click time, so a row refilled with another task obeys its new
            // state without subscribing again.
            if (_canEnd && !_hasBeenGiven) OnGetClicked.Raise(_slot);
        });
    if (_refreshButton)
        _refreshButton->onClick.Subscribe(*this, [this] { OnChangeClicked.Raise(_slot); });
}

// Writes every part that SetGiven may have hidden, because a row is reused for whatever task now
// sits in its slot.
void DailyTaskItemUI::Fill(int slot, const DailyTaskItem& item) {
    _slot = slot;
    _canEnd = item.IsCanEnd();
    if (_description) _description->SetText(item.GetDescription());
    if (_count) _count->SetText(std::to_string(item.reward.count));
    if (_icon) {
        Reward::RewardIcon icon = Reward::ImageLoader::GetIcon(item.reward.type);
        _icon->SetIcon(icon.icon);
        _icon->color = icon.color;
    }
    // A claimed task needs no buttons or progress, so the rest of the fill is skipped.
    if (item.IsFinished) {
        SetGiven();
        return;
    }
    _hasBeenGiven = false;
    SetActive(_givenMark, false);
    SetActive(_givenBack, false);
    SetActive(_progressBar, true);
    if (_count) _count->GetObject().SetActive(true);
    SetActive(_back, true);
    if (_getButton) {
        _getButton->GetObject().SetActive(true);
        _getButton->SetInteractable(_canEnd);
    }
    if (_refreshButton) _refreshButton->GetObject().SetActive(!_canEnd);
    if (_progressText)
        _progressText->SetText(fmt::format("{}/{}", item.Progress, item.maxProgress));
    // A task with 3 of 4 steps done fills 0.75 of the bar; a maximum of 0 shows it full instead of
    // dividing by zero.
    if (_progressVisual)
        _progressVisual->fillAmount =
            item.maxProgress > 0 ? float(item.Progress) / item.maxProgress : 1;
    // Update stops scaling a row that cannot be claimed, so a size left over from pulsing must be
    // undone here.
    if (!_canEnd) GetTransform().localScale = glm::vec3(1);
}

void DailyTaskItemUI::SetGiven() {
    _hasBeenGiven = true;
    SetActive(_givenMark, true);
    SetActive(_givenBack, true);
    if (_count) _count->GetObject().SetActive(false);
    SetActive(_back, false);
    SetActive(_progressBar, false);
    if (_getButton) _getButton->GetObject().SetActive(false);
    if (_refreshButton) _refreshButton->GetObject().SetActive(false);
    // The flag set above ends the pulse at any point of its swing, hence the return to normal
    // size.
    GetTransform().localScale = glm::vec3(1);
}

// Pulses a claimable row between 0.985 and 1.015 of its size, about once every 1.26 seconds (2π /
// 5). Unscaled time keeps it moving while game time is paused.
void DailyTaskItemUI::Update() {
    if (!_canEnd || _hasBeenGiven) return;
    pulse_ += engine::Time::unscaledDeltaTime;
    float scale = 1.0f + 0.015f * std::sin(pulse_ * 5.0f);
    GetTransform().localScale = glm::vec3(scale, scale, 1);
}

void DailyTasksWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_dailyTasks", _dailyTasks);
    field("_closeButton", _closeButton);
}

void DailyTasksWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    for (auto& row : _dailyTasks)
        if (row) {
            row->OnGetClicked.Subscribe(*this, [this](int slot) { GetReward(slot); });
            row->OnChangeClicked.Subscribe(*this, [this](int slot) { ChangeDailyTask(slot); });
        }
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void DailyTasksWindow::OnShow(const std::any& data) {
    BaseWindow::OnShow(data);
    FillData();
}

void DailyTasksWindow::FillData() {
    DailyTasksHandler::Instance().GetCurrentTasks();
    UpdateUI();
}

void DailyTasksWindow::UpdateUI() {
    const auto& tasks = DailyTasksHandler::Instance().Tasks();
    for (size_t i = 0; i < _dailyTasks.size(); ++i) {
        if (!_dailyTasks[i]) continue;
        // With five rows and three tasks, rows 0 to 2 are filled and rows 3 and 4 are hidden.
        _dailyTasks[i]->GetObject().SetActive(i < tasks.size());
        if (i < tasks.size()) _dailyTasks[i]->Fill(int(i), tasks[i]);
    }
}

void DailyTasksWindow::GetReward(int slot) {
    {
        garage::StoreBatch batch;  // the reward and the claim land together
        DailyTasksHandler::Instance().GetReward(slot);
    }
    UpdateUI();
}

void DailyTasksWindow::ChangeDailyTask(int slot) {
    // The ad's callback can run after the window is gone. The handle is tested then, so the task
    // is still swapped but the redraw is skipped.
    engine::Handle<DailyTasksWindow> self(this);
    services::AdvertisingViewer::Instance().ShowRewarded(
        [self, slot] {
            DailyTasksHandler::Instance().ChangeTask(slot);
            if (self) self->UpdateUI();
        },
        nullptr, nullptr);
}

}  // namespace DailyTasks
