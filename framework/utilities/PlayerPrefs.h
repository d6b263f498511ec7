#pragma once
// Game code reaches the preference store by its plain name.

#include "engine/platform/PlayerPrefs.h"

using PlayerPrefs = engine::PlayerPrefs;
