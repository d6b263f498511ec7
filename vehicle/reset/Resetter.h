#pragma once
// Strategies that put a vehicle back on the road: the common one to the
// nearest free lane point, the race one to the last race point passed. Every
// reset ends with the vehicle's onReset. Where no point can be used (none
// handed over, all busy, no race running) the vehicle is righted where it
// stands instead, so a reset always ends.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Tovr {
class VehicleController;
}

class Resetter {
public:
    explicit Resetter(Tovr::VehicleController& vehicle) : vehicleController(&vehicle) {}
    virtual ~Resetter() = default;

    virtual void ResetToRoad() = 0;
    /// Rights the vehicle where it stands, then onReset.
    void ResetOnCurrentPos();
    /// A car or something on layerMask within 2.5 m of the point.
    bool PointIsBusy(const engine::Object& point) const;
    virtual void Teardown() {}

    unsigned layerMask = 0;

protected:
    void ResetTo(const engine::Object& point);

    Tovr::VehicleController* vehicleController;
};

class CommonResetter : public Resetter {
public:
    explicit CommonResetter(Tovr::VehicleController& vehicle);

    /// The candidate points: every child of every container, in order.
    void SetContainers(const std::vector<engine::Object*>& containers);
    void SetPoints(const std::vector<engine::Object*>& points);
    /// Starts the search on the vehicle (one frame per busy point).
    void ResetToRoad() override;

private:
    struct PointWithDistance {
        engine::Handle<engine::Object> Transform;
        float distanceSqr = 0.0f;
    };
    std::vector<PointWithDistance> _allPoints;
};

class RaceResetter : public Resetter {
public:
    static constexpr int DEFAULT_POINT = -1;

    RaceResetter(Tovr::VehicleController& vehicle, int memberId);

    /// The current race: its start and its points in order; a null start ends it.
    void SetRace(engine::Object* start, std::vector<engine::Object*> points);
    void OnPointEnter(int pointIndex, int memberId);
    void ResetToRoad() override;
    int PointIndex() const { return _pointIndex; }

private:
    int _memberId;
    int _pointIndex = DEFAULT_POINT;
    engine::Handle<engine::Object> _start;
    std::vector<engine::Handle<engine::Object>> _points;
};
