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
    Subscription heard;
};

TEST_F(ObservableValueTest, TellsOfEveryAssignmentAlsoOfTheSameValue)
{
    EXPECT_EQ(value.Value(), 7);
    value.SetValue(3);
    value.SetValue(3);
    value.ResetValue();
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
    EXPECT_EQ(ErrorOf([&] { value.ResetValue(); }), "Value cannot be modified. Current: 4, new: 7");
    EXPECT_EQ(value.Value(), 4);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(ObservableValueTest, ResetQuietlyRestoresTheStartAndDropsTheListenersButKeepsTheBlock)
{
    value.SetValue(9);
    notes.clear();
    value.BlockModifications();
    value.Reset();
    EXPECT_EQ(value.Value(), 7);
    EXPECT_FALSE(value.CanBeModified());
    EXPECT_THAT(notes, testing::IsEmpty());

    ObservableValue<int> open(1);
    int calls = 0;
    Subscription old = open.OnChanged([&](const int&) { ++calls; });
    open.Reset();
    open.SetValue(2);
    EXPECT_EQ(calls, 0);
    Subscription fresh = open.OnChanged([&](const int&) { ++calls; });
    open.SetValue(3);
    EXPECT_EQ(calls, 1);
    old.Dispose();
}

TEST(ObservableValue, ABlockChainsOntoTheConstructor)
{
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
    EXPECT_EQ(later, 11);
}

TEST_F(ObservableValueTest, AListenerThatAssignsAgainDoesNotChangeWhatTheOthersHear)
{
    Subscription bounce = value.OnChanged([this](const int& now) {
        if (now == 1) {
            value.SetValue(2);
        }
    });
    std::vector<int> later;
    Subscription after = value.OnChanged([&](const int& now) { later.push_back(now); });
    value.SetValue(1);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_THAT(notes, testing::ElementsAre(1, 2));
    EXPECT_THAT(later, testing::ElementsAre(2, 1));
}

} // namespace
} // namespace Testing
