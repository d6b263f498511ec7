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
    // A claim keeps out the cars of one lane as well, which would otherwise share.
    if (ClaimedAgainst(s, self)) return false;
    engine::Object* holderObject = GetNodeZeroCar(s);
    TrafficCar* holder = holderObject ? holderObject->GetComponent<TrafficCar>() : nullptr;
    const bool turningAcross =
        s == 0 ? car.nodeSteerCarefully || car.nodeSteerCarefully2 : car.nodeSteerCarefully;
    const bool holderAhead = holderObject && car.GetBehind() &&
                             car.GetBehind()->GetComponentInParent<TrafficCar>() == holder;
    if (holder && !holderAhead && holder != &car && !holder->GoesBefore(car) &&
        ((holder->Get_avanceNode() && !turningAcross) || (car.Insistent() && !holder->Moving())))
        SetNodeZero(s, car.myOldWay.Get(), self, true);
    if (GetNodeZeroCar(s) == self) return true;
    if (GetNodeZeroWay(s) != car.myOldWay.Get()) return false;
    return holder && holder->myOldSideAtual == car.myOldSideAtual;
}

void KVZWaypointsContainer::ClaimNodeZero(int side, TrafficCar& car) {
    auto& claim = side == 0 ? nodeZeroClaim0 : nodeZeroClaim1;
    engine::Object* claimant = claim.Get();
    const TrafficCar* other = claimant ? claimant->GetComponent<TrafficCar>() : nullptr;
    if (!other || other == &car || !other->Insistent() || car.GoesBefore(*other))
        claim = engine::Handle<engine::Object>(&car.GetObject());
}

bool KVZWaypointsContainer::ClaimedAgainst(int side, const engine::Object* nodeCar) const {
    const engine::Object* claimant = (side == 0 ? nodeZeroClaim0 : nodeZeroClaim1).Get();
    if (!claimant || claimant == nodeCar) return false;
    const TrafficCar* other = claimant->GetComponent<TrafficCar>();
    if (!other || !other->Insistent()) return false;
    const TrafficCar* asking = nodeCar ? nodeCar->GetComponent<TrafficCar>() : nullptr;
    if (!asking) return true;
    // A car already let in drives on; the claim waits until it has passed.
    return !asking->LetIn() && !asking->GoesBefore(*other);
}
