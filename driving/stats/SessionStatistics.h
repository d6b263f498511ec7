#pragma once
// What the player did in this drive, for the pause window: distance driven,
// distance drifted (each drift of more than 5 m paid at half a coin a metre
// about 3 s after it ends) and the sum of jump distances. Nothing is stored.

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tovr {
class VehicleController;
}

namespace Statistics {

class Drive {
public:
    static constexpr int DRIVE_FRAMES_INTERVAL = 50;
    explicit Drive(Tovr::VehicleController& vehicle);
    void FixedStep();
    float ProgressKm() const { return _progressM / 1000.0f; }

private:
    Tovr::VehicleController* _vehicleController;
    glm::vec3 _prevPos;
    float _progressM = 0.0f;
    long long lastSample_ = -1;
};

class Drift {
public:
    static constexpr float DISTANCE_THRESHOLD = 5.0f;  // metres before the panel shows
    static constexpr int FRAMES_INTERVAL = 5;
    static constexpr float DELAY_BETWEEN_RESET = 3.0f;  // seconds
    static constexpr const char* DISTANCE_DRIFT_KEY = "ui.window.pause.drift";
    static constexpr const char* COLOR_VALUE = "#21BAA0";

    explicit Drift(Tovr::VehicleController& vehicle);
    ~Drift();
    void FixedStep();
    float ProgressKm() const { return _totalProgressM / 1000.0f; }
    float Current() const { return _currentProgress; }
    int LastReward() const { return lastReward_; }

private:
    void Reset();
    void ShowProgress();

    Tovr::VehicleController* _vehicleController;
    glm::vec3 _prevPos{0.0f};
    float _currentProgress = 0.0f;
    float _totalProgressM = 0.0f;
    bool _progressIsShown = false;
    bool _alreadyIn = false;
    int lastReward_ = 0;
    long long lastSample_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Jump {
public:
    explicit Jump(Tovr::VehicleController& vehicle);
    void Teardown();
    float ProgressKm() const { return _progressM / 1000.0f; }

private:
    Tovr::VehicleController* _vehicleController;
    float _progressM = 0.0f;
    engine::Connection landing_;
};

class SessionStatistics {
public:
    static constexpr float M_IN_KM = 1000.0f;
    explicit SessionStatistics(Tovr::VehicleController& vehicle)
        : _drive(vehicle), _drift(vehicle), _jump(vehicle) {}
    void FixedStep() {
        _drive.FixedStep();
        _drift.FixedStep();
    }
    void Teardown() { _jump.Teardown(); }
    float DriveProgress() const { return _drive.ProgressKm(); }
    float DriftProgress() const { return _drift.ProgressKm(); }
    float JumpProgress() const { return _jump.ProgressKm(); }
    const Drift& DriftPart() const { return _drift; }

private:
    Drive _drive;
    Drift _drift;
    Jump _jump;
};

}  // namespace Statistics
