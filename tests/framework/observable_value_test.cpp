/*
 * Checks how an ObservableValue stores a value, tells its listeners and refuses changes once
 * blocked. An assignment stores first and then calls the listeners in the order they subscribed,
 * which the tests about errors, resets and nested assignments rely on. Listeners live as long as
 * their Subscription, so each is kept in a variable.
 */
#include "framework/brindlework/observable_value.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Brindlework::ObservableValue;

/// A value with a listener that writes down what it hears.
class ObservableValueTest : public testing::Test {
protected:
    ObservableValueTest() : heard(value.OnChanged([this](const int& now) { notes.push_back(now); })) {}

    ObservableValue<int> value{7};
    std::vector<int> notes;
    // Must stay below value and notes: members are initialised in declaration order, and the
    // subscription needs value to exist. It is also destroyed first, before the notes its listener
    // writes to.
    Subscription heard;
};

TEST_F(ObservableValueTest, TellsOfEveryAssignmentAlsoOfTheSameValue)
{
    EXPECT_EQ(value.Value(), 7);
    value.SetValue(3);
    value.SetValue(3);
    value.ResetValue();
    // The second 3 is told although nothing changed, and ResetValue tells its 7 like an ordinary
    // assignment.
    EXPECT_THAT(notes, testing::ElementsAre(3, 3, 7));
    EXPECT_EQ(value.Value(), 7);
}

TEST_F(ObservableValueTest, ListenersAreToldInOrderAndLeaveOneByOne)
{
    std::vector<std::string> order;
    Subscription first = value.OnChanged([&](const int&) { order.emplace_back("first"); });
    Subscription second = value.OnChanged([&](const int&) { order.emplace_back("second"); });
    value.SetValue(1);
    first.Dispose();
    value.SetValue(2);
    EXPECT_THAT(order, testing::ElementsAre("first", "second", "second"));
    EXPECT_THAT(notes, testing::ElementsAre(1, 2));
}

