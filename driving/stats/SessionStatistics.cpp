/*
 * Keeps three running distances for one vehicle. Drive and Drift poll its position in the physics
 * step and add up the straight pieces between samples, while Jump only listens to the landing
 * event. A drift is closed by a delayed Reset rather than at the moment the sliding stops, so a
 * short break need not split it. Jump's subscription is the one thing Teardown has to undo, and it
 * needs the vehicle alive for that.
 */
#include "driving/stats/SessionStatistics.h"

#include "driving/race/RaceScene.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DistanceProgress.h"
#include "driving/ui/Reward.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/routines/CoroutineContainer.h"
#include "garage/wallet/BankAccount.h"
#include "vehicle/core/VehicleController.h"

namespace Statistics {
namespace {
constexpr float kRewardPerMetre = 0.5f;

// True at most once per matching frame, however many physics steps it holds. Each caller passes
// its own `last`, so one counter's sample does not use up another's.
bool Sample(long long& last, int interval) {
    long long frame = engine::Time::frameCount;
    if (frame % interval != 0 || frame == last) return false;
    last = frame;
    return true;
}
}  // namespace

Drive::Drive(Tovr::VehicleController& vehicle)
    : _vehicleController(&vehicle), _prevPos(vehicle.GetTransform().Position()) {}

void Drive::FixedStep() {
    if (!Sample(lastSample_, DRIVE_FRAMES_INTERVAL)) return;
    glm::vec3 here = _vehicleController->GetTransform().Position();
    _progressM += glm::length(here - _prevPos);
    _prevPos = here;
}

Drift::Drift(Tovr::VehicleController& vehicle) : _vehicleController(&vehicle) {}

// Delayed actions may outlive this object; they share the flag and skip Reset once it is false.
Drift::~Drift() {
    *alive_ = false;
}

void Drift::FixedStep() {
    if (!Sample(lastSample_, FRAMES_INTERVAL)) return;
    glm::vec3 here = _vehicleController->GetTransform().Position();
    if (_vehicleController->IsDriftNow()) {
        // The first sample of a drift only sets the start point, since _prevPos is still zero or
        // left from an earlier drift.
        if (_alreadyIn) {
            float step = glm::length(here - _prevPos);
            _currentProgress += step;
            _totalProgressM += step;
            if (_currentProgress > DISTANCE_THRESHOLD) ShowProgress();
        }
        _alreadyIn = true;
        _prevPos = here;
    } else if (_alreadyIn) {
        // Queued at each sample until a Reset goes through; the guards there turn away actions
        // that find the car sliding again or the drift already closed.
        std::shared_ptr<bool> alive = alive_;
        CoroutineContainer::DelayAction(DELAY_BETWEEN_RESET, [this, alive] {
            if (*alive) Reset();
        });
    }
}

// The drift's distance on the driving scene's distance panel, like a jump's.
void Drift::ShowProgress() {
    auto* panels = Race::RaceScene::Panels();
    auto* panel = panels ? panels->DistanceProgress() : nullptr;
    if (panel && !_progressIsShown) panel->Show();
    _progressIsShown = true;
    if (panel) panel->SetDistance(int(_currentProgress), DISTANCE_DRIFT_KEY, COLOR_VALUE);
}

void Drift::Reset() {
    if (_vehicleController->IsDriftNow()) return;
    if (!_alreadyIn) return;
    // The flag marks a drift that passed the threshold, whether or not a panel exists, so payment
    // does not depend on the UI. 12.6 m gives int(6.3), 6 coins.
    if (_progressIsShown) {
        _progressIsShown = false;
        auto* panels = Race::RaceScene::Panels();
        if (auto* panel = panels ? panels->DistanceProgress() : nullptr) panel->Hide();
        lastReward_ = int(_currentProgress * kRewardPerMetre);
        BankAccount::AddValue(CurrencyType::Soft, lastReward_);
        if (auto* reward = panels ? panels->Reward() : nullptr)
            reward->Show(CurrencyType::Soft, lastReward_);
    }
    _alreadyIn = false;
    _currentProgress = 0;
}

Jump::Jump(Tovr::VehicleController& vehicle) : _vehicleController(&vehicle) {
    landing_ = vehicle.Events().onLanding.Subscribe([this](float d) { _progressM += d; });
}

void Jump::Teardown() {
    if (_vehicleController) _vehicleController->Events().onLanding.Unsubscribe(landing_);
    _vehicleController = nullptr;
}

}  // namespace Statistics
