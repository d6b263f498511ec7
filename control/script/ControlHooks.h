#pragma once
// What scripts read of and do to the player's car: the "car" key of the
// state, "autopilot on|off", where the race driver takes the car round the
// current route, and "gamepad ..." for a virtual pad.

namespace Tovr {

class CarController;

void AddControlScriptHooks();
/// The car the player drives (or the autopilot does for the player), or null.
CarController* PlayerCar();

}  // namespace Tovr
