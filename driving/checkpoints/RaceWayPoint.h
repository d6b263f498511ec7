#pragma once
// One point of a race route. The player collects only the lit point (the
// current target), bots register every point they pass; each accepted entry
// is announced with the point's index and the member's id. The lit point
// shows its marker and runs its turn hint.

#include "driving/checkpoints/CheckPoint.h"
#include "driving/race/Turn.h"

namespace CheckPoints {

class RaceWayPoint : public CheckPoint {
public:
    using PointType = Race::Turn::PointType;

    Race::Turn _turn;
    engine::Handle<engine::Object> _render;  // the marker, on while the point is the target

    /// Every accepted entry: (point, index, member id).
    static engine::Event<RaceWayPoint&, int, int>& onEnter();
    engine::Event<int, int> onEnterOld;

    RaceWayPoint();
    void Fields(engine::FieldList& field) override;

    void Activate(engine::Object* myCar, int index, bool isFinish);
    void Show();
    void Hide();
    void HideFinal();
    void Reactivate();

    int Index() const { return _index; }
    PointType Type() const { return _type; }
    bool IsActive() const { return _isActive; }
    bool IsCanCollect() const { return _isCanCollect; }
    Race::Turn& GetTurn() { return _turn; }

    /// An entry by the member with this id (what the trigger reports).
    void Enter(int memberId);

protected:
    void Update() override;
    void OnEnterTrigger(engine::Collider& collider) override;
    bool Completable() const override { return false; }

private:
    bool _isCanCollect = false;
    PointType _type = PointType::Intermediate;
    int _index = 0;
    bool _isActive = false;
};

}  // namespace CheckPoints
