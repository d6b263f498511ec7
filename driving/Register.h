#pragma once
// Registers the driving scene's components and data assets by name.

void RegisterDrivingTypes();
