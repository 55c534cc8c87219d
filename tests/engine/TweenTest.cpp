/*
 * Steps tweens by hand and checks the resulting values, callbacks and lifetimes. A factory call on
 * Tweens registers a tween and returns a handle for chained settings; an update later waits out
 * the delay, reads the start value, applies the eased value and fires callbacks. Tick calls
 * Tweens::Update directly, while Frame and Frames come from the base fixture and serve where
 * object destruction or the time scale matters. Expected numbers mostly rest on linear easing, so
 * they can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

class Tweening : public enginetest::EngineTest {
protected:
    // Advances tweens only, both clocks by dt.
    static void Tick(float dt, int times = 1) {
        // The same dt is passed as scaled and as unscaled time, so the time scale plays no part in
        // the step given here.
        for (int i = 0; i < times; ++i) Tweens::Update(dt, dt);
    }
    Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
};

TEST_F(Tweening, DefaultEaseIsOutQuadAndLinearIsAvailable) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    float eased = -1, linear = -1;
    Tweens::Value(0, 1, 1, [&](float v) { eased = v; });
    Tweens::Value(0, 1, 1, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(eased, 0.75f);
    EXPECT_FLOAT_EQ(linear, 0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. OutBack with overshoot 1.5 is 1 - 2.5 * 0.125
    // + 1.5 * 0.25 = 1.0625, past the end value, as that curve is meant to go.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 1.5f), 1.0625f, 1e-5);
    // Whatever a curve does in between, it has to meet 0 and 1 at its ends, or a tween would jump
    // at the start or miss its target.
    for (Ease e : {Ease::InSine, Ease::InOutCubic, Ease::OutExpo, Ease::InOutCirc, Ease::OutElastic,
                   Ease::InOutBack, Ease::OutBounce, Ease::InOutBounce}) {
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0) << int(e);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1) << int(e);
    }
}

TEST_F(Tweening, ZeroDelayTimerCompletesAtTheNextUpdateNeverInsideTheCall) {
    int done = 0;
    Tween timer = Tweens::Delay(0, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(timer.IsActive());
    Time::SetTimeScale(0);
    // An update of zero length is enough to finish a zero delay.
    Tick(0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timer.IsActive());
    timer.OnComplete([&] { done = 100; });  // a finished tween ignores calls
    Tick(1);
    EXPECT_EQ(done, 1);

    // A timer made inside a completion callback waits for the following update too.
    int chained = 0;
    // The inner timer is created while the first update is running and must not be picked up by
    // that same pass.
    Tweens::Delay(0, [&] { Tweens::Delay(0, [&] { ++chained; }); });
    Tick(0);
    EXPECT_EQ(chained, 0);
    Tick(0);
    EXPECT_EQ(chained, 1);
}

TEST_F(Tweening, DelayAndStartValuesAreReadWhenTheTweenStarts) {
    Transform* t = NewTransform();
    Tween move = Tweens::LocalMoveY(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    t->SetLocalPosition({0, 4, 0});  // after creation, before start
    Tick(0.25f);
    EXPECT_EQ(t->localPosition().y, 4);
    // The total is now 1 s: 0.5 s of delay, then half of the move from 4 to 10, which is 7. Had
    // the start been read at creation, it would be 5.
    Tick(0.75f);  // 0.5 into the tween
    EXPECT_FLOAT_EQ(t->localPosition().y, 7);
    Tick(1);
    EXPECT_FLOAT_EQ(t->localPosition().y, 10);
    EXPECT_FALSE(move.IsActive());
}

struct LoopCase {
    LoopType type;
    int loops;
    float at;        // seconds into a 1 s linear 0 → 10 tween
    float expected;
};

TEST_F(Tweening, LoopKinds) {
    // At 1.25 s the second round is a quarter done: Restart gives 2.5, Yoyo runs back from 10 to
    // 7.5. Incremental adds 10 for each finished round, so 2.5 s gives 20 + 5 = 25. Past the last
    // loop the value stays at the final end: 0 after two Yoyo rounds, 10 after three, 30 after
    // three Incremental ones.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f}, {LoopType::Restart, 2, 2.5f, 10},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},    {LoopType::Yoyo, 2, 2.5f, 0},
        {LoopType::Yoyo, 3, 3.f, 10},        {LoopType::Incremental, 3, 2.5f, 25},
        {LoopType::Incremental, 3, 9.f, 30}, {LoopType::Restart, -1, 100.25f, 2.5f},
    };
    for (const auto& c : cases) {
        float v = -1;
        bool completed = false;
        Tween tw = Tweens::Value(0, 10, 1, [&](float x) { v = x; })
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnComplete([&] { completed = true; });
        // Several small steps so that loop crossings happen inside the range.
        const int steps = static_cast<int>(c.at / 0.25f + 0.5f);
        // The times are multiples of 0.25, which floats hold exactly, so even the 401 steps to
        // 100.25 s add up without drift.
        Tick(0.25f, steps);
        EXPECT_NEAR(v, c.expected, 1e-3) << int(c.type) << " x" << c.loops << " at " << c.at;
        // A round lasts one second, so the loop count is also the total duration; -1 never
        // completes.
        const bool finite = c.loops > 0 && c.at >= c.loops;
        EXPECT_EQ(completed, finite);
        EXPECT_EQ(tw.IsActive(), !finite);
        // Unfinished tweens hold references to this iteration's v and completed and must be gone
        // before those go out of scope.
        Tweens::KillAll();
    }
}

TEST_F(Tweening, SequencesPlaceMembersAndCallbacksOnATimeline) {
    Transform* t = NewTransform();
    std::vector<std::string> log;
    Tween seq = Tweens::Sequence();
    // Timeline: first move 0 to 0.2, gap to 0.5, callback at 0.5, second move 0.5 to 1.0. Join
    // starts the scale together with the move appended just before it, and InsertCallback takes an
    // absolute time, so neither adds to the duration.
    seq.Append(Tweens::LocalMoveY(t, 60, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("cb@" + std::to_string(t->localPosition().y)); })
        .Append(Tweens::LocalMoveY(t, 80, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { log.push_back("early"); })
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Tick(0.1f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    Tick(0.3f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 60);
    Tick(0.35f);  // 0.75: a quarter... half of the second move
    EXPECT_NEAR(t->localPosition().y, 70, 1e-3);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-3);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 80);
    // The step from 0.4 to 0.75 crosses the callback at 0.5 and enters the second move. The logged
    // 60 shows that the callback ran before that move wrote its value.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "cb@60.000000", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweening, InsertedMembersHandOverTheSameProperty) {
    // Second move inserted before the first in time: each acts only across its own span.
    Transform* t = NewTransform();
    Tween seq = Tweens::Sequence();
    seq.Insert(0.5f, Tweens::LocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear));
    seq.Insert(0, Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear));
    Tick(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);
    // This step jumps from 0.25 to 0.75, over the handover at 0.5. The first move must still land
    // on 10, because the second reads its start there: 10 + half of 10 = 15.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 15);
    Tick(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 20);
}

TEST_F(Tweening, InfiniteLoopingSequenceRestartsEachRound) {
    int rounds = 0;
    float v = 0;
    Tween seq = Tweens::Sequence();
    seq.Append(Tweens::Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .AppendCallback([&] { ++rounds; })
        .AppendInterval(0.33f)
        .SetLoops(-1);
    Tick(0.5f, 9);  // 4.5 s = 3 rounds of 1.33 s and 0.51 s
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(v, 0.51f, 1e-3);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(Tweening, KillByTargetWithAndWithoutCompleting) {
    Transform* t = NewTransform();
    int completes = 0, kills = 0;
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tweens::Scale(t, 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Tween other = Tweens::Value(0, 1, 1, [](float) {});
    Tick(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // The move and the scale count; the value tween has no target and survives.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5) << "killed where it was";
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(other.IsActive());

    Tweens::LocalMoveX(t, 20, 1).OnComplete([&] { ++completes; });
    // No update has run since this tween was made, yet completing it still applies the end value
    // and calls OnComplete.
    Tweens::Kill(t, true);
    EXPECT_FLOAT_EQ(t->localPosition().x, 20) << "completed at once";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(Tweening, TweensOfADestroyedObjectEndWithoutTouchingIt) {
    Transform* t = NewTransform();
    bool completed = false, updated = false;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { completed = true; });
    Tween seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(t, 2, 1)).OnUpdate([&] { updated = true; });
    Tick(0.1f);
    Object::Destroy(t->gameObject());
    Frame();  // memory goes at the end of the frame
    // The earlier step already set the flag, so it is cleared to observe just the update after the
    // object is gone.
    updated = false;
    Tick(2);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(updated) << "a sequence without a target runs on and skips the dead member";
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tweens::Value(0, 1, 0.5f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0);
    // Ten frames of 0.025 s are 0.25 s, half of the unscaled tween, while the scaled one gets no
    // time.
    Frames(10, 0.025);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(1);
    Frames(20, 0.025);
    EXPECT_FLOAT_EQ(scaled, 1);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(Tweening, CounterRotationPunchAndAlpha) {
    std::vector<int> seen;
    // Steps of 0.05 s give 0.5, 1, 1.5 and so on up to 3, so an integer can come up more than
    // once; repeats are dropped before comparing.
    Tweens::Counter(0, 3, 0.3f, [&](int v) {
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    }).SetEase(Ease::Linear);
    Tick(0.05f, 6);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));

    Transform* t = NewTransform();
    t->SetLocalEulerZ(350);
    // From 350 to 10 the short way is +20, so halfway is 360 and the end 370; the angle is not
    // wrapped back to 0.
    Tweens::LocalRotateZ(t, 10, 1).SetEase(Ease::Linear);
    Tick(0.5f);
    EXPECT_NEAR(t->localEulerZ(), 360, 1e-3) << "the short way round";
    Tick(0.5f);
    Tween spin = Tweens::LocalRotateZ(t, 360, 0.6f, RotateMode::FastBeyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    // Four steps make 1.2 s, two rounds of 0.6 s, and each adds 360 to the 370 left by the
    // previous tween.
    Tick(0.3f, 4);
    EXPECT_NEAR(t->localEulerZ(), 370 + 720, 1e-2);
    spin.Kill();

    Transform* p = NewTransform("p");
    float peak = 0;
    // The punch returns to its start, so the peak of 1 + 0.5 has to be caught during the updates.
    Tweens::PunchScale(p, {0.5f, 0.5f, 0.5f}, 1, 0, 0.2f).SetUnscaled().OnUpdate([&] {
        peak = std::max(peak, p->localScale().x);
    });
    Tick(0.05f, 20);
    EXPECT_NEAR(peak, 1.5f, 1e-3);
    EXPECT_EQ(p->localScale(), Vector3(1, 1, 1)) << "ends where it began";

    Transform* fly = NewTransform("fly");
    Tweens::BezierMove(fly, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 1).SetEase(Ease::Linear);
    // Halfway along a cubic curve the weights are 1, 3, 3, 1 over 8: x is (3 * 4 + 4) / 8 = 2 and
    // y is (3 * 4 + 3 * 4) / 8 = 3.
    Tick(0.5f);
    EXPECT_NEAR(fly->position().x, 2, 1e-4);
    EXPECT_NEAR(fly->position().y, 3, 1e-4);
    Tick(0.5f);
    EXPECT_EQ(fly->position(), Vector3(4, 0, 0));

    struct Fader : Component, AlphaTarget {
        float alpha = 1;
        float GetAlpha() const override { return alpha; }
        void SetAlpha(float a) override { alpha = a; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fader>();
    Tweens::Fade(f, 0, 0.8f).SetEase(Ease::Linear);
    Tick(0.4f);
    EXPECT_FLOAT_EQ(f->alpha, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(f));
}

}  // namespace