TEST_F(ObservableValueTest, ABlockedValueRefusesEveryAssignmentWithBothValues)
{
    value.SetValue(4);
    notes.clear();
    value.BlockModifications();
    EXPECT_EQ(ErrorOf([&] { value.SetValue(5); }), "Value cannot be modified. Current: 4, new: 5");
    // ResetValue counts as an assignment of the starting value, so the block refuses it too and
    // the message names 7 as the new value.
    EXPECT_EQ(ErrorOf([&] { value.ResetValue(); }), "Value cannot be modified. Current: 4, new: 7");
    EXPECT_EQ(value.Value(), 4);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(ObservableValueTest, ResetQuietlyRestoresTheStartAndDropsTheListenersButKeepsTheBlock)
{
    value.SetValue(9);
    notes.clear();
    value.BlockModifications();
    // Unlike ResetValue, this works on a blocked value and tells nobody.
    value.Reset();
    EXPECT_EQ(value.Value(), 7);
    EXPECT_FALSE(value.CanBeModified());
    EXPECT_THAT(notes, testing::IsEmpty());

    // The blocked value refuses assignments, so whether Reset dropped the listeners can only be
    // seen on a second, open one.
    ObservableValue<int> open(1);
    int calls = 0;
    Subscription old = open.OnChanged([&](const int&) { ++calls; });
    open.Reset();
    open.SetValue(2);
    EXPECT_EQ(calls, 0);
    Subscription fresh = open.OnChanged([&](const int&) { ++calls; });
    open.SetValue(3);
    EXPECT_EQ(calls, 1);
    // Reset has already dropped this listener; ending its subscription afterwards must pass
    // without an error.
    old.Dispose();
}

TEST(ObservableValue, ABlockChainsOntoTheConstructor)
{
    // The block has to carry over from the temporary into locked.
    auto locked = ObservableValue<std::string>("start").BlockModifications();
    EXPECT_EQ(locked.Value(), "start");
    EXPECT_EQ(ErrorOf([&] { locked.SetValue("next"); }), "Value cannot be modified. Current: start, new: next");

    const ObservableValue<double> empty;
    EXPECT_EQ(empty.Value(), 0.0);
}

TEST_F(ObservableValueTest, AListenersErrorReachesTheCallerAfterTheValueIsStoredAndAllAreTold)
{
    Subscription failing = value.OnChanged([](const int&) { throw std::runtime_error("listener failed"); });
    int later = 0;
    Subscription after = value.OnChanged([&](const int& now) { later = now; });
    EXPECT_EQ(ErrorOf([&] { value.SetValue(11); }), "listener failed");
    EXPECT_EQ(value.Value(), 11);
    // This listener subscribed after the failing one, so the 11 shows that delivery went on before
    // the error reached the caller.
    EXPECT_EQ(later, 11);
}

TEST_F(ObservableValueTest, ListenersAfterTheFirstFailureStillHearAndTheirErrorsAreReported)
{
    std::vector<std::string> reported;
    const Subscription reporting =
        Engine::OnUnhandled([&](const std::string& message) { reported.push_back(message); });
    Subscription first = value.OnChanged([](const int&) { throw std::runtime_error("first failed"); });
    Subscription second = value.OnChanged([](const int&) { throw std::runtime_error("second failed"); });
    int later = 0;
    Subscription after = value.OnChanged([&](const int& now) { later = now; });

    // One call can throw only one error: the first goes to the caller, the second to the
    // OnUnhandled handler.
    EXPECT_EQ(ErrorOf([&] { value.SetValue(12); }), "first failed");
    EXPECT_THAT(reported, testing::ElementsAre("second failed"));
    EXPECT_EQ(later, 12);
}

TEST_F(ObservableValueTest, AResetFromAListenerEndsTheDeliveryUnderWay)
{
    // Taken while the fixture's listener is already live. Two more join below and all three go,
    // which leaves one less than this number.
    const int listeners = Engine::LiveListenerCount();
    Subscription resetting = value.OnChanged([this](const int&) { value.Reset(); });
    int later = 0;
    Subscription after = value.OnChanged([&](const int& now) { later = now; });

    value.SetValue(5);
    EXPECT_THAT(notes, testing::ElementsAre(5));
    // The fixture's listener subscribed first and heard the 5; this one stands behind the reset
    // and is never called.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(value.Value(), 7);
    // All three listeners are gone, the fixture's own included.
    EXPECT_EQ(Engine::LiveListenerCount(), listeners - 1);
    value.SetValue(6);
    EXPECT_THAT(notes, testing::ElementsAre(5));
}

enum class Shade { Light, Dark };
ENGINE_ENUM(Shade, Light, Dark)

TEST(ObservableValue, ABlockedEnumerationNamesBothValues)
{
    ObservableValue<Shade> shade(Shade::Dark);
    shade.BlockModifications();
    EXPECT_EQ(ErrorOf([&] { shade.SetValue(Shade::Light); }), "Value cannot be modified. Current: Dark, new: Light");
    // 7 matches no enumerator, so the message shows the number instead of a name.
    EXPECT_EQ(ErrorOf([&] { shade.SetValue(Shade{7}); }), "Value cannot be modified. Current: Dark, new: 7");
}

TEST_F(ObservableValueTest, AListenerThatAssignsAgainDoesNotChangeWhatTheOthersHear)
{
    Subscription bounce = value.OnChanged([this](const int& now) {
        // The inner assignment calls this listener again with 2; without the condition it would
        // assign without end.
        if (now == 1) {
            value.SetValue(2);
        }
    });
    std::vector<int> later;
    Subscription after = value.OnChanged([&](const int& now) { later.push_back(now); });
    value.SetValue(1);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_THAT(notes, testing::ElementsAre(1, 2));
    // The nested delivery of 2 finishes before the outer one gets here with its 1. So the last
    // value a listener hears need not be the current one, which is 2.
    EXPECT_THAT(later, testing::ElementsAre(2, 1));
}

} // namespace
} // namespace Testing
