#pragma once
// Gives the app services what the framework provides: texts in the current
// language, the sliding message, the music volume setting and the game data's
// ad settings.

void ConnectFrameworkToServices();
