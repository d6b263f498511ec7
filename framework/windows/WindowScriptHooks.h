#pragma once
// What scripts can read and do with the interface: the shown windows, the
// pressable buttons, the visible texts, the language and the sliding message,
// and `tap NAME`, a pointer press and release at the centre of an element
// through the same input path as a player's, and `scene NAME`, which
// loads a scene and starts it.

void AddWindowScriptHooks();
