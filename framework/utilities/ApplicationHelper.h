#pragma once
// Ends the application: the start-up sequence after a failed step, and the
// main menu's quit confirmation.

#include "framework/utilities/Device.h"

struct ApplicationHelper {
    static void Quit() { Device::Quit(); }
};
