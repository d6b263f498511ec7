#pragma once
// The driver base of the route bots: it keeps a bot's progress along its
// route, the route distance of the point abreast of the car, and the speed
// limit there. The race and drift bots derive from it.

#include "control/ai/AIPath.h"
#include "control/ai/BaseAIControl.h"
#include "engine/core/Event.h"

namespace Tovr {

class PositioningAIControl : public BaseAIControl {
public:
    engine::Handle<Tovr::AIPath> AIPath;
    float SpeedLimit = 0.0f;  // at the progress point, metres per second

    void Fields(engine::FieldList& field) override;

    float ProgressDistance() const { return _progressDistance; }
    const AIPath::RoutePoint& ProgressPoint() const { return _progressPoint; }
    /// An open route's end has been reached; never on a looped route.
    bool Finished() const;

    /// Finds the route, the tuning and the start progress, and takes the car.
    /// False, with the reason logged and the driver disabled, when there is
    /// no route or no tuning.
    bool TrackerStart();
    /// Moves the progress point along while it lies behind the car.
    void TrackerStep();
    /// The start of a route bot's step: at an open route's end the car is
    /// held on the hand brake with no pedals and the step ends there (true);
    /// otherwise the hand brake is let go and the progress moved on.
    bool HoldAtRouteEnd();
    /// Finds the progress again near where the car is now, from a little
    /// ahead of the old progress back as far as a car can have been put back.
    /// Run when the car is put back on the road: the progress never moves
    /// back on its own, and a bot that kept it would steer from the reset
    /// point straight for where it got stuck.
    void Reseat();

    static constexpr float kReseatBack = 250.0f;  // metres behind the progress
    static constexpr float kReseatAhead = 20.0f;  // metres ahead of it

protected:
    void Start() override { TrackerStart(); }
    void FixedUpdate() override { TrackerStep(); }
    void OnDestroy() override;

    float _progressDistance = 0.0f;
    AIPath::RoutePoint _progressPoint;

private:
    engine::Connection _reset;
};

}  // namespace Tovr
