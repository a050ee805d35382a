/*
 * Checks the streams: operators, merging, delivery while listeners change, waiting for one value,
 * reactive properties and intervals. Most tests subscribe a Heard to a stream, emit by hand and
 * compare the values it kept.
 */
#include "engine/reactive/interval.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;

/// Keeps what a stream gives for as long as it lives.
struct Heard {
    // The callbacks hold this object's address, so it has to be built in place and must not move,
    // hence std::in_place and emplace in the tests.
    explicit Heard(const Observable<int>& stream)
        : listening(stream.Subscribe([this](int value) { values.push_back(value); }, [this] { ++completions; }))
    {}

    std::vector<int> values;
    int completions = 0;
    // Declared last, because a stream may deliver while it is being subscribed to and the other
    // members must exist by then. It is also destroyed first.
    Subscription listening;
};

using Streams = EngineTest;

TEST_F(Streams, OperatorsKeepTheirStateForEachSubscriberAndPassOnTheEnd)
{
    Subject<int> subject;
    const auto stream =
        subject.AsObservable().Where([](int n) { return n % 2 == 0; }).Skip(1).Select([](int n) { return n * 10; });
    // Skip counts for each subscriber: early loses 2 and gets 40 and 60, while late, which joins
    // after 2, loses 4 and gets 60.
    const Heard early(stream);
    subject.Emit(2);
    const Heard late(stream);
    for (const int value : {3, 4, 6}) {
        subject.Emit(value);
    }
    subject.Complete();
    subject.Emit(8);

    EXPECT_THAT(early.values, ElementsAre(40, 60));
    EXPECT_THAT(late.values, ElementsAre(60));
    EXPECT_EQ(early.completions, 1);
    // Subscribing to an ended stream reports the end at once.
    EXPECT_EQ(Heard(stream).completions, 1);
}

TEST_F(Streams, AMergeHearsEveryStreamUntilItIsDisposedAndEndsWhenAllHaveEnded)
{
    Subject<int> first;
    Subject<int> second;
    const auto merged = Engine::Merge<int>({first.AsObservable(), second.AsObservable()});
    std::optional<Heard> heard(std::in_place, merged);
    const Heard toTheEnd(merged);
    first.Emit(1);
    second.Emit(2);
    first.Complete();
    EXPECT_EQ(toTheEnd.completions, 0);
    EXPECT_THAT(heard->values, ElementsAre(1, 2));
    heard.reset();
    second.Emit(3);
    second.Complete();

    EXPECT_THAT(toTheEnd.values, ElementsAre(1, 2, 3));
    EXPECT_EQ(toTheEnd.completions, 1);
    EXPECT_EQ(Heard(Engine::Merge<int>({})).completions, 1);
}

TEST_F(Streams, AListenerAddedDuringDeliveryWaitsAndOneThatThrowsStopsNobody)
{
    Subject<int> subject;
    std::optional<Heard> added;
    const auto failing = subject.AsObservable().Subscribe([&](int) {
        // Throws on the first value only; the listener added here misses that 1 and starts with 2.
        if (!added) {
            added.emplace(subject);
            throw std::runtime_error("broken");
        }
    });
    const Heard after(subject);
    subject.Emit(1);
    subject.Emit(2);

    EXPECT_THAT(after.values, ElementsAre(1, 2));
    EXPECT_THAT(added->values, ElementsAre(2));
    EXPECT_THAT(TakeUnhandled(), ElementsAre("broken"));
}

TEST_F(Streams, NextTakesOneHappeningOrIsCancelledAndThenLetsGo)
{
    Subject<int> subject;
    CancellationTokenSource source;
    const Task<int> cancelled = subject.AsObservable().Next(source.Token());
    const Task<int> next = subject.AsObservable().Next();
    source.Cancel();
    subject.Emit(1);
    subject.Emit(2);

    EXPECT_EQ(next.Result(), 1);
    EXPECT_THROW(cancelled.Result(), Engine::OperationCanceled);
    // Neither the cancelled nor the completed wait leaves a subscription behind.
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_THROW(Observable<int>::Empty().Next().Result(), Engine::OperationCanceled);
}

TEST_F(Streams, AReactiveValueGivesItsPresentAndThenOnlyChanges)
{
    ReactiveProperty<int> property(1);
    const Heard all(property.AsObservable());
    const Heard changes(property.Changes());
    for (const int value : {1, 2, 2, 1}) {
        property.Set(value);
    }
    EXPECT_THAT(all.values, ElementsAre(1, 2, 1));
    EXPECT_THAT(changes.values, ElementsAre(2, 1));
}

TEST_F(Streams, SettingAValueFromItsListenerLeavesNobodyWithAStaleOne)
{
    ReactiveProperty<int> property(0);
    const Heard before(property.Changes());
    // Called at once with 0, which changes nothing. On 99 it sets 10 before the listener after it
    // has had its turn, so that one is given 10 alone.
    const auto clamping = property.Subscribe([&](int value) { property.Set(std::min(value, 10)); });
    const Heard after(property.Changes());
    property.Set(99);

    EXPECT_EQ(property.Value(), 10);
    EXPECT_THAT(before.values, ElementsAre(99, 10));
    EXPECT_THAT(after.values, ElementsAre(10));
}

TEST_F(Streams, AnIntervalKeepsItsScheduleAndDoesNotMakeUpForAStall)
{
    Time::SetScale(0);
    const auto frame = [] { return static_cast<int>(Time::Frame()); };
    const Heard real(Engine::Interval(100ms, Engine::Timeline::Real).Select(frame));
    const Heard game(Engine::Interval(100ms).Select(frame));
    for (const TimeSpan elapsed : {70ms, 70ms, 60ms, 1050ms, 40ms, 10ms}) {
        App().RunFrame(elapsed, Engine::Drawing::Skip);
    }
    // Real time reaches 70, 140, 200, 1250, 1290 and 1300ms. The tick due at 100 comes in frame 2
    // and the next at 200, not at 240; the stall gives one tick for all it skipped, and 1300 is
    // back on the schedule.
    EXPECT_THAT(real.values, ElementsAre(2, 3, 4, 6));
    EXPECT_TRUE(game.values.empty());
    EXPECT_THROW(Engine::Interval(0s), std::invalid_argument);
}

} // namespace
} // namespace Testing
