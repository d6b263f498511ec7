/*
 * Animates values over time through shared nodes, to which Tween and Sequence are light handles.
 * Creating either one registers its node with the runner, and TweenRunner::Step advances each
 * top-level node's elapsed time and passes it to GotoTime. That turns the time into a loop and a
 * position within it, lets the node show that position through ApplyAt, then raises the callbacks.
 * A sequence drives its children through the same GotoTime, so a nested node is skipped and swept
 * out by the runner and lives on through its sequence. Callbacks may kill, start or add tweens
 * midway, which is why the killed flag is tested again after each call out.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

// --- Eases -----------------------------------------------------------------

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // about 10% past the end
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;  // three wobbles over the run
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float Pow(float base, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The "in" curve of a power ease mirrored for "out" and joined for "in-out".
float PowerIn(float t, int n) {
    return Pow(t, n);
}
float PowerOut(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float PowerInOut(float t, int n) {
    // For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875; the
    // halves meet at 0.5.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(2.0f - 2.0f * t, n) / 2.0f;
}

}  // namespace

// The input is clamped to 0..1, but the result is not: the back and elastic eases leave that range
// on purpose, so users of the value must accept it.
float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) / 2.0f;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the end is returned exactly to avoid a
            // small jump.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack: {
            // Runs from -1 to 0, which makes the curve the "in" one mirrored at both axes.
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            float u = 2.0f * t;
            if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) / 2.0f;
            // Shifts the second half to -1..0, so it can use the mirrored form.
            u -= 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // The wave formula does not give exactly 0 and 1 at the ends, so they are returned as
            // they are.
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
            return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave / 2.0f
                            : std::exp2(10.0f - 20.0f * t) * wave / 2.0f + 1.0f;
        }
    }
    return t;
}

// --- Timeline nodes --------------------------------------------------------

namespace detail {

// A tween or sequence on its own timeline. Time 0 is when it was started (or
// when its sequence reached it); the delay comes first, then the loops.
class TweenNode {
public:
    // Nodes are held through base pointers, and sequences and value tweens own members of their
    // own.
    virtual ~TweenNode() = default;

    float delay = 0.0f;  // seconds
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> easeCurve;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    // Tested on each GotoTime, even during the delay; a false result kills the node without
    // raising onComplete.
    std::function<bool()> isAlive;

    bool killed = false;
    bool completed = false;
    bool paused = false;
    bool nested = false;   // owned by a sequence, not stepped on its own
    // A sequence's children don't use this: their time comes from the sequence's position, and so
    // their own clock and pause have no effect.
    float elapsed = 0.0f;  // seconds; advanced by the runner for top-level nodes

    bool IsActive() const { return !killed && !completed; }
    float TotalDuration() const {
        // A sequence that holds an endless tween gets an infinite duration from this too.
        if (loops < 0) return std::numeric_limits<float>::infinity();
        // A loop count of 0 is treated as 1.
        return delay + LoopDuration() * static_cast<float>(std::max(loops, 1));
    }
    float Eased(float t) const { return easeCurve ? easeCurve->Evaluate(t) : EaseValue(ease, t); }

    virtual float LoopDuration() const = 0;

    // Shows the state `time` seconds after the start, raising callbacks.
    void GotoTime(float time);

    // Jumps to the end (of the current loop for endless loops) and completes.
    void Complete() {
        if (!IsActive()) return;
        // Makes an endless node finite: in the loop with index 2 the count becomes 3, so the total
        // duration ends with that loop. Before the first loop it becomes 1.
        if (loops < 0) loops = static_cast<int>(std::max<std::int64_t>(loop_, 0)) + 1;
        GotoTime(TotalDuration());
    }

    // Back to before the start; a value tween writes its start value back.
    virtual void Rewind() {
        loop_ = -1;
        completed = false;
    }

protected:
    // Shows `position` seconds into one loop.
    virtual void ApplyAt(float position) = 0;
    // Called when a later loop begins; sequences finish the old one first.
    virtual void BeginLoop() {}
    virtual bool CanYoyo() const { return true; }

private:
    // Index of the loop shown last; -1 until the first one is shown, which keeps BeginLoop from
    // being called for it.
    std::int64_t loop_ = -1;
};

namespace {

// Float sums of frame times fall a hair short of round durations.
constexpr float kEndToleranceSeconds = 1e-5f;

void Raise(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace itself
    copy();
}

}  // namespace

void TweenNode::GotoTime(float time) {
    if (!IsActive()) return;
    if (isAlive && !isAlive()) {
        killed = true;
        return;
    }
    // Nothing is shown or read during the delay, so a value tween takes its start value when the
    // delay is over.
    if (time < delay) return;

    float span = LoopDuration();
    // An endless node with no length can't loop; it counts as one loop and completes at once.
    bool endless = loops < 0 && span > 0.0f;
    int count = std::max(loops, 1);
    float t = time - delay;
    bool done = !endless && t >= span * static_cast<float>(count) - kEndToleranceSeconds;

    // When done, the last loop is shown at its full length, whatever the overshoot of the frame
    // time.
    std::int64_t loop = count - 1;
    float local = span;
    if (!done) {
        // The span is above zero here, since a zero span is already done. With delay 1, span 2,
        // three loops and time 4.5, t is 3.5, which is loop 1 at 1.5 seconds.
        loop = static_cast<std::int64_t>(t / span);
        local = t - static_cast<float>(loop) * span;
    }
    if (loop != loop_) {
        if (loop_ >= 0) BeginLoop();
        if (killed) return;
        loop_ = loop;
    }
    // Odd loops run backwards, so a yoyo of two loops ends at its start value: loop 1 is shown at
    // 2 - 2 = 0 for a span of 2.
    bool backwards = loopType == LoopType::Yoyo && CanYoyo() && loop % 2 == 1;
    ApplyAt(backwards ? span - local : local);
    if (killed) return;
    Raise(onUpdate);
    if (killed || !done) return;
    // Set before the callback, so onComplete already sees an inactive node and completing it again
    // there does nothing.
    completed = true;
    Raise(onComplete);
}

namespace {

template <class T>
T Mix(T a, T b, float t) {
    // Colors use the unclamped blend, so eases that overshoot reach past the end value as they do
    // for numbers.
    if constexpr (std::is_same_v<T, Color>)
        return LerpUnclamped(a, b, t);
    else
        return a + (b - a) * t;
}

// Drives one value from where it was when it started to an end value.
template <class T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration) {}

    float LoopDuration() const override { return duration_; }

    // Writes the first start value back and keeps it, so later loops begin from the same value
    // instead of reading the getter again.
    void Rewind() override {
        TweenNode::Rewind();
        if (started_) set_(start_);
    }

private:
    void ApplyAt(float position) override {
        if (!started_) {
            start_ = get_();
            started_ = true;
        }
        // A tween without duration goes straight to its end value.
        float fraction = duration_ > 0.0f ? Clamp01(position / duration_) : 1.0f;
        set_(Mix(start_, end_, Eased(fraction)));
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    T start_{};
    bool started_ = false;
    float duration_;
};

// Children and callbacks at fixed times on one timeline, in time order.
class SequenceNode final : public TweenNode {
public:
    struct Entry {
        float start = 0.0f;
        std::shared_ptr<TweenNode> tween;  // or else
        std::function<void()> callback;
    };

    float LoopDuration() const override { return duration_; }

    bool Add(float start, std::shared_ptr<TweenNode> tween, std::function<void()> callback) {
        if (tween) {
            // Refuses the sequence itself, a tween that already has a parent, and one that has
            // finished or was killed.
            if (tween.get() == this || tween->nested || !tween->IsActive()) return false;
            tween->nested = true;
            // The length is read once, here, so delay and loops must be set before the tween is
            // added; later changes don't extend the sequence.
            duration_ = std::max(duration_, start + tween->TotalDuration());
        }
        duration_ = std::max(duration_, start);
        // Finds the place after entries with the same start, so those run in the order they were
        // added.
        auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                   [](float s, const Entry& e) { return s < e.start; });
        entries_.insert(at, Entry{start, std::move(tween), std::move(callback)});
        // Callbacks count too, so a Join after AppendCallback starts at the callback's time.
        lastStart_ = start;
        return true;
    }

    float End() const { return duration_; }
    float LastStart() const { return lastStart_; }
    void Extend(float seconds) { duration_ += std::max(0.0f, seconds); }

    void Rewind() override {
        TweenNode::Rewind();
        RewindChildren();
    }

private:
    // A sequence set to yoyo plays forwards in every loop, since its callbacks are raised by
    // forward movement alone.
    bool CanYoyo() const override { return false; }

    void BeginLoop() override {
        // Runs the old loop to its end first, so children reach their last values and callbacks
        // left between the last frame and the loop's end are still raised.
        ApplyAt(duration_);
        if (!killed) RewindChildren();
    }

    void RewindChildren() {
        // Latest first, so the earliest tween of a shared value sets it last.
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (auto child = entries_[i].tween) child->Rewind();
        // Lies below any valid start, so a callback at time 0 passes the test from < start in the
        // new loop.
        position_ = kBeforeStart;
    }

    // Entries are read by index and copied out, because a callback may add
    // entries to this sequence.
    void ApplyAt(float position) override {
        float from = position_;
        // Stored before the entries run: a callback that completes this sequence enters here
        // again, and the old position would raise the same callback once more.
        position_ = position;
        for (std::size_t i = 0; i < entries_.size() && !killed; ++i) {
            float start = entries_[i].start;
            if (auto child = entries_[i].tween) {
                if (position >= start) child->GotoTime(position - start);
            } else if (from < start && start <= position) {
                Raise(entries_[i].callback);
            }
        }
    }

    static constexpr float kBeforeStart = -1.0f;
    std::vector<Entry> entries_;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;
    float position_ = kBeforeStart;
};

// The top-level nodes. New nodes go on the end, so starting a tween inside a
// callback is safe; finished ones are swept out after each step.
struct Runner {
    std::vector<std::shared_ptr<TweenNode>> roots;
    bool stepping = false;

    Runner() {
        OnResetStatics([this] {
            for (auto& node : roots)
                node->killed = true;
            // During a step the list must stay, as the loop in Step is using it; the killed nodes
            // go in its sweep.
            if (!stepping) roots.clear();
        });
    }

    void Sweep() {
        // Nested nodes are dropped here but not destroyed, because their sequence shares
        // ownership.
        std::erase_if(roots, [](const auto& node) { return !node->IsActive() || node->nested; });
    }
};

Runner& GetRunner() {
    static Runner runner;
    return runner;
}

std::shared_ptr<TweenNode> Register(std::shared_ptr<TweenNode> node) {
    GetRunner().roots.push_back(node);
    return node;
}

}  // namespace
}  // namespace detail

// --- Handles ---------------------------------------------------------------

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    // Returns an empty handle, on which the setters below do nothing, so a call chain on it needs
    // no checks.
    if (!get || !set) {
        LogError("A tween needs both a getter and a setter");
        return {};
    }
    return Tween(detail::Register(std::make_shared<detail::ValueTween<T>>(
        std::move(get), std::move(set), end, std::max(0.0f, duration))));
}

// The template is defined in this file, so these are the value types other files can use; a new
// type needs its own line here.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<vec2>(std::function<vec2()>, std::function<void(vec2)>, vec2, float);
template Tween Tween::To<vec3>(std::function<vec3()>, std::function<void(vec3)>, vec3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween& Tween::SetEase(Ease ease) {
    // Removes a custom curve, which would otherwise win over the named ease.
    if (node_) node_->ease = ease, node_->easeCurve.reset();
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (node_) node_->easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (node_) node_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (node_) node_->loops = loops, node_->loopType = type;
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    if (node_) node_->clock = clock;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (node_) node_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::LinkTo(std::weak_ptr<const void> target) {
    // An empty pointer counts as expired, so linking to one kills the tween the next time it is
    // stepped.
    return LinkTo([target = std::move(target)] { return !target.expired(); });
}

Tween& Tween::LinkTo(std::function<bool()> isAlive) {
    // Each link replaces the one before; a tween has one alive test.
    if (node_) node_->isAlive = std::move(isAlive);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!node_ || !node_->IsActive()) return;
    // Jumps to the end value and raises onUpdate and onComplete, whereas a plain kill leaves the
    // value where it is and raises neither.
    if (complete) node_->Complete();
    node_->killed = true;
}

void Tween::Pause() {
    if (node_) node_->paused = true;
}

void Tween::Play() {
    if (node_) node_->paused = false;
}

bool Tween::IsActive() const {
    return node_ && node_->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !node_->paused;
}

float Tween::Duration() const {
    return node_ ? node_->TotalDuration() : 0.0f;
}

Sequence Sequence::Create() {
    return Sequence(detail::Register(std::make_shared<detail::SequenceNode>()));
}

namespace {
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
    // The cast is unchecked, so the node of a Sequence must be a SequenceNode, as Create makes it.
    return static_cast<detail::SequenceNode*>(node.get());
}
}  // namespace

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!node_ || !tween.node_) return *this;
    if (!AsSequence(node_)->Add(std::max(0.0f, time), tween.node_, {}))
        LogError("A tween can be in one sequence only, not its own, and only while active");
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Starts at the current end: after tweens at 0 to 2 seconds and an interval of 1, the next one
    // starts at 3.
    return node_ ? Insert(AsSequence(node_)->End(), tween) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    return node_ ? Insert(AsSequence(node_)->LastStart(), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves the end but not the last start, so a Join afterwards still lines up with the last
    // entry added.
    if (node_) AsSequence(node_)->Extend(seconds);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (node_ && callback)
        AsSequence(node_)->Add(std::max(0.0f, time), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return node_ ? InsertCallback(AsSequence(node_)->End(), std::move(callback)) : *this;
}

// --- Runner ----------------------------------------------------------------

void TweenRunner::Step(float scaledDt, float unscaledDt) {
    auto& runner = detail::GetRunner();
    runner.stepping = true;
    // Only the nodes there at the start; those started meanwhile wait a frame.
    std::size_t count = runner.roots.size();
    for (std::size_t i = 0; i < count && i < runner.roots.size(); ++i) {
        // Holds a shared copy, because a callback may start tweens and move the vector's storage
        // while this node is in use.
        std::shared_ptr<detail::TweenNode> node = runner.roots[i];
        if (!node->IsActive() || node->nested || node->paused) continue;
        // Time doesn't build up while paused, so Play goes on from the same point.
        node->elapsed += node->clock == TweenClock::Real ? unscaledDt : scaledDt;
        node->GotoTime(node->elapsed);
    }
    runner.stepping = false;
    runner.Sweep();
}

void TweenRunner::KillAll() {
    auto& runner = detail::GetRunner();
    // Raises no callbacks, and values stay as they were last set.
    for (auto& node : runner.roots)
        node->killed = true;
    if (!runner.stepping) runner.roots.clear();
}

int TweenRunner::ActiveCount() {
    const auto& roots = detail::GetRunner().roots;
    return static_cast<int>(std::count_if(roots.begin(), roots.end(), [](const auto& node) {
        // Paused tweens are counted; a sequence counts as one, whatever it holds.
        return node->IsActive() && !node->nested;
    }));
}

}  // namespace engine
