/*
 * Drives the state machines with small states that log into a shared list, so a test can read back
 * the order of setup, exit and entry. The fixture registers one pair of states on an untyped
 * machine; a test then sets a flag or a callback on a state, makes a move and checks the list, the
 * error and the current state. Tests that need a new machine per round, a subclass or a typed
 * machine build their own. A state has to be registered before a move can target it, and the
 * shared list has to outlive the states that write to it.
 */
#include "framework/brindlework/typed_state_machine.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Brindlework::StateMachine;
using Steps = std::vector<std::string>;

/// Writes its steps into a shared list; either step can be told to fail, and either can look at the machine.
struct Step : IStateHandler {
    // Keeps the address of the caller's list, not a copy, so steps from several states interleave
    // in one order.
    Step(std::string name, Steps& steps) : name(std::move(name)), steps(&steps) {}

    void OnEnter() override
    {
        // Logged before the callback and the throw, so a failed entry still appears in the list
        // and whatever the callback logs comes after it.
        steps->push_back("enter " + name);
        if (onEnter) {
            onEnter();
        }
        if (failEnter) {
            throw std::runtime_error("enter failed");
        }
    }

    void OnExit() override
    {
        steps->push_back("exit " + name);
        if (onExit) {
            onExit();
        }
        if (failExit) {
            throw std::runtime_error("exit failed");
        }
    }

    std::string name;
    Steps* steps;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    // Both flags are read at call time, so a test can make one transition fail and let the next
    // one pass.
    bool failEnter = false;
    bool failExit = false;
};

// The machine keys its handlers by type, so two states need two types even though they behave the
// same; two plain Step objects would collide as duplicates.
struct First final : Step {
    using Step::Step;
};
struct Second final : Step {
    using Step::Step;
};
// Stays out of the fixture's registrations, to stand for a type that lookups miss.
struct Unregistered final : Step {
    using Step::Step;
};

class SyncStateMachine : public testing::Test {
protected:
    SyncStateMachine()
    {
        machine.RegisterState(first);
        machine.RegisterState(second);
    }

    // Declared ahead of the states because they hold its address: members are built in this order
    // and destroyed in reverse, so the list goes last.
    Steps steps;
    std::shared_ptr<First> first = std::make_shared<First>("first", steps);
    std::shared_ptr<Second> second = std::make_shared<Second>("second", steps);
    StateMachine machine;
};

TEST_F(SyncStateMachine, RunsTheSetupThenTheOldExitThenTheNewEntry)
{
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    // With no current state there is nothing to exit, so the first move logs an entry alone.
    machine.GoToState<First>();
    EXPECT_THAT(steps, testing::ElementsAre("enter first"));

    steps.clear();
    // The setup gets the registered instance itself and runs while the old state has not yet been
    // exited.
    machine.GoToState<Second>([this](Second& state) {
        EXPECT_EQ(&state, second.get());
        steps.emplace_back("setup second");
    });
    EXPECT_THAT(steps, testing::ElementsAre("setup second", "exit first", "enter second"));
    EXPECT_EQ(machine.GetCurrentState(), second);
    EXPECT_EQ(machine.GetState<First>(), first);
}

TEST_F(SyncStateMachine, TheOldStateStaysCurrentWhileTheNewOneEnters)
{
    machine.GoToState<First>();
    // Sampled from inside the entry, because once the move returns the current state is already
    // the new one. The old state has run its exit by then and is still reported.
    std::shared_ptr<IStateHandler> seen;
    second->onEnter = [&] { seen = machine.GetCurrentState(); };
    machine.GoToState<Second>();
    EXPECT_EQ(seen, first);
}

TEST_F(SyncStateMachine, AMoveToTheCurrentStateRunsOnlyTheSetupUnlessSameStateIsAllowed)
{
    EXPECT_FALSE(machine.AllowSameState());
    machine.GoToState<First>();
    steps.clear();
    // Same state is not allowed by default, so neither exit nor entry is logged, yet the setup
    // still gets its turn with the running state.
    machine.GoToState<First>([this](First&) { steps.emplace_back("setup"); });
    EXPECT_THAT(steps, testing::ElementsAre("setup"));

    steps.clear();
    machine.SetAllowSameState(true);
    machine.GoToState<First>();
    EXPECT_THAT(steps, testing::ElementsAre("exit first", "enter first"));
    EXPECT_EQ(machine.GetCurrentState(), first);
}

