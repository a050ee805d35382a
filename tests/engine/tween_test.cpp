/*
 * Runs tweens on a scene object frame by frame and checks where they stand, how they end and what
 * they report. RanToEnd turns a tween into a result that is true when it arrived and false when it
 * was stopped. Several tests read that result before the next frame, because cancelling and
 * replacing must take effect inside the call itself.
 */
#include "engine/animation/tween.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Engine::Ease;
using Engine::OnCancel;
using Engine::TweenPosition;
using Engine::TweenScale;

TEST(Ease, CurvesRunFromZeroToOneWithoutJumps)
{
    // Neighbouring samples 0.001 apart may differ by at most 0.02. The first pair reaches to
    // -0.001, just before the start. Step is left out because it jumps by design.
    Engine::ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
        constexpr int Samples = 1000;
        for (int i = 0; i <= Samples && ease != Ease::Step; ++i) {
            const float at = static_cast<float>(i) / Samples;
            ASSERT_NEAR(Evaluate(ease, at), Evaluate(ease, at - 1.0F / Samples), 0.02) << name << " at " << at;
        }
    });
    // The Back curves leave the range on purpose, by a tenth below 0 and a tenth above 1.
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.24F), -0.1, 0.005);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1, 0.005);
}

class TweenTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _box = LoadScene("[{name: Root, children: [{name: Box}]}]")->roots[0]->FindDescendant("Box");
    }

    float X() const { return _box->Transform().Position().x; }

    Ref<Engine::SceneObject> _box;
};

TEST_F(TweenTest, FollowsItsOwnTimelineAndArrivesExactly)
{
    Time::SetScale(0);
    const auto frozen = TweenScale(*_box, 3, {.duration = 1s});
    const auto move =
        TweenPosition(*_box, {0.7F, 0}, {.duration = 1s, .ease = Ease::Linear, .timeline = Engine::Timeline::Real});
    // Thirty frames are half a second, so a linear move to 0.7 stands at 0.35. After sixty the end
    // value is compared exactly, without a tolerance for summed steps. The scale tween follows the
    // stopped game time and stays at 1.
    RunFrames(30);
    EXPECT_NEAR(X(), 0.35, 0.001);
    RunFrames(30);
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_EQ(X(), 0.7F);
    EXPECT_FALSE(frozen.IsCompleted());
    EXPECT_EQ(_box->Transform().Scale().x, 1);
}

TEST_F(TweenTest, CancellingStopsOrCompletesInsideTheCall)
{
    for (const OnCancel mode : {OnCancel::Stop, OnCancel::Complete}) {
        CancellationTokenSource source;
        const auto ran =
            RanToEnd(TweenPosition(*_box, {100, 0}, {.duration = 1s, .token = source.Token(), .onCancel = mode}));
        RunFrames(10);
        const float reached = X();
        source.Cancel();
        // Read with no frame in between. The second pass starts from wherever the first one
        // stopped.
        EXPECT_EQ(ran.Result(), mode == OnCancel::Complete);
        RunFrames(2);
        EXPECT_EQ(X(), mode == OnCancel::Complete ? 100 : reached);
    }
}

TEST_F(TweenTest, ANewTweenTakesOverOnlyItsOwnProperty)
{
    const auto grow = RanToEnd(TweenScale(*_box, 2, {.duration = 1s}));
    const auto away = RanToEnd(TweenPosition(*_box, {100, 0}, {.duration = 1s}));
    RunFrames(10);
    const float reached = X();
    // Replacing the move ends the old one with false but does not shift the box. The scale tween
    // runs on for its full second, long enough for the 100 ms move to reach -5.
    TweenPosition(*_box, {-5, 0}, {.duration = 100ms}).Forget();
    EXPECT_FALSE(away.Result());
    EXPECT_EQ(X(), reached);
    EXPECT_TRUE(Finish(grow));
    EXPECT_EQ(X(), -5);
}

TEST_F(TweenTest, EndsWithItsTarget)
{
    // An hour is far longer than the test, so only the destroyed target can end the tween.
    const auto ran = RanToEnd(TweenScale(*_box, 2, {.duration = 1h}));
    _box->Destroy();
    RunFrames(2);
    EXPECT_FALSE(ran.Result());
}

} // namespace
} // namespace Testing
