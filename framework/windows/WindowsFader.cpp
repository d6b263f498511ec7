/*
 * Runs a fade as two legs of one tween. Fade stores the callbacks and starts the leg to dark; the
 * tween's finish signal, subscribed in Awake, brings control to OnFinished, which starts the leg
 * back and is called again at its end. _isStart tells the two calls apart.
 */
#include "framework/windows/WindowsFader.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace {
engine::Static<engine::Handle<WindowsFader>>& Current() {
    static engine::Static<engine::Handle<WindowsFader>> current;
    return current;
}
}  // namespace

WindowsFader* WindowsFader::Instance() {
    return Current()->Get();
}

void WindowsFader::Awake() {
    *Current() = engine::Handle<WindowsFader>(this);
    if (_tween) finished_ = _tween->m_OnFinish.Subscribe(*this, [this] { OnFinished(); });
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
}

void WindowsFader::Fade(float duration, std::function<void()> onEnd,
                        std::function<void()> onFaded) {
    _onEnd = std::move(onEnd);
    _onFaded = std::move(onFaded);
    _isStart = true;
    fading_ = true;
    // Nothing behind the overlay takes a press until the fade is over.
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    if (!_tween) return;
    // Each leg gets half the time: a duration of 1.0 sets the tween to 0.5.
    _tween->Duration = duration * 0.5f;
    _tween->StartTween();
}

void WindowsFader::RemoveCallbacks() {
    _onEnd = nullptr;
    _onFaded = nullptr;
}

void WindowsFader::OnFinished() {
    if (_isStart) {
        _isStart = false;
        // The callback runs from a local copy, so it may call RemoveCallbacks or Fade without
        // destroying the function being executed.
        if (auto faded = _onFaded) faded();
        if (_tween) _tween->StartReverseTween(false);
        return;
    }
    fading_ = false;
    if (auto end = _onEnd) end();
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
}
