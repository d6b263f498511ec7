/*
 * Gives the driving scene one place to reach its checkpoint panels and to hear when an offer opens
 * or closes. The handles are filled through Fields, the accessors hand them out as plain pointers,
 * and Start links the offer panels to the two static events.
 */
#pragma once
// The driving scene's holder of the checkpoint panels, the career progress
// bar and the race turn indicator; it tells when any of the three offer
// panels is shown or hidden.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

// These two live outside CheckPoints::GUI, hence the leading :: where the class uses them.
class Progress;
class RaceTurn;

namespace CheckPoints::GUI {

class SpeedFail;
class DistanceProgress;
class JumpFail;
class Reward;
class WatchAd;
class DoubleReward;
class StartRace;

class CheckPointGUIController : public engine::Component {
public:
    engine::Handle<GUI::SpeedFail> _speedFail;
    engine::Handle<GUI::DistanceProgress> _distanceProgress;
    engine::Handle<GUI::JumpFail> _jumpFail;
    engine::Handle<GUI::Reward> _reward;
    engine::Handle<GUI::WatchAd> _watchAd;
    engine::Handle<GUI::DoubleReward> _doubleReward;
    engine::Handle<GUI::StartRace> _startRace;
    engine::Handle<::Progress> _progress;
    engine::Handle<::RaceTurn> _raceTurn;

    static engine::Event<>& SomeWindowShown();
    static engine::Event<>& SomeWindowHidden();

    void Fields(engine::FieldList& field) override;

    // Inside the class the name of an accessor hides the panel type of the same name, so the types
    // need GUI:: or :: in front. A panel may be unset, so callers check the pointer.
    GUI::SpeedFail* SpeedFail() const { return _speedFail.Get(); }
    GUI::DistanceProgress* DistanceProgress() const { return _distanceProgress.Get(); }
    GUI::JumpFail* JumpFail() const { return _jumpFail.Get(); }
    GUI::Reward* Reward() const { return _reward.Get(); }
    GUI::WatchAd* WatchAd() const { return _watchAd.Get(); }
    GUI::DoubleReward* DoubleReward() const { return _doubleReward.Get(); }
    GUI::StartRace* StartRace() const { return _startRace.Get(); }
    ::Progress* Progress() const { return _progress.Get(); }
    ::RaceTurn* RaceTurn() const { return _raceTurn.Get(); }

protected:
    void Start() override;
};

}  // namespace CheckPoints::GUI
