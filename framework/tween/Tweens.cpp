/*
 * Runs each tween as a routine that steps once per frame. The start calls stop the running
 * routines first, so a new run does not compete with an old one for the same property. The member
 * duration is linear progress shared by both directions: forward runs raise it to 1, reverse runs
 * lower it to 0. Eased shapes that progress, either as the value to show or as the rate at which a
 * second value catches up with it. Disabling a tween clears the progress and drops the run without
 * a finish event.
 */
#include "framework/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace ZRTK::Tween {

namespace {
// The runs below take their step from here, not from Delta(). A delay in real seconds can
// therefore run out during a pause, while the progress after it waits for game time.
float FrameTime() {
    return engine::Time::deltaTime;
}
}  // namespace

float mv_TweenBase::Delta() {
    return engine::Time::unscaledDeltaTime;
}

// The clamp matters because the last step usually carries progress past an end, where the raw
// curves leave 0 to 1.
float mv_TweenBase::Eased(float t) const {
    return std::clamp(Easing::Do(t, easingType_, easingMode_), 0.0f, 1.0f);
}

// --- Alpha ------------------------------------------------------------------

void mv_TweenCurveAlpha::Fields(engine::FieldList& field) {
    field("OnStart", OnStart);
    field("AlphaOnStart", AlphaOnStart);
    field("Loop", Loop);
    field("Delay", Delay);
    field("Duration", Duration);
    field("m_Curve", m_Curve);
    field("m_EasingInType", easingType_);
    field("m_EasingMode", easingMode_);
    field("m_Canvas", m_Canvas);
}

void mv_TweenCurveAlpha::Awake() {
    if (!m_Canvas) m_Canvas = GetObject().GetComponent<engine::ui::CanvasGroup>();
}

void mv_TweenCurveAlpha::OnEnable() {
    // Looks again in case Awake found no canvas group; without one, neither the starting alpha nor
    // the automatic run takes place.
    if (!m_Canvas) m_Canvas = GetObject().GetComponent<engine::ui::CanvasGroup>();
    if (!m_Canvas) {
        engine::Log("Not canvas");
        return;
    }
    isInitializated = true;
    // Set before the run starts, so the canvas already shows the first key's alpha during Delay.
    if (AlphaOnStart && !m_Curve.keys.empty()) SetAlpha(m_Curve.keys.front().value);
    if (OnStart) StartTween();
}

void mv_TweenCurveAlpha::OnDisable() {
    duration = 0;
    StopAllRoutines();
}

void mv_TweenCurveAlpha::SetAlpha(float alpha) {
    if (m_Canvas) m_Canvas->alpha = alpha;
}

void mv_TweenCurveAlpha::StartTween() {
    duration = 0;
    StopAllRoutines();
    StartRoutine(Forward());
}

void mv_TweenCurveAlpha::StartReverseTween(bool desactive) {
    // Clearing the progress makes Reverse fall back to a start of 1, so the alpha runs back from
    // the curve's end even if a forward run was cut short.
    duration = 0;
    StopAllRoutines();
    StartRoutine(Reverse(desactive));
}

engine::Routine mv_TweenCurveAlpha::Forward() {
    // Without a canvas the run ends here and m_OnFinish is not raised.
    if (!m_Canvas) co_return;
    if (Delay > 0) co_await engine::RealSeconds{Delay};
    float time = 0;
    while (time < 1) {
        duration += FrameTime() / Duration;
        // time chases the linear progress, closing an eased share of the gap each frame. With
        // quintic out, Duration 1 and frames of 0.1 s, the first frame closes 0.41 of a 0.1 gap
        // (time 0.041) and the second 0.67 of the next gap (time 0.148).
        time += (duration - time) * Eased(duration);
        SetAlpha(m_Curve(time));
        co_await engine::NextFrame{};
    }
    // A looping tween starts a fresh run, Delay included, and does not raise m_OnFinish.
    if (Loop) {
        duration = 0;
        StartTween();
        co_return;
    }
    m_OnFinish.Raise();
}

