/*
 * Steps tweens and sequences with chosen time slices and checks the values they write and the
 * callbacks they fire. Creating a tween registers it with the runner, each TweenRunner::Step
 * advances the game and real clocks by the amounts given, and the handle returned can pause, kill
 * or query it. A tween put into a sequence is driven by that sequence instead. The fixture resets
 * the statics around each test, so no tween that writes to a dead local survives into the next.
 */
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::TweenRunner;

class TweenTest : public testing::Test {
protected:
    void SetUp() override { engine::ResetStatics(); }
    void TearDown() override { engine::ResetStatics(); }

    // Frames of `seconds` on both clocks.
    static void Run(float seconds, int frames = 1) {
        // One Step per frame, because update counts and the start of tweens created during a step
        // depend on the number of steps, not just on the total time.
        for (int i = 0; i < frames; ++i)
            TweenRunner::Step(seconds, seconds);
    }
};

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Relies on the enum running from 0 without gaps; an ease placed after InOutElastic would not
    // be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::EaseValue(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(engine::EaseValue(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
    // OutQuad is 1 - (1 - 0.5)^2 = 0.75, and InOutCubic in its first half is 4 * 0.25^3 = 0.0625.
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InOutQuint, 0.5f), 0.5f);
    EXPECT_NEAR(engine::EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    // The Back eases leave the 0..1 range on purpose, so a setter can receive values beyond its
    // start and end.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    float value = 2;
    int completions = 0, updates = 0;
    Tween tween = Tween::To(&value, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completions; });
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.25f);
    // A quarter of the way from 2 to 10 is 2 + 8 * 0.25 = 4.
    EXPECT_FLOAT_EQ(value, 4);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 6);
    Run(1.0f / 60, 30);  // a float sum that falls just short of the end
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    // Overwritten from outside to show that a finished tween no longer writes its target.
    value = 0;
    Run(0.25f);
    EXPECT_EQ(value, 0);
    // Two steps plus thirty: the step that completes the tween also calls OnUpdate, and the one
    // after it does not.
    EXPECT_EQ(updates, 32);
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeIsStopped) {
    float game = 0, real = 0;
    Tween::To(&game, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(&real, 1.0f, 1.0f).SetEase(Ease::Linear).SetClock(engine::TweenClock::Real);
    // The first argument is game time and the second real time, so only the tween on the real
    // clock moves here.
    TweenRunner::Step(0, 0.5f);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    TweenRunner::Step(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweenTest, DelayCapturesTheStartValueWhenItEnds) {
    engine::vec3 position(0);
    Tween::To<engine::vec3>([&] { return position; }, [&](engine::vec3 p) { position = p; },
                            engine::vec3(10, 0, -10), 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(position, engine::vec3(0));
    position = engine::vec3(4, 0, 0);  // moved by something else during the delay
    // Uses up the rest of the delay, at which point the start value is read as x = 4. Half the
    // duration later x is 4 + (10 - 4) * 0.5 = 7; a start read at creation would give 5.
    Run(0.25f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(position.x, 7);
    EXPECT_FLOAT_EQ(position.z, -5);
}

TEST_F(TweenTest, LoopsRestartOrBounce) {
    float restart = 0, yoyo = 0;
    int done = 0;
    Tween::To(&restart, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++done; });
    Tween::To(&yoyo, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
    // The quarter second beyond the first lap carries over: restart is 0.25 into its second lap,
    // while yoyo is on its way back at 0.75.
    Run(1.25f);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    // Two yoyo laps go there and back, so the tween ends on its start value.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    // After 2.25 s the third lap is still running, and OnComplete waits for the last one.
    EXPECT_EQ(done, 0);
    Run(1.0f);
    EXPECT_EQ(done, 1);

    float endless = 0;
    Tween forever = Tween::To(&endless, 1.0f, 0.5f).SetLoops(engine::kInfiniteLoops);
    Run(100.25f);
    EXPECT_TRUE(forever.IsPlaying());
    // Kill(true) puts the end value in place even though this tween would never finish by itself.
    forever.Kill(true);
    EXPECT_FLOAT_EQ(endless, 1.0f);
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinIntervalAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    Sequence sequence = Sequence::Create();
    // On the timeline a runs from 0 to 1, b joins at 0 and ends at 0.5, the interval lasts until
    // 1.5 where "mid" fires, and c runs from 1.5 to 2.5.
    sequence.Append(Tween::To(&a, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::To(&b, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(Tween::To(&c, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("c");
        }));
    sequence.OnComplete([&] { log.push_back("end"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(TweenRunner::ActiveCount(), 1);  // the children run inside it

    Run(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Now at 1.25 s, inside the interval: a and b hold their end values and c has not been
    // touched.
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(log.empty());
    Run(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(c, 0.25f);
    // Far beyond the end in one step, yet the order holds: the last child completes before its
    // sequence does.
    Run(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "c", "end"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindTheirTweens) {
    float value = 0;
    int calls = 0;
    Sequence sequence = Sequence::Create();
    // The callback sits at time 0 of the sequence, so it has to fire again at the start of each
    // lap.
    sequence.AppendCallback([&] { ++calls; })
        .Append(Tween::To(&value, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3, engine::LoopType::Yoyo);  // sequences always restart
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(calls, 2);
    // One large step crosses the rest of lap two and all of lap three; the callback still runs
    // just once for the lap it enters.
    Run(10.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, KillingAndStartingInsideCallbacksIsSafe) {
    float a = 0, b = 0, chained = 0;
    bool aCompleted = false;
    // Declared ahead of the lambda, which holds it by reference and uses the tween assigned
    // further down.
    Tween tb;
    Tween ta = Tween::To(&a, 1.0f, 1.0f).OnComplete([&] { aCompleted = true; });
    ta.OnUpdate([&] {
        ta.Kill();
        tb.Kill();  // stepped after this one, so it never moves
        Tween::To(&chained, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    tb = Tween::To(&b, 1.0f, 1.0f);
    Run(0.25f);
    // OnUpdate runs after the value is written, so a has moved once before it is killed; a plain
    // Kill calls no OnComplete.
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(aCompleted);
    EXPECT_EQ(chained, 0);  // started during the step: moves from the next one
    Run(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
    EXPECT_EQ(TweenRunner::ActiveCount(), 1);

    // A sequence killed by its own callback leaves its later tweens alone.
    float later = 0;
    Sequence sequence = Sequence::Create();
    // Join starts the tween at the same time as the callback, which runs first and kills the
    // sequence before later is written.
    sequence.AppendCallback([&] { sequence.Kill(); }).Join(Tween::To(&later, 1.0f, 1.0f));
    Run(0.5f);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillCanCompleteAndLinksEndTweensWithTheirTarget) {
    engine::Color color = engine::Color::Black();
    bool completed = false;
    Tween fade =
        Tween::To(&color, engine::Color::White(), 2.0f).OnComplete([&] { completed = true; });
    Run(0.5f);
    // Only a quarter of the fade has passed; killing with true jumps to the end colour and calls
    // OnComplete.
    fade.Kill(true);
    EXPECT_EQ(color, engine::Color::White());
    EXPECT_TRUE(completed);

    auto owner = std::make_shared<float>(0.0f);
    int writes = 0;
    // The link does not keep owner alive: once the last shared pointer goes, the tween has to end
    // before it calls the getter or setter again. The write count proves it, since the lambdas
    // would find the new value perfectly usable.
    Tween linked =
        Tween::To<float>([&] { return *owner; }, [&](float v) { *owner = v, ++writes; }, 1.0f, 1.0f)
            .LinkTo(owner);
    Run(0.25f);
    EXPECT_EQ(writes, 1);
    std::weak_ptr<float> gone = owner;
    owner.reset();
    owner = std::make_shared<float>(0.0f);  // the lambda now sees a new value
    Run(0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(linked.IsActive());

    bool alive = true;
    float flagged = 0;
    // The condition is asked before the first write, so flagged stays at 0.
    Tween byFlag = Tween::To(&flagged, 1.0f, 1.0f).LinkTo([&] { return alive; });
    alive = false;
    Run(0.25f);
    EXPECT_EQ(flagged, 0);
    EXPECT_FALSE(byFlag.IsActive());
}

TEST_F(TweenTest, PauseCurveEaseAndReset) {
    float value = 0;
    // The curve runs from 0 at time 0 to 2 at time 1. A quarter of the way it gives 0.5, which
    // also shows that the paused frame used up no time.
    Tween tween = Tween::To(&value, 1.0f, 1.0f).SetEase(engine::Curve::Linear(0, 0, 1, 2));
    tween.Pause();
    Run(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);  // the curve doubles the linear fraction

    // A reset drops running tweens without completing them: the value stays where it was, and old
    // handles read as inactive.
    engine::ResetStatics();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, MisuseIsReported) {
    engine::LogCapture capture;
    float value = 0;
    Tween tween = Tween::To(&value, 1.0f, 1.0f);
    Sequence first = Sequence::Create(), second = Sequence::Create();
    first.Append(tween);
    // The tween already belongs to first, so this is one error; adding a sequence to itself is the
    // other.
    second.Append(tween);
    first.Append(first);
    EXPECT_EQ(capture.Errors(), 2);
    // Without a getter no tween is made, and the handle returned tests false.
    EXPECT_FALSE(Tween::To<float>(
        nullptr, [](float) {}, 1.0f, 1.0f));
    Tween().SetDelay(1).Kill(true);  // an empty handle ignores everything
}

}  // namespace
