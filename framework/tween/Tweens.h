#pragma once
// Interface tweens that animate one property of their own object along a
// designer's curve, shaped by an easing: the alpha of a canvas group, the
// local scale, and the local position. Each runs forward or in reverse as a
// routine on its own object, advances with game time (so it stands still
// while the game is paused), and raises its finish event at the end.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/tween/Easing.h"

namespace engine::ui {
class CanvasGroup;
}

namespace ZRTK::Tween {

class ITween {
public:
    virtual ~ITween() = default;
    virtual void StartTween() = 0;
    virtual void StartReverseTween(bool desactive) = 0;
};

class mv_TweenBase : public engine::Component, public ITween {
public:
    using UEvent = engine::Event<>;
    enum class TweenOrigin { From = 0, To = 1 };

    /// The unscaled frame time.
    static float Delta();

protected:
    /// A curve from (0, 0) to (1, 1) with flat ends.
    static engine::Curve UnitCurve() { return engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }
    /// The eased fraction, clamped to [0, 1].
    float Eased(float t) const;

    EasingType easingType_ = EasingType::Quintic;
    EasingMode easingMode_ = EasingMode::Out;
};

class mv_TweenCurveAlpha : public mv_TweenBase {
public:
    bool OnStart = true;       // start forward whenever enabled
    bool AlphaOnStart = true;  // when enabled, first set the alpha to the curve's start
    bool Loop = false;
    float Delay = 0;     // real seconds
    float Duration = 1;  // seconds
    engine::Curve m_Curve = UnitCurve();
    engine::Handle<engine::ui::CanvasGroup> m_Canvas;
    UEvent m_OnFinish;

    float duration = 0;  // progress, 0 to 1
    bool isInitializated = false;

    void Fields(engine::FieldList& field) override;
    void StartTween() override;
    void StartReverseTween(bool desactive) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetAlpha(float alpha);
    engine::Routine Forward();
    engine::Routine Reverse(bool desactive);
};

class mv_TweenCurveScale : public mv_TweenBase {
public:
    bool OnStart = true;
    bool ApplyOnStart = true;
    float Delay = 0;  // game seconds
    float Duration = 1;
    float Multiplier = 1;
    engine::Curve X = UnitCurve(), Y = UnitCurve(), Z = UnitCurve();
    UEvent m_OnFinish;

    float duration = 0;

    UEvent& FinishEvent() { return m_OnFinish; }
    void Fields(engine::FieldList& field) override;
    void StartTween() override;
    void StartReverseTween(bool desactive) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 At(float t) const { return {X(t), Y(t), Z(t)}; }
    glm::vec3 First() const;
    glm::vec3 Last() const;
    engine::Routine Forward();
    engine::Routine Reverse(bool desactive);
};

class mv_TweenPosition : public mv_TweenBase {
public:
    bool onEnable = true;
    float Delay = 0;  // real seconds
    float Duration = 1;
    TweenOrigin tweenTarget = TweenOrigin::To;
    glm::vec3 vector{0.0f};
    UEvent onFinish;

    float duration = 0;
    glm::vec3 defaultVector{0.0f};  // the local position on creation

    void Fields(engine::FieldList& field) override;
    void StartTween() override;
    void StartReverseTween(bool desactive) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 Origin() const { return tweenTarget == TweenOrigin::From ? vector : defaultVector; }
    glm::vec3 Target() const { return tweenTarget == TweenOrigin::From ? defaultVector : vector; }
    engine::Routine Forward();
    engine::Routine Reverse(bool desactive);
};

class TweenHelper {
public:
    /// Shows an object through its tween, or hides it through the reverse run.
    static void SetActiveTween(engine::Object& object, bool active);
};

}  // namespace ZRTK::Tween
