#include "driving/stats/FlightController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "garage/wallet/BankAccount.h"
#include "vehicle/core/VehicleController.h"

FlightController::FlightController(Tovr::VehicleController& vehicle)
    : _vehicleController(&vehicle) {
    VehicleEvents& events = vehicle.Events();
    jump_ = events.onJump.Subscribe([this] { OnJump(); });
    landing_ = events.onLanding.Subscribe([this](float d) { OnLanding(d); });
    roof_ = events.onRoofLanding.Subscribe([this](float d) { OnLanding(d); });
    reset_ = events.onReset.Subscribe([this] { OnReset(); });
    _jumpPos = vehicle.GetTransform().Position();
}

void FlightController::Teardown() {
    if (!_vehicleController) return;
    VehicleEvents& events = _vehicleController->Events();
    events.onJump.Unsubscribe(jump_);
    events.onLanding.Unsubscribe(landing_);
    events.onRoofLanding.Unsubscribe(roof_);
    events.onReset.Unsubscribe(reset_);
    _vehicleController = nullptr;
}

void FlightController::OnJump() {
    _jumpPos = _vehicleController->GetTransform().Position();
    _onGround = false;
}

void FlightController::FixedStep() {
    if (_onGround || !_vehicleController) return;
    long long frame = engine::Time::frameCount;
    if (frame % FRAMES_INTERVAL != 0 || frame == lastSample_) return;
    lastSample_ = frame;
    _distance = glm::length(_vehicleController->GetTransform().Position() - _jumpPos);
    // Open end: the distance panel shows from SHOW_PROGRESS_THRESHOLD once the
    // checkpoint panels exist.
    if (_distance >= SHOW_PROGRESS_THRESHOLD) _progressIsShown = true;
}

void FlightController::OnLanding(float distance) {
    _progressIsShown = false;
    lastReward_ = int(distance * kRewardPerMetre);
    // A short hop is not a jump: only from the threshold on is anything paid.
    if (distance >= SHOW_PROGRESS_THRESHOLD)
        BankAccount::AddValue(CurrencyType::Soft, lastReward_);
    else
        lastReward_ = 0;
    _distance = 0;
    _onGround = true;
    if (_vehicleController) _jumpPos = _vehicleController->GetTransform().Position();
}

void FlightController::OnReset() {
    OnLanding(_distance);
}
