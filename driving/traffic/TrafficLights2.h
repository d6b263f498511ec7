#pragma once
// A signalled crossing: four heads, north and south on one phase, east and
// west on the other. The two-digit status gives the first digit to the
// north and south heads and the second to east and west; each second the
// cycle moves on: 16 s green, 3 s yellow, 7 s all red, then the other way.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

class TrafficLight;

class TrafficLights2 : public engine::Component {
public:
    float countTime = 0;
    int step = 0;  // 0 green, 1 yellow, 2 all red
    int status = 13;
    engine::Handle<TrafficLight> trafficLight_N, trafficLight_S, trafficLight_E, trafficLight_W;

    static constexpr int kGreenCounts = 15;  // green lasts while the count is at most this
    static constexpr int kYellowCounts = 3;
    static constexpr int kAllRedCounts = 7;

    void Fields(engine::FieldList& field) override;

    /// One second of the cycle.
    void CycleStep();
    void SetHeads();

private:
    void Awake() override;
    void Start() override;
};
