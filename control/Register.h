#pragma once
// Registers the driving-control types (input, rig, camera, HUD, AI drivers)
// by the names content files use, and adds their script hooks.

namespace Tovr {

void RegisterControlTypes();

}  // namespace Tovr
