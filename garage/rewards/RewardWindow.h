#pragma once
// The daily gift calendar: one slot per day, the due day outlined and
// pulsing, days taken marked. Claiming credits the gift, and a rewarded ad
// follows; the gift does not depend on the ad.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"

namespace Reward {

class RewardItemUI : public engine::Component {
public:
    static constexpr float kPulseSeconds = 1.2f;

    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::Object> _outLine, _back, _givenMark, _givenBack, _countParent;
    engine::Handle<engine::ui::Text> _dayNumber, _count;
    engine::Handle<engine::ui::Button> _button;
    engine::Event<int> OnItemClicked;

    void Fields(engine::FieldList& field) override;

    void Fill(int dayIndex);
    void SetGiven();
    bool IsCanGive() const { return _isCanGive; }

private:
    void Awake() override;
    void Update() override;
    void OnItemClick();

    int _day = 0;
    bool _isCanGive = false;
    float pulse_ = 0;
};

class RewardWindow : public BaseWindow {
public:
    std::vector<engine::Handle<RewardItemUI>> _dailyRewards;
    engine::Handle<engine::ui::Button> _closeButton;

    void Fields(engine::FieldList& field) override;
    void OnShow(const std::any& data) override;
    void FillData();

private:
    void Awake() override;
    void OnItemClicked(int day);
};

/// The main menu's gift button: the icon of the next gift, and a marker when it is due.
class DailyReward : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _nextReward;
    engine::Handle<engine::Object> _canBeCollectedIcon;

    void Fields(engine::FieldList& field) override {
        field("_nextReward", _nextReward);
        field("_canBeCollectedIcon", _canBeCollectedIcon);
    }
    void UpdateRewards();

private:
    void Awake() override;
    void OnEnable() override { UpdateRewards(); }
    void Update() override;

    bool shownAvailable_ = false;
};

}  // namespace Reward
