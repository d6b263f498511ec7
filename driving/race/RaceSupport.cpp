/*
 * Ties one car to the race controller's events. Building a support subscribes it to prepare, start
 * and leave, and Teardown ends those subscriptions. Each support also enters itself in a shared
 * list, which is how Serves can tell whether a car already has one and EnsureFor can avoid adding
 * a second.
 */
#include "driving/race/RaceSupport.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "driving/race/RaceController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "vehicle/car/CarController.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace {

engine::Static<std::vector<RaceSupport*>> live;

// Keeps a race support for a car that has no behaviour owning one.
class RaceSupportHolder : public engine::Component {
public:
    // Owned here, so the support ends with the component, and the component with its object.
    std::unique_ptr<RaceSupport> support;
    void OnDestroy() override {
        if (support) support->Teardown();
        support.reset();
    }
};

}  // namespace

// The cast gives null for a vehicle that is not a CarController; such a support still subscribes,
// but its handlers return at once.
RaceSupport::RaceSupport(Tovr::VehicleController& vehicle)
    : _carController(dynamic_cast<Tovr::CarController*>(&vehicle)) {
    live->push_back(this);
    auto& events = Race::RaceController::Events();
    prepare_ = events.onPrepare.Subscribe([this](Race::RaceController&) { OnRacePrepare(); });
    start_ = events.onStart.Subscribe([this](Race::RaceController&) { OnRaceStart(); });
    // Leaving needs the same release as starting, so both events share a handler.
    leave_ = events.onLeave.Subscribe([this](Race::RaceController&) { OnRaceStart(); });
}

RaceSupport::~RaceSupport() {
    Teardown();
    std::erase(*live, this);
}

void RaceSupport::Teardown() {
    auto& events = Race::RaceController::Events();
    events.onPrepare.Unsubscribe(prepare_);
    events.onStart.Unsubscribe(start_);
    events.onLeave.Unsubscribe(leave_);
    // Emptied because Teardown can run twice: the holder calls it, then the destructor does.
    prepare_ = start_ = leave_ = {};
}

void RaceSupport::OnRacePrepare() {
    if (!_carController) return;
    _carController->SetBlockedControl(true);
    _carController->ChangeLaunchState(true);
    if (auto* damage = _carController->DamageController()) damage->TryRepair();
}

void RaceSupport::OnRaceStart() {
    if (!_carController) return;
    _carController->SetBlockedControl(false);
    _carController->ChangeLaunchState(false);
}

bool RaceSupport::Serves(const Tovr::VehicleController& vehicle) {
    return std::any_of(live->begin(), live->end(), [&](RaceSupport* support) {
        return support->_carController.Get() == &vehicle;
    });
}

// Repeated calls add nothing, since the new support lists itself while it is built.
void RaceSupport::EnsureFor(Tovr::CarController& car) {
    if (Serves(car)) return;
    auto* holder = car.GetObject().AddComponent<RaceSupportHolder>();
    holder->support = std::make_unique<RaceSupport>(car);
}
