#pragma once
// What scripts can read and do in the driving scene: the "traffic" state
// (each traffic car's id, position and speed) and the "view" command, which
// puts the main camera at a point looking a given way (for screenshots).

void AddDrivingScriptHooks();
