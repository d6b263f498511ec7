#pragma once
// The behaviours the driving scene gives a vehicle to run in each physics
// step: the player's car tracks its jumps and the drive's statistics; a
// bot's does nothing.

#include "driving/race/RaceSupport.h"
#include "driving/stats/FlightController.h"
#include "driving/stats/SessionStatistics.h"
#include "vehicle/core/IBehaviour.h"

namespace Behaviour {

class MyBehaviour : public Tovr::IBehaviour {
public:
    explicit MyBehaviour(Tovr::VehicleController& vehicle)
        : _flightController(vehicle), _sessionStatistics(vehicle), _raceSupport(vehicle) {}
    void FixedStep() override {
        _flightController.FixedStep();
        _sessionStatistics.FixedStep();
    }
    void Teardown() override {
        _flightController.Teardown();
        _sessionStatistics.Teardown();
        _raceSupport.Teardown();
    }
    ::FlightController& FlightController() { return _flightController; }
    Statistics::SessionStatistics& SessionStatistics() { return _sessionStatistics; }

private:
    ::FlightController _flightController;
    Statistics::SessionStatistics _sessionStatistics;
    ::RaceSupport _raceSupport;
};

class BotBehaviour : public Tovr::IBehaviour {
public:
    void FixedStep() override {}
    void Teardown() override {}
};

}  // namespace Behaviour
