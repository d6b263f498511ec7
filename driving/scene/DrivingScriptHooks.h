#pragma once
// What scripts can read and do in the driving scene: the "traffic" state
// (each traffic car's id, position, speed, status, whether it stands on a
// road and upright), the "place" command for the player's car, "loadlevel"
// (a scene through the loading screen, as a drive or the way out does), and the
// "view" command, which puts the main camera at a point looking a given way
// (for screenshots).

void AddDrivingScriptHooks();