engine::Routine mv_TweenCurveAlpha::Reverse(bool desactive) {
    if (Delay > 0) co_await engine::RealSeconds{Delay};
    const float start = std::clamp(duration > 0 ? duration : 1.0f, 0.0f, 1.0f);
    float time = duration = start;
    while (time > 0) {
        duration -= FrameTime() / Duration;
        SetAlpha(m_Curve(time));
        time += (duration - time) * Eased(1 - duration);
        co_await engine::NextFrame{};
    }
    // The loop shows each step's value from before the step; end on the start.
    SetAlpha(m_Curve(0));
    // Raised before this run switches the object off, so handlers are called ahead of that change.
    m_OnFinish.Raise();
    if (desactive) GetObject().SetActive(false);
}

// --- Scale ------------------------------------------------------------------

void mv_TweenCurveScale::Fields(engine::FieldList& field) {
    field("OnStart", OnStart);
    field("ApplyOnStart", ApplyOnStart);
    field("Delay", Delay);
    field("Duration", Duration);
    field("Multiplier", Multiplier);
    field("X", X);
    field("Y", Y);
    field("Z", Z);
    field("m_EasingInType", easingType_);
    field("m_EasingMode", easingMode_);
}

// An axis whose curve has no keys counts as 0, which flattens the object on that axis when
// applied.
glm::vec3 mv_TweenCurveScale::First() const {
    auto first = [](const engine::Curve& c) { return c.keys.empty() ? 0 : c.keys.front().value; };
    return {first(X), first(Y), first(Z)};
}

glm::vec3 mv_TweenCurveScale::Last() const {
    auto last = [](const engine::Curve& c) { return c.keys.empty() ? 0 : c.keys.back().value; };
    return {last(X), last(Y), last(Z)};
}

void mv_TweenCurveScale::OnEnable() {
    if (ApplyOnStart) GetTransform().localScale = First() * Multiplier;
    if (OnStart) StartTween();
}

void mv_TweenCurveScale::OnDisable() {
    duration = 0;
    StopAllRoutines();
}

void mv_TweenCurveScale::StartTween() {
    duration = 0;
    StopAllRoutines();
    StartRoutine(Forward());
}

void mv_TweenCurveScale::StartReverseTween(bool desactive) {
    // Unlike the alpha tween, this keeps duration, so Reverse can start from the progress a
    // forward run had reached. On an inactive object no run starts, so there is no finish event
    // either.
    StopAllRoutines();
    if (GetObject().ActiveInHierarchy()) StartRoutine(Reverse(desactive));
}

engine::Routine mv_TweenCurveScale::Forward() {
    if (Delay > 0) co_await engine::Seconds{Delay};
    while (duration < 1) {
        duration += FrameTime() / Duration;
        // The eased progress is the curve position itself here, with no second value chasing it.
        GetTransform().localScale = At(Eased(duration)) * Multiplier;
        co_await engine::NextFrame{};
    }
    // Lands exactly on the end, since an easing can stop short of it: exponential out gives about
    // 0.999 at 1.
    GetTransform().localScale = Last() * Multiplier;
    m_OnFinish.Raise();
}

// The multiplier holds on the way back too, so the reverse starts where the
// forward run ended instead of jumping.
engine::Routine mv_TweenCurveScale::Reverse(bool desactive) {
    if (Delay > 0) co_await engine::Seconds{Delay};
    // Progress of 0.4 starts the way back at 0.4; 0 or less, as after a finished reverse run,
    // starts it at 1. The clamp trims the overshoot of a finished forward run, such as 1.05.
    const float start = std::clamp(duration > 0 ? duration : 1.0f, 0.0f, 1.0f);
    float time = duration = start;
    while (duration > 0) {
        duration -= FrameTime() / Duration;
        // From a start of 1 with quintic out, a step to 0.9 closes 0.41 of the gap and puts time
        // at about 0.959.
        time += (duration - time) * Eased(1 - duration);
        GetTransform().localScale = At(time) * Multiplier;
        co_await engine::NextFrame{};
    }
    GetTransform().localScale = First() * Multiplier;
    m_OnFinish.Raise();
    if (desactive) GetObject().SetActive(false);
}

