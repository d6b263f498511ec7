#pragma once
// Value tweens: animate a value from where it is now to an end value over a
// duration along an ease, and string them into sequences. Used for UI
// sliders, fades and small flourishes. A tween starts playing as soon as it
// is made and is stepped once a frame by TweenRunner::Step; it captures its
// start value when its delay has passed. Any callback may kill or start
// tweens, its own included.
//
//   engine::Tween::To(slider.Getter(), slider.Setter(), 1.0f, 0.4f)
//       .SetEase(engine::Ease::OutCubic)
//       .SetClock(engine::TweenClock::Real)
//       .LinkTo(slider.Token());

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The eased fraction for a linear fraction t in [0, 1]. Every ease maps 0 to
/// 0 and 1 to 1; Back and Elastic overshoot in between.
float EaseValue(Ease ease, float t);

/// Game time stops with the time scale; real time does not (the pause window).
enum class TweenClock { Game, Real };

/// Restart jumps back to the start each loop; Yoyo plays every other loop
/// backwards. Sequences always restart.
enum class LoopType { Restart, Yoyo };

inline constexpr int kInfiniteLoops = -1;

namespace detail {
class TweenNode;
}

/// A handle to a tween or sequence. Copies share the tween; an empty handle
/// ignores every call. Dropping the handle does not stop the tween.
class Tween {
public:
    Tween() = default;

    /// Tweens what `get` reads to `end`, writing through `set`. For float,
    /// vec2, vec3 and Color.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration);

    /// Tweens a value the caller keeps alive; LinkTo its owner when it can die.
    template <class T>
    static Tween To(T* value, std::type_identity_t<T> end, float duration) {
        return To<T>([value] { return *value; }, [value](T v) { *value = v; }, end, duration);
    }

    /// OutQuad unless set.
    Tween& SetEase(Ease ease);
    /// Eases along a curve over [0, 1] in place of a named ease.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    /// Plays `loops` times in all (kInfiniteLoops for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetClock(TweenClock clock);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// The tween dies silently, without completing, once the target is gone.
    Tween& LinkTo(std::weak_ptr<const void> target);
    Tween& LinkTo(std::function<bool()> isAlive);

    /// Stops the tween for good; with `complete` it first jumps to its end
    /// and raises OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    /// Neither finished nor killed (paused or not).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;

    /// Delay plus every loop, in seconds; infinite for endless loops.
    float Duration() const;

    explicit operator bool() const { return node_ != nullptr; }

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> node_;
};

/// Tweens, intervals and callbacks laid out on one timeline. Build it before
/// its first frame; the tweens added become part of it and are no longer
/// stepped on their own. A sequence ignores its children's clocks.
class Sequence : public Tween {
public:
    static Sequence Create();

    /// Starts `tween` when everything so far has ended.
    Sequence& Append(const Tween& tween);
    /// Starts `tween` together with the one appended or joined last.
    Sequence& Join(const Tween& tween);
    /// Starts `tween` at `time` seconds into the sequence.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
};

/// Steps every playing tween. The main loop calls Step once a frame;
/// ResetStatics() kills everything.
class TweenRunner {
public:
    static void Step(float scaledDt, float unscaledDt);
    static void KillAll();
    /// Tweens and sequences being stepped, not counting those inside sequences.
    static int ActiveCount();
};

extern template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float,
                                       float);
extern template Tween Tween::To<vec2>(std::function<vec2()>, std::function<void(vec2)>, vec2,
                                      float);
extern template Tween Tween::To<vec3>(std::function<vec3()>, std::function<void(vec3)>, vec3,
                                      float);
extern template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                       float);

}  // namespace engine