TEST_F(SyncStateMachine, RegistrationAndLookupErrorsNameTheType)
{
    // The duplicate is refused by type although it is another object, and the lookup below still
    // returns the handler registered first.
    EXPECT_EQ(ErrorOf([&] { machine.RegisterState(std::make_shared<First>("other", steps)); }),
              "Already contains handler for state Testing.First");
    EXPECT_EQ(machine.GetState<First>(), first);

    // The pointer is null, so the name in the message has to come from its static type.
    EXPECT_EQ(ErrorOf([&] { machine.RegisterState(std::shared_ptr<Unregistered>()); }),
              "Can't register a null handler for state Testing.Unregistered");
    EXPECT_EQ(ErrorOf([&] { machine.GoToState<Unregistered>(); }), "Can't find state handler for Testing.Unregistered");
    EXPECT_NE(ErrorOf([&] { machine.GetState<Unregistered>(); }), "");
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
}

TEST_F(SyncStateMachine, AFailedExitKeepsTheOldStateAndAFailedEntryLeavesItExitedButCurrent)
{
    machine.GoToState<First>();
    first->failExit = true;
    EXPECT_EQ(ErrorOf([&] { machine.GoToState<Second>(); }), "exit failed");
    // The list was not cleared after the first move, hence the leading entry. The missing "enter
    // second" shows that a failed exit stops the move before the new state is touched.
    EXPECT_THAT(steps, testing::ElementsAre("enter first", "exit first"));
    EXPECT_EQ(machine.GetCurrentState(), first);

    first->failExit = false;
    second->failEnter = true;
    steps.clear();
    EXPECT_EQ(ErrorOf([&] { machine.GoToState<Second>(); }), "enter failed");
    // The exit of the first state runs a second time here, with no entry in between: a failed move
    // leaves it current, so an OnExit has to bear being repeated.
    EXPECT_THAT(steps, testing::ElementsAre("exit first", "enter second"));
    EXPECT_EQ(machine.GetCurrentState(), first);

    // Neither failure leaves the machine stuck.
    EXPECT_FALSE(machine.InTransition());
    second->failEnter = false;
    machine.GoToState<Second>();
    EXPECT_EQ(machine.GetCurrentState(), second);
}

TEST(SyncStateMachineNesting, AMoveFromTheSetupTheExitOrTheEntryOfATransitionIsRefused)
{
    // Every round builds its own machine and states, so a callback set in one round can't act in
    // the next.
    for (const std::string where : {"setup", "exit", "entry"}) {
        Steps steps;
        const auto first = std::make_shared<First>("first", steps);
        const auto second = std::make_shared<Second>("second", steps);
        StateMachine machine;
        machine.RegisterState(first);
        machine.RegisterState(second);
        machine.GoToState<First>();
        steps.clear();

        bool inTransition = false;
        std::string refusal;
        // Catches the refusal inside the callback, so the outer transition doesn't notice it and
        // runs to its end.
        const auto moveOn = [&] {
            inTransition = machine.InTransition();
            refusal = ErrorOf([&] { machine.GoToState<First>(); });
        };
        // Stays empty in the exit and entry rounds, and the machine has to take an empty function
        // as no setup.
        std::function<void(Second&)> setup;
        if (where == "setup") {
            setup = [&](Second&) { moveOn(); };
        } else if (where == "exit") {
            first->onExit = moveOn;
        } else {
            second->onEnter = moveOn;
        }

        machine.GoToState<Second>(setup);
        EXPECT_TRUE(inTransition) << where;
        EXPECT_EQ(refusal, "Can't go to state Testing.First because state machine is currently in tranzition to state "
                           "Testing.Second")
            << where;
        EXPECT_THAT(steps, testing::ElementsAre("exit first", "enter second")) << where;
        EXPECT_EQ(machine.GetCurrentState(), second) << where;
        EXPECT_FALSE(machine.InTransition()) << where;
    }
}

TEST_F(SyncStateMachine, ARefusedMoveThatAStateLetsThroughFailsTheTransitionItCameFrom)
{
    machine.GoToState<First>();
    steps.clear();
    // Nothing catches the refusal here, so it leaves OnEnter like any other failed entry: the step
    // is already logged, and the first state stays current.
    second->onEnter = [&] { machine.GoToState<First>(); };
    EXPECT_EQ(
        ErrorOf([&] { machine.GoToState<Second>(); }),
        "Can't go to state Testing.First because state machine is currently in tranzition to state Testing.Second");
    EXPECT_THAT(steps, testing::ElementsAre("exit first", "enter second"));
    EXPECT_EQ(machine.GetCurrentState(), first);
    EXPECT_FALSE(machine.InTransition());
}

