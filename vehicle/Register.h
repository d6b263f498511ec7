#pragma once
// Registers the vehicle components and assets by the names content files use.

namespace Tovr {

void RegisterVehicleTypes();

}  // namespace Tovr
