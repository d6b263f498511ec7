#pragma once
// The daily tasks window: one row per task with its description, progress
// and reward. A reached task is claimed with its button; one not yet done can
// be swapped for another after a watched ad.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "garage/tasks/DailyTaskItem.h"

namespace DailyTasks {

class DailyTaskItemUI : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _icon, _progressVisual;
    engine::Handle<engine::Object> _progressBar, _givenMark, _givenBack, _back;
    engine::Handle<engine::ui::Text> _progressText, _description, _count;
    engine::Handle<engine::ui::Button> _getButton, _refreshButton;
    engine::Event<int> OnChangeClicked, OnGetClicked;  // the row's slot

    void Fields(engine::FieldList& field) override;
    void Fill(int slot, const DailyTaskItem& item);
    void SetGiven();

private:
    void Awake() override;
    void Update() override;

    int _slot = 0;
    bool _canEnd = false;
    bool _hasBeenGiven = false;
    float pulse_ = 0;
};

class DailyTasksWindow : public BaseWindow {
public:
    std::vector<engine::Handle<DailyTaskItemUI>> _dailyTasks;
    engine::Handle<engine::ui::Button> _closeButton;

    void Fields(engine::FieldList& field) override;
    void OnShow(const std::any& data) override;
    void FillData();

private:
    void Awake() override;
    void UpdateUI();
    void GetReward(int slot);
    void ChangeDailyTask(int slot);
};

}  // namespace DailyTasks
