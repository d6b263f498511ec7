/*
 * Slides one shared text panel into view, holds it and slides it out again. ShowMessage() finds
 * the registered instance, and Show() sets the text and starts ShowProcess(), a routine that moves
 * the panel a step per frame through Place() and switches it off at the end.
 */
#include "framework/windows/GlobalMessage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
engine::Static<engine::Handle<GlobalMessage>>& Current() {
    static engine::Static<engine::Handle<GlobalMessage>> current;
    return current;
}
}  // namespace

GlobalMessage* GlobalMessage::Instance() {
    return Current()->Get();
}

void GlobalMessage::Awake() {
    // The first message keeps its place; a later one destroys its own object and must return
    // before it registers itself.
    if (Instance() && Instance() != this) {
        GetWorld().Destroy(&GetObject());
        return;
    }
    *Current() = engine::Handle<GlobalMessage>(this);
}

void GlobalMessage::ShowMessage(const std::string& text, float timeOnScreen) {
    if (GlobalMessage* message = Instance())
        message->Show(text, timeOnScreen);
    else
        engine::LogWarning("[GlobalMessage::ShowMessage] No message in this scene: {}", text);
}

void GlobalMessage::Show(const std::string& text, float timeOnScreen) {
    if (_message) _message->SetText(text);
    if (_messageObject) _messageObject->GetObject().SetActive(true);
    // Two routines at once would both move the panel, and the older could switch it off while the
    // newer text was still due.
    if (_disableProcess) StopRoutine(_disableProcess);
    _disableProcess = StartRoutine(ShowProcess(timeOnScreen));
}

void GlobalMessage::Place(glm::vec3 from, glm::vec3 to, float lerp) {
    if (!_messageObject) return;
    // The routine lets lerp run past 1; the clamp then holds the panel at its target. From
    // START_POS to END_POS, 0.5 gives y = 850 - 842 * 0.5 = 429.
    const glm::vec3 at = from + (to - from) * std::clamp(lerp, 0.0f, 1.0f);
    _messageObject->anchoredPosition = glm::vec2(at);
}

// The step grows as the time left shrinks, so the slide in ends well before
// the time is up (after about 0.79 s of 2 s) and the panel then holds still.
engine::Routine GlobalMessage::ShowProcess(float timeOnScreen) {
    float remaining = timeOnScreen;
    float lerp = 0;
    // A time of zero or less skips the slide in and goes directly to the slide out. Inside the
    // loop remaining is above zero, so the division is defined.
    while (remaining > 0) {
        Place(START_POS, END_POS, lerp);
        const float dt = engine::Time::unscaledDeltaTime;
        lerp += dt * (timeOnScreen / remaining);
        remaining -= dt;
        co_await engine::NextFrame{};
    }
    // With only 0.3 s the same growth reaches 1 after about 0.29 s, so this slide fills nearly its
    // whole time.
    remaining = kSlideOutSeconds;
    lerp = 0;
    while (remaining > 0) {
        Place(END_POS, START_POS, lerp);
        const float dt = engine::Time::unscaledDeltaTime;
        lerp += dt * (kSlideOutSeconds / remaining);
        remaining -= dt;
        co_await engine::NextFrame{};
    }
    if (_messageObject) _messageObject->GetObject().SetActive(false);
}
