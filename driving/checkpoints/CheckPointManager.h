#pragma once
// The owner of the map's checkpoints: counts the completed ones for the
// career progress, hides and shows them around races, and relabels their
// thresholds, one checkpoint a frame, when the player switches units.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace CheckPoints {

class CheckPoint;

class CheckPointManager : public engine::Component {
public:
    std::vector<engine::Handle<CheckPoint>> _checkPoints;
    /// Raised after a checkpoint is completed.
    engine::Event<CheckPoint&> onSomeComplete;

    CheckPointManager();
    void Fields(engine::FieldList& field) override;

    void HideAll();
    void ShowAll();
    float Progress01() const;
    int ProgressPercent() const;
    int CompletedPoints() const { return _completedPoints; }
    const std::vector<engine::Handle<CheckPoint>>& CheckPoints() const { return _checkPoints; }

    void OnUnitsSwitch(int units);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnComplete(CheckPoint& checkPoint);
    engine::Routine Relabel(int units);

    engine::RoutineId _unitsSwitching;
    engine::Connection units_;
    int _completedPoints = 0;
};

}  // namespace CheckPoints
