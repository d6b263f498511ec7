#pragma once
// The whole-screen fade to dark and back, with one callback at the dark
// midpoint (where the caller swaps the scene, resets the car or starts a
// race) and one at the end. The overlay takes every press while it fades.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/Tweens.h"

class WindowsFader : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;    // the dark overlay
    engine::Handle<ZRTK::Tween::mv_TweenCurveAlpha> _tween;  // its alpha tween

    void Fields(engine::FieldList& field) override {
        field("_canvasGroup", _canvasGroup);
        field("_tween", _tween);
    }

    /// The scene's fader: the last one made.
    static WindowsFader* Instance();

    /// Fades to dark in half of `duration`, calls onFaded, fades back, calls onEnd.
    void Fade(float duration, std::function<void()> onEnd, std::function<void()> onFaded);
    /// Forgets both callbacks; the fade itself goes on.
    void RemoveCallbacks();
    /// The tween's end: the midpoint or the end of the fade.
    void OnFinished();
    bool IsFading() const { return fading_; }

private:
    void Awake() override;

    std::function<void()> _onFaded, _onEnd;
    bool _isStart = false;
    bool fading_ = false;
    engine::Connection finished_;
};
