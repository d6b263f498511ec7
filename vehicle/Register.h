#pragma once
// Registers the vehicle components and assets by the names content files use,
// and names the physics layers the vehicle, traffic and race code rely on.

namespace Tovr {

void DefineGameLayers();
void RegisterVehicleTypes();

}  // namespace Tovr
