/*
 * Tracks how far along its route a car has come, as a distance that the derived drivers add their
 * look-ahead to. TrackerStart searches the whole route for the nearest point, TrackerStep then
 * only moves forward from there, and Reseat searches a window around the old progress after a
 * reset. Each of them keeps the distance and the route point in step.
 */
#include "control/ai/PositioningAIControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kSampleStep = 0.5f;  // metres between the samples of the start search
constexpr float kMinAdvance = 0.5f;  // metres the progress moves at least per try
}  // namespace

void PositioningAIControl::Fields(engine::FieldList& field) {
    BaseAIControl::Fields(field);
    field("AIPath", AIPath);
}

bool PositioningAIControl::Finished() const {
    return AIPath && !AIPath->LoopedPath && _progressDistance >= AIPath->Length();
}

// The end is tested before the progress moves, so the step that reaches it still drives and the
// hold begins with the next one. The hand brake is written on every call, so a driver that wants
// it on must set it afterwards.
bool PositioningAIControl::HoldAtRouteEnd() {
    const bool finished = Finished();
    SetHandBrake(finished);
    if (finished) {
        ClearPedals();
        return true;
    }
    TrackerStep();
    return false;
}

bool PositioningAIControl::TrackerStart() {
    if (!AIPath) AIPath = Tovr::AIPath::FirstPath();
    if (!AIPath) {
        engine::LogError("AIPath not found");
        SetEnabled(false);
        return false;
    }
    // Tuning set on the bot itself wins over the route's.
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) {
        engine::LogError("AIConfig not found");
        SetEnabled(false);
        return false;
    }
    BaseAIConfig = AIConfigAsset->AIConfig;
    _progressPoint = AIPath->GetRoutePoint(0.0f);
    BindCar();
    // TrackerStart can run twice on one bot, and the test of _reset keeps it to a single
    // subscription.
    if (_car && !_reset) _reset = _car->Events().onReset.Subscribe(*this, [this] { Reseat(); });

    const glm::vec3 car = GetTransform().Position();
    auto squared = [&](float s) {
        const glm::vec3 d = AIPath->GetRoutePoint(s).Position - car;
        return glm::dot(d, d);
    };
    // Samples lie 0.5 m apart and the last may pass the end: a 10.2 m route is sampled up to 10.5.
    // On a tie the smaller distance is kept.
    float best = 0.0f, bestSquared = squared(0.0f);
    for (float s = 0.0f; s < AIPath->Length();) {
        s += kSampleStep;
        if (const float d = squared(s); d < bestSquared) best = s, bestSquared = d;
    }
    _progressDistance = best;
    _progressPoint = AIPath->GetRoutePoint(best);
    return true;
}

// The handler captures this object, so it must be unsubscribed before the object goes.
void PositioningAIControl::OnDestroy() {
    if (_car && _reset) _car->Events().onReset.Unsubscribe(_reset);
    _reset = {};
    BaseAIControl::OnDestroy();
}

void PositioningAIControl::Reseat() {
    if (!AIPath) return;
    const glm::vec3 car = GetTransform().Position();
    // With progress at 100 the window is -150 to 120 on a loop and 0 to 120 on an open route.
    // Searching only a window keeps the progress from jumping to a distant stretch that happens to
    // pass close by.
    float from = _progressDistance - kReseatBack, to = _progressDistance + kReseatAhead;
    if (!AIPath->LoopedPath) from = std::max(from, 0.0f), to = std::min(to, AIPath->Length());
    float best = _progressDistance, bestSquared = 3.4e38f;
    for (float s = from; s <= to; s += kSampleStep) {
        const glm::vec3 d = AIPath->GetRoutePoint(s).Position - car;
        if (const float q = glm::dot(d, d); q < bestSquared) best = s, bestSquared = q;
    }
    _progressDistance = best;
    _progressPoint = AIPath->GetRoutePoint(best);
    SpeedLimit = _progressPoint.SpeedLimit;
}

void PositioningAIControl::TrackerStep() {
    if (!AIPath) return;
    const glm::vec3 car = GetTransform().Position();
    const float speed = _car ? _car->CurrentSpeed : 0.0f;
    // With a step of 0.02 s, 30 m/s gives 0.6 m per try, while 10 m/s gives 0.2 m and is raised to
    // 0.5, so a standing car's progress can still move.
    const float advance = std::max(speed * engine::Time::kFixedDeltaTime, kMinAdvance);
    // However far the car is off its route, a lap's worth of tries is enough.
    const int maxTries = int(AIPath->Length() / kMinAdvance) + 1;
    for (int tries = 0; tries < maxTries; ++tries) {
        // The dot product is negative while the point lies behind the car along the route. A point
        // with no direction gives 0 and ends the loop.
        if (glm::dot(_progressPoint.Position - car, _progressPoint.Direction) >= 0.0f) break;
        _progressDistance += advance;
        _progressPoint = AIPath->GetRoutePoint(_progressDistance);
    }
    SpeedLimit = _progressPoint.SpeedLimit;
}

}  // namespace Tovr
