#pragma once
// Putting the player's rig on a car: one rig at a time, made from the rig
// prefab of the platform (the touch one on a phone), and its camera the only
// one that draws.

namespace engine {
class World;
}

namespace Tovr {

class CarController;
class PlayerController;

/// Keeps `player` when it already drives `car`; otherwise destroys it and
/// makes a fresh rig. The rig is bound to `car` (IsInitialized tells whether
/// it took) and the scene's other cameras step aside. Returns the rig, or
/// nullptr (logged) when no rig can be made.
PlayerController* BindPlayerRig(engine::World& world, PlayerController* player, CarController* car);

}  // namespace Tovr