// --- Position ---------------------------------------------------------------

void mv_TweenPosition::Fields(engine::FieldList& field) {
    field("onEnable", onEnable);
    field("Delay", Delay);
    field("Duration", Duration);
    field("tweenTarget", tweenTarget);
    field("vector", vector);
    field("m_EasingInType", easingType_);
    field("m_EasingMode", easingMode_);
}

void mv_TweenPosition::Awake() {
    // Origin() and Target() use this as the resting end of the motion, so it is taken before a run
    // moves the object.
    defaultVector = GetTransform().localPosition;
}

void mv_TweenPosition::OnEnable() {
    if (!onEnable) return;
    // Places the object at its starting point at once, so it does not wait at its resting position
    // during Delay.
    if (tweenTarget == TweenOrigin::From) GetTransform().localPosition = vector;
    StartTween();
}

void mv_TweenPosition::OnDisable() {
    duration = 0;
    StopAllRoutines();
}

void mv_TweenPosition::StartTween() {
    duration = 0;
    StopAllRoutines();
    StartRoutine(Forward());
}

void mv_TweenPosition::StartReverseTween(bool desactive) {
    StopAllRoutines();
    if (GetObject().ActiveInHierarchy()) StartRoutine(Reverse(desactive));
}

engine::Routine mv_TweenPosition::Forward() {
    if (Delay > 0) co_await engine::RealSeconds{Delay};
    while (duration < 1) {
        duration += FrameTime() / Duration;
        // With a resting x of 0 and vector x of 100, an eased fraction of 0.41 gives 41 for To and
        // 59 for From.
        GetTransform().localPosition = Origin() + (Target() - Origin()) * Eased(duration);
        co_await engine::NextFrame{};
    }
    GetTransform().localPosition = Target();
    onFinish.Raise();
}

engine::Routine mv_TweenPosition::Reverse(bool desactive) {
    if (Delay > 0) co_await engine::RealSeconds{Delay};
    duration = std::clamp(duration > 0 ? duration : 1.0f, 0.0f, 1.0f);
    while (duration > 0) {
        duration -= FrameTime() / Duration;
        // Uses the same eased mapping as Forward, so the object retraces its path, and a run cut
        // short at 0.4 turns back from about where it stands.
        GetTransform().localPosition =
            Origin() + (Target() - Origin()) * Eased(std::max(duration, 0.0f));
        co_await engine::NextFrame{};
    }
    // Needed for easings that do not reach 0, such as exponential in, which gives about 0.001
    // there.
    GetTransform().localPosition = Origin();
    onFinish.Raise();
    if (desactive) GetObject().SetActive(false);
}

// --- Helper -----------------------------------------------------------------

void TweenHelper::SetActiveTween(engine::Object& object, bool active) {
    ITween* tween = nullptr;
    // Takes the first component that is a tween; further tweens on the same object are not started
    // from here.
    for (auto& component : object.Components())
        if ((tween = dynamic_cast<ITween*>(component.get()))) break;
    if (active) {
        object.SetActive(true);
        // StartTween stops running routines first, so a run already begun by enabling the object
        // is restarted rather than doubled.
        if (tween) tween->StartTween();
    } else if (object.ActiveSelf() && tween) {
        // The object stays on while the reverse run plays; passing true makes that run switch it
        // off at its end.
        tween->StartReverseTween(true);
    } else {
        // With no tween to play, or with the object already off, there is no way back to show.
        object.SetActive(false);
    }
}

}  // namespace ZRTK::Tween
