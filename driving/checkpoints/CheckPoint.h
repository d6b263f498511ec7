#pragma once
// Base of every challenge placed in the city, and of the race waypoints: a
// trigger volume, an id unique per map, world labels, and a completion flag
// kept in the preference store under a key of id, map and mode. A completed
// checkpoint stays inactive in every later drive of that map and mode.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

class Trigger;
namespace engine {
class Collider;
}
namespace engine::ui {
class Text;
}
namespace Tovr {
class VehicleController;
}

namespace CheckPoints {

namespace GUI {
class CheckPointGUIController;
}

class CheckPoint : public engine::Component {
public:
    using Labels = std::vector<engine::Handle<engine::ui::Text>>;

    Labels _headerTexts;
    Labels _descriptionsTexts;
    Labels thresholdTexts;
    Labels rewardTexts;
    engine::Handle<Trigger> _trigger;
    int _id = 0;

    /// Raised once, when the checkpoint is completed; the manager listens.
    engine::Event<CheckPoint&> onComplete;

    CheckPoint();
    void Fields(engine::FieldList& field) override;

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    bool IsCompleted() const { return isCompleted_; }
    /// "CheckPoint_" id "_" map "_" mode, from the current map and mode.
    std::string PrefsKey() const;

    /// Marks it done for good: stored, announced, deactivated.
    void Complete();
    void Enable(bool state);
    void SetHeaderText(const std::string& key);
    void SetDescriptionText(const std::string& key);

    /// The kind named in the script state ("speed", "jump", ...); empty for waypoints.
    virtual std::string Kind() const { return {}; }

    virtual void OnUnitsSwitch(int units) { (void)units; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnEnterTrigger(engine::Collider& collider) { (void)collider; }
    virtual void OnExitTrigger(engine::Collider& collider) { (void)collider; }
    virtual void OnLanguageChanged() {}
    /// Whether the flag is read on creation (race waypoints are never completed).
    virtual bool Completable() const { return true; }
    /// The subclass's creation step; runs only for an open checkpoint.
    virtual void AwakeOpen() {}

    GUI::CheckPointGUIController* guiController() const;

    static void SetAll(const Labels& labels, const std::string& text);

private:
    bool isCompleted_ = false;
    engine::Connection enter_, exit_, language_;
};

/// The vehicle a collider belongs to (on its body's object), or null.
Tovr::VehicleController* VehicleOf(engine::Collider& collider);

}  // namespace CheckPoints
