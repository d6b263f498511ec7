#pragma once
// Holds the player's car on the start while a race is prepared (control
// blocked, launch mode on, damage repaired) and frees it when the race
// starts or is left. The player's behaviour owns one; a car that has none
// when a race starts is given one that lives with the car.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Tovr {
class CarController;
class VehicleController;
}  // namespace Tovr

class RaceSupport {
public:
    explicit RaceSupport(Tovr::VehicleController& vehicle);
    ~RaceSupport();
    RaceSupport(const RaceSupport&) = delete;
    RaceSupport& operator=(const RaceSupport&) = delete;

    void OnRacePrepare();
    void OnRaceStart();
    void Teardown();

    /// Gives the car a race support when none serves it yet.
    static void EnsureFor(Tovr::CarController& car);
    static bool Serves(const Tovr::VehicleController& vehicle);

private:
    engine::Handle<Tovr::CarController> _carController;
    engine::Connection prepare_, start_, leave_;
};
