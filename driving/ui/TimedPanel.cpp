/*
 * Keeps an end time on the game clock and hides once an update reaches it.
 */
#include "driving/ui/TimedPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace CheckPoints::GUI {

void TimedPanel::ShowTimed() {
    // Shown at 10 s with the default 2.5 s, it ends at 12.5 s.
    hideAt_ = engine::Time::time + _showDuration;
    GetObject().SetActive(true);
}

void TimedPanel::Hide() {
    GetObject().SetActive(false);
}

bool TimedPanel::IsShown() const {
    return GetObject().ActiveSelf();
}

void TimedPanel::Update() {
    if (engine::Time::time >= hideAt_) Hide();
}

}  // namespace CheckPoints::GUI
