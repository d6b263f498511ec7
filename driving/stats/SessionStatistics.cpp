#include "driving/stats/SessionStatistics.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/routines/CoroutineContainer.h"
#include "garage/wallet/BankAccount.h"
#include "vehicle/core/VehicleController.h"

namespace Statistics {
namespace {
constexpr float kRewardPerMetre = 0.5f;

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

Drift::~Drift() {
    *alive_ = false;
}

void Drift::FixedStep() {
    if (!Sample(lastSample_, FRAMES_INTERVAL)) return;
    glm::vec3 here = _vehicleController->GetTransform().Position();
    if (_vehicleController->IsDriftNow()) {
        if (_alreadyIn) {
            float step = glm::length(here - _prevPos);
            _currentProgress += step;
            _totalProgressM += step;
            if (_currentProgress > DISTANCE_THRESHOLD) _progressIsShown = true;
        }
        _alreadyIn = true;
        _prevPos = here;
    } else if (_alreadyIn) {
        std::shared_ptr<bool> alive = alive_;
        CoroutineContainer::DelayAction(DELAY_BETWEEN_RESET, [this, alive] {
            if (*alive) Reset();
        });
    }
}

void Drift::Reset() {
    if (_vehicleController->IsDriftNow()) return;
    if (!_alreadyIn) return;
    if (_progressIsShown) {
        _progressIsShown = false;
        lastReward_ = int(_currentProgress * kRewardPerMetre);
        BankAccount::AddValue(CurrencyType::Soft, lastReward_);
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
