/*
 * Follows one vehicle's jumps through its events. Take-off stores the start point and clears the
 * ground flag, FixedStep samples the distance while the car is off the ground, and landing, roof
 * landing and reset all end in OnLanding, which settles the jump and puts the state back for the
 * next one. The handlers capture this object, so Teardown has to come before either it or the
 * vehicle is gone.
 */
#include "driving/stats/FlightController.h"

#include "driving/checkpoints/JumpCheckPoint.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DistanceProgress.h"
#include "driving/ui/Reward.h"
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
    // Several physics steps can fall in one frame; lastSample_ lets only the first of them
    // through, so frame 10 is sampled once and the next sample comes at frame 15 at the earliest.
    if (frame % FRAMES_INTERVAL != 0 || frame == lastSample_) return;
    lastSample_ = frame;
    _distance = glm::length(_vehicleController->GetTransform().Position() - _jumpPos);
    if (_distance < SHOW_PROGRESS_THRESHOLD && !_hasCheckPoint) return;
    auto* panels = Race::RaceScene::Panels();
    auto* panel = panels ? panels->DistanceProgress() : nullptr;
    if (!panel) return;
    if (!_progressIsShown) panel->Show();
    _progressIsShown = true;
    panel->SetDistance(int(_distance), DISTANCE_JUMP_KEY, COLOR_VALUE);
}

void FlightController::SetCheckPoint(CheckPoints::JumpCheckPoint* checkPoint) {
    _checkPoint = checkPoint;
    // Kept apart from the handle: if the handle reads empty by the landing, the jump still counts
    // as a checkpoint's and is not paid.
    _hasCheckPoint = checkPoint != nullptr;
}

void FlightController::OnLanding(float distance) {
    auto* panels = Race::RaceScene::Panels();
    if (_progressIsShown)
        if (auto* panel = panels ? panels->DistanceProgress() : nullptr) panel->Hide();
    _progressIsShown = false;
    lastReward_ = 0;
    if (_hasCheckPoint) {
        auto checkPoint = _checkPoint;
        // Cleared before the call, so a checkpoint set from inside it is not wiped afterwards.
        SetCheckPoint(nullptr);
        if (checkPoint) checkPoint->OnLanding(distance);
    } else if (!_onGround && distance >= SHOW_PROGRESS_THRESHOLD) {
        // Only a jump under way is paid, and a short hop is not a jump. A car
        // that tips onto its roof while driving has not jumped, and a jump
        // that lands on its wheels and then rolls over was paid on landing.
        lastReward_ = int(distance * kRewardPerMetre);
        // The cast drops the fraction: 27 m gives 13.5, paid as 13.
        BankAccount::AddValue(CurrencyType::Soft, lastReward_);
        if (auto* reward = panels ? panels->Reward() : nullptr)
            reward->Show(CurrencyType::Soft, lastReward_);
    }
    _distance = 0;
    _onGround = true;
    if (_vehicleController) _jumpPos = _vehicleController->GetTransform().Position();
}

void FlightController::OnReset() {
    // The reset event brings no distance, so the last sample stands in; on the ground that is 0
    // and nothing is paid.
    OnLanding(_distance);
}