/// A machine that adds to registration and transitions, used through its interface.
class CountingMachine final : public StateMachine {
public:
    int registrations = 0;
    int transitions = 0;

protected:
    // The typed calls arrive here with the type as a plain value and the handler as its base,
    // which is what lets a subclass step in. The base call does the actual registering.
    void Register(std::type_index type, std::shared_ptr<IStateHandler> state) override
    {
        ++registrations;
        StateMachine::Register(type, std::move(state));
    }

    void GoTo(std::type_index target, const std::function<void(IStateHandler&)>& setup) override
    {
        ++transitions;
        StateMachine::GoTo(target, setup);
    }
};

TEST(SyncStateMachineSubclass, CallsThroughTheInterfaceReachTheOverrides)
{
    Steps steps;
    CountingMachine counting;
    // GoToState is a member template and so can't be virtual; a call through this reference
    // reaches the subclass because it ends in the virtual GoTo.
    IStateMachine& machine = counting;
    machine.RegisterState(std::make_shared<First>("first", steps));
    machine.GoToState<First>();
    EXPECT_EQ(counting.registrations, 1);
    EXPECT_EQ(counting.transitions, 1);
    EXPECT_THAT(steps, testing::ElementsAre("enter first"));
}

/// The common type of the typed machine's states.
struct Named {
    virtual ~Named() = default;
    virtual std::string Title() const = 0;
};

// The letter makes every instantiation a type of its own, so one definition yields as many
// registration keys as a test needs.
template <char Letter>
struct Titled final : Named, IStateHandler {
    std::string Title() const override { return std::string(1, Letter); }
    void OnEnter() override
    {
        // Throws before counting, so entries holds completed entries, not attempts.
        if (failEnter) {
            throw std::runtime_error("enter failed");
        }
        ++entries;
    }
    void OnExit() override { ++exits; }

    bool failEnter = false;
    int entries = 0;
    int exits = 0;
};

TEST(TypedStateMachine, ReportsTheStateLastEnteredAsItsCommonType)
{
    TypedStateMachine<Named> machine;
    const auto a = std::make_shared<Titled<'A'>>();
    const auto b = std::make_shared<Titled<'B'>>();
    machine.RegisterState(a);
    machine.RegisterState(b);
    EXPECT_EQ(machine.GetCurrentState(), nullptr);

    machine.GoToState<Titled<'A'>>();
    ASSERT_NE(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(machine.GetCurrentState()->Title(), "A");
    EXPECT_EQ(machine.GetState<Titled<'B'>>(), b);

    b->failEnter = true;
    EXPECT_EQ(ErrorOf([&] { machine.GoToState<Titled<'B'>>(); }), "enter failed");
    EXPECT_EQ(machine.GetCurrentState()->Title(), "A");

    machine.GoToState<Titled<'A'>>();
    // Still 1: after the failed move the inner machine and the typed one agree that A is current,
    // so moving to A enters nothing.
    EXPECT_EQ(a->entries, 1);
}

TEST(TypedStateMachine, HandsTheSetupOnAndRunsOnlyItForTheCurrentState)
{
    TypedStateMachine<Named> machine;
    const auto a = std::make_shared<Titled<'A'>>();
    machine.RegisterState(a);
    std::vector<const Named*> setUp;
    const auto setup = [&](Titled<'A'>& state) { setUp.push_back(&state); };

    machine.GoToState<Titled<'A'>>(setup);
    // A is already current, so this move adds a second setup call but no exit or entry.
    machine.GoToState<Titled<'A'>>(setup);
    EXPECT_THAT(setUp, testing::ElementsAre(a.get(), a.get()));
    EXPECT_EQ(a->entries, 1);
    EXPECT_EQ(a->exits, 0);
    EXPECT_EQ(machine.GetCurrentState(), a);
}

TEST(TypedStateMachine, PassesAllowSameStateToItsMachine)
{
    TypedStateMachine<Named> machine(true);
    const auto a = std::make_shared<Titled<'A'>>();
    machine.RegisterState(a);
    machine.GoToState<Titled<'A'>>();
    machine.GoToState<Titled<'A'>>();
    EXPECT_EQ(a->entries, 2);
}

} // namespace
} // namespace Testing
