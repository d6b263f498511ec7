#pragma once
// The jump-miss panel lives beside the speed-miss panel.
#include "driving/ui/SpeedFail.h"
