#pragma once
// What scripts can read and do with the framework's windows: the shown
// windows, the language and the sliding message, and `scene NAME`, which
// loads a scene and starts it.

void AddWindowScriptHooks();
