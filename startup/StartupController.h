#pragma once
// The first scene's controller: sets the start language, fills the labels,
// runs the ten start-up steps behind the progress bar and opens the main menu
// when they are done. A failed step is logged and ends the application.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "startup/StepsLoader.h"
#include "startup/ui/StartupBar.h"
#include "startup/ui/StartupView.h"

namespace startup {

class StartupController : public engine::Component {
public:
    engine::Handle<StartupView> _view;
    engine::Handle<StartupBar> _bar;

    void Fields(engine::FieldList& field) override {
        field("_view", _view);
        field("_bar", _bar);
    }

    /// The ten steps in their order, with their numbers.
    static void AddSteps(StepsLoader& loader);

    StepsLoader* Loader() const { return _loader.get(); }
    /// The number of the step running now; 0 before the first.
    int CurrentStep() const { return currentStep_; }

private:
    void Awake() override;
    void Start() override;
    engine::Routine Sequence();
    void OnStepStarted(StepsLoader::Step& step);
    static void OnStepFailed(StepsLoader::Step& step, const std::string& message);

    std::unique_ptr<StepsLoader> _loader;
    int currentStep_ = 0;
};

}  // namespace startup
