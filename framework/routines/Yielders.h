#pragma once
// Wait objects cached per exact duration, so routines that wait the same time
// again and again share one object. Durations are compared by exact float
// equality: two that differ in the last bit are two entries. Entries stay for
// the life of the process.

#include <functional>
#include <unordered_map>

#include "engine/core/Routine.h"

class Yielders {
public:
    /// The shared wait of exactly `seconds` of game time.
    static const engine::Seconds& WaitForSeconds(float seconds);
    /// The shared wait of exactly `seconds` of real time.
    static const engine::RealSeconds& WaitForSecondsRealtime(float seconds);
    static const engine::EndOfFrame& EndOfFrame();
    /// The shared wait for the next physics step.
    static const engine::FixedStep& FixedUpdate();

    struct FloatComparer {
        bool operator()(float x, float y) const { return x == y; }
        size_t operator()(float x) const { return std::hash<float>{}(x); }
    };

    static constexpr size_t kInitialCapacity = 50;
    using TimeIntervals = std::unordered_map<float, engine::Seconds, FloatComparer, FloatComparer>;
    using RealTimeIntervals =
        std::unordered_map<float, engine::RealSeconds, FloatComparer, FloatComparer>;
};
