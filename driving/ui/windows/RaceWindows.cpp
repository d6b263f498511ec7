#include "driving/ui/windows/RaceWindows.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

namespace {

template <class T>
T* Find() {
    return engine::World::Current().FindObjectOfType<T>(true);
}

}  // namespace

void FinishWindow::Show() {
    if (auto* window = Find<FinishWindow>()) window->GetObject().SetActive(true);
}

void FinishWindow::Hide() {
    if (auto* window = Find<FinishWindow>()) window->GetObject().SetActive(false);
}

bool FinishWindow::IsShown() {
    auto* window = Find<FinishWindow>();
    return window && window->GetObject().ActiveSelf();
}

void RestartQuestionWindow::Fields(engine::FieldList& field) {
    field("_yesButton", _yesButton);
    field("_noButton", _noButton);
}

void RestartQuestionWindow::Awake() {
    if (_yesButton) _yesButton->onClick.Subscribe(*this, [this] { OnYes(); });
    if (_noButton) _noButton->onClick.Subscribe(*this, [this] { OnNo(); });
}

void RestartQuestionWindow::ShowWindow(std::function<void()> onYes, std::function<void()> onNo) {
    auto* window = Find<RestartQuestionWindow>();
    if (!window) {
        // No one to ask: the race ends as lost rather than hanging.
        engine::LogError("[RestartQuestionWindow::ShowWindow] The scene has no restart question");
        if (onNo) onNo();
        return;
    }
    window->onYes_ = std::move(onYes);
    window->onNo_ = std::move(onNo);
    window->GetObject().SetActive(true);
}

bool RestartQuestionWindow::IsShown() {
    auto* window = Find<RestartQuestionWindow>();
    return window && window->GetObject().ActiveSelf();
}

void RestartQuestionWindow::OnYes() {
    Answer(true);
}

void RestartQuestionWindow::OnNo() {
    Answer(false);
}

void RestartQuestionWindow::Answer(bool yes) {
    if (!GetObject().ActiveSelf()) return;
    auto handler = yes ? std::move(onYes_) : std::move(onNo_);
    onYes_ = nullptr;
    onNo_ = nullptr;
    GetObject().SetActive(false);
    if (handler) handler();
}

// The back key dismisses the question as a no, so a lost race never hangs.
void RestartQuestionWindow::Update() {
    if (engine::Runtime::Exists() &&
        engine::Runtime::Get().GetInput().GetKeyDown(engine::Key::Escape))
        OnNo();
}
