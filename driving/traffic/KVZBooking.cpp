// Entry bookings: a car holds node 0 of the lane it is about to drive into,
// so that a car from a crossing road waits; cars from one lane share it.

#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/TrafficCar.h"

engine::Object* KVZWaypointsContainer::GetNodeZeroOldWay(int side) const {
    engine::Object* holder = GetNodeZeroCar(side);
    const TrafficCar* car = holder ? holder->GetComponent<TrafficCar>() : nullptr;
    return car ? car->myOldWay.Get() : nullptr;
}

bool KVZWaypointsContainer::BookNodeZero(TrafficCar& car) {
    const int s = car.sideAtual;
    engine::Object* self = &car.GetObject();
    if (SetNodeZero(s, car.myOldWay.Get(), self, false)) return true;
    engine::Object* holderObject = GetNodeZeroCar(s);
    TrafficCar* holder = holderObject ? holderObject->GetComponent<TrafficCar>() : nullptr;
    const bool turningAcross =
        s == 0 ? car.nodeSteerCarefully || car.nodeSteerCarefully2 : car.nodeSteerCarefully;
    const bool holderAhead = holderObject && car.GetBehind() &&
                             car.GetBehind()->GetComponentInParent<TrafficCar>() == holder;
    if (holder && holder->Get_avanceNode() && !holderAhead && !turningAcross)
        SetNodeZero(s, car.myOldWay.Get(), self, true);
    if (GetNodeZeroCar(s) == self) return true;
    if (GetNodeZeroWay(s) != car.myOldWay.Get()) return false;
    return holder && holder->myOldSideAtual == car.myOldSideAtual;
}
