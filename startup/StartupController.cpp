/*
 * Drives the first scene from one routine that builds the step queue, runs it, waits for the bar
 * and loads the main menu. The loader's events come back here: a started step moves the bar, and a
 * failed one is logged and quits the application. The view and the bar are both optional; without
 * a bar the steps run just the same.
 */
#include "startup/StartupController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/localization/mv_Localization.h"
#include "framework/utilities/ApplicationHelper.h"
#include "startup/steps/ConfigWebInitStep.h"
#include "startup/steps/ConfigWebLoadStep.h"
#include "startup/steps/DalInitStep.h"
#include "startup/steps/DebugConsoleInitStep.h"
#include "startup/steps/NewsLoadStep.h"
#include "startup/steps/PassSteps.h"
#include "startup/steps/VersionCheckStep.h"

namespace startup {
namespace {

constexpr const char* kMainMenuScene = "MainMenu";

}  // namespace

void StartupController::AddSteps(StepsLoader& loader) {
    // Steps run in call order; the loader does not sort by number, so a new step needs the right
    // place here and an unused number.
    loader.AddStep<FirstStep>(10);
    loader.AddStep<DebugConsoleInitStep>(20);
    loader.AddStep<ConfigWebLoadStep>(30);
    loader.AddStep<ConfigWebInitStep>(40);
    loader.AddStep<VersionCheckStep>(50);
    loader.AddStep<DalInitStep>(60);
    loader.AddStep<AppTrackingTransparencyStep>(65);
    loader.AddStep<GdprStep>(70);
    loader.AddStep<NewsLoadStep>(80);
    loader.AddStep<FinalStep>(90);
}

void StartupController::Awake() {
    mv_Localization::SetStartLanguage();
    if (_view) _view->Init();
}

void StartupController::Start() {
    StartRoutine(Sequence());
}

engine::Routine StartupController::Sequence() {
    _loader = std::make_unique<StepsLoader>();
    _loader->StepStarted.Subscribe(*this, [this](StepsLoader::Step& step) { OnStepStarted(step); });
    _loader->StepFailed.Subscribe(*this, &StartupController::OnStepFailed);
    AddSteps(*_loader);
    // The steps must be added first: the bar's upper end is the largest number, here 90, and would
    // be 0 for an empty loader.
    if (_bar) _bar->Setup(0, _loader->MaxStepNumber());
    co_await _loader->Run();
    if (_loader->PendingCount() > 0) co_return;  // a step failed: the application is quitting
    // The handle is tested at each check, so a bar that is gone ends the wait.
    engine::While barPlays{[bar = _bar] { return bar && bar->IsPlaying(); }};
    co_await barPlays;
    if (_bar) _bar->Kill();
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void StartupController::OnStepStarted(StepsLoader::Step& step) {
    currentStep_ = step.Number();
    if (_bar) _bar->Process(step.Number());
}

void StartupController::OnStepFailed(StepsLoader::Step& step, const std::string& message) {
    engine::LogError("[StartupController::OnStepFailed] Step {} ({}) failed: {}", step.Name(),
                     step.Number(), message);
    ApplicationHelper::Quit();
}

}  // namespace startup
