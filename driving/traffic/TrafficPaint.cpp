/*
 * Overrides the body's colour with a random pick; without a body or colours nothing changes.
 */
#include "driving/traffic/TrafficPaint.h"

#include "engine/core/Random.h"

void TrafficPaint::OnEnable() {
    if (!Body || Colours.empty()) return;
    const engine::Color& c = Colours[size_t(engine::Random::Range(0, int(Colours.size())))];
    Body->SetColourOverride(c.ToVec4());
}
