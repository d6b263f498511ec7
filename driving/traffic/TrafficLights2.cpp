/*
 * Runs a crossing as a small state machine on a one-second timer. Start draws which axis begins
 * with green and shows it, CycleStep counts seconds and changes step and status together, and
 * SetHeads splits the status into one digit for each pair of heads.
 */
#include "driving/traffic/TrafficLights2.h"

#include "driving/traffic/TrafficLight.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void TrafficLights2::Fields(engine::FieldList& field) {
    field("trafficLight_N", trafficLight_N);
    field("trafficLight_S", trafficLight_S);
    field("trafficLight_E", trafficLight_E);
    field("trafficLight_W", trafficLight_W);
}

void TrafficLights2::Awake() {
    auto find = [this](engine::Handle<TrafficLight>& head, const char* name) {
        if (head) return;
        if (engine::Object* child = GetObject().Find(name))
            head = engine::Handle<TrafficLight>(child->GetComponent<TrafficLight>());
    };
    find(trafficLight_N, "N");
    find(trafficLight_S, "S");
    find(trafficLight_E, "E");
    find(trafficLight_W, "W");
}

void TrafficLights2::Start() {
    countTime = 0;
    step = 0;
    // 13 gives east and west the first green, 31 gives it to north and south.
    status = engine::Random::Range(1, 8) < 4 ? 13 : 31;
    SetHeads();
    float delay = float(engine::Random::Range(0, 4));
    InvokeRepeating("CycleStep", delay, 1.0f, [this] { CycleStep(); });
}

// One full turn runs 13, 12, 41, 31, 21, 14 and back to 13. Both 41 and 14 show red all round; the
// 4 marks the pair that goes green next, which is how the last step picks 31 or 13. The count
// restarts on each change, so green ends on its 16th call.
void TrafficLights2::CycleStep() {
    countTime += 1;
    int next = status;
    switch (step) {
        case 0:
            if (countTime > kGreenCounts) {
                next = status == 13 ? 12 : 21;
                step = 1;
            }
            break;
        case 1:
            if (countTime >= kYellowCounts) {
                next = status == 12 ? 41 : 14;
                step = 2;
            }
            break;
        default:
            if (countTime >= kAllRedCounts) {
                next = status == 14 ? 13 : 31;
                step = 0;
            }
            break;
    }
    if (next != status) {
        status = next;
        countTime = 0;
        SetHeads();
    }
}

void TrafficLights2::SetHeads() {
    const std::string first(1, char('0' + status / 10)), second(1, char('0' + status % 10));
    for (auto* head : {&trafficLight_N, &trafficLight_S})
        if (*head) (*head)->SetStatus(first);
    for (auto* head : {&trafficLight_E, &trafficLight_W})
        if (*head) (*head)->SetStatus(second);
}
