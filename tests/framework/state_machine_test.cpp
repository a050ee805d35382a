/*
 * Checks the order in which an async state machine leaves, enters and post-enters its states, and
 * which transitions it refuses. States write their steps into one list injected from the
 * container, and tests compare that list. Entry takes a frame, so a transition stays open after
 * the call that starts it.
 */
#include "engine/di/container_builder.hpp"
#include "framework/zarnoc/di_state_machine.hpp"
#include "support/engine_test.hpp"

namespace Testing {

using namespace Brindlework::StateMachine;
using Steps = std::vector<std::string>;

/// Writes its steps into an injected list. Its entry takes a frame.
template <char Name>
struct State final : IAsyncStateHandler {
    void Construct(Ref<Steps> given) { steps = given; }

    Task<> OnEnterAsync() override { return Note("enter", NextFrame()); }
    Task<> OnExitAsync() override { return Note("exit", CompletedTask()); }
    Task<> OnPostEnterAsync() override
    {
        steps->push_back(fmt::format("post {}", Name));
        // Returning the task of the next transition makes the first one last until the whole chain
        // has ended.
        return next ? next() : CompletedTask();
    }

    Task<> Note(std::string step, Task<> work) const
    {
        // This is not a coroutine: the step is written as soon as it is called, and the work is
        // handed back to be awaited. So "enter A" is listed a frame before the entry ends.
        steps->push_back(fmt::format("{} {}", step, Name));
        return work;
    }

    Ref<Steps> steps;
    std::function<Task<>()> next;
};

namespace {

using A = State<'A'>;
using B = State<'B'>;

class Outer final : public Zarnoc::DiHierarchicalStateHandler {
public:
    explicit Outer(Ref<Engine::Container> resolver) : DiHierarchicalStateHandler(resolver, &RegisterStates) {}
    void Construct(Ref<Steps> steps) { _steps = steps; }

private:
    // Static, because its address goes to the base constructor before Outer's own members exist.
    static void RegisterStates(IAsyncStateMachine& inner) { inner.RegisterState(std::make_shared<State<'I'>>()); }
    Task<> GoToInitialStateAsync(Ref<IAsyncStateMachine> inner) override { return inner->GoToStateAsync<State<'I'>>(); }

    Task<> ExitStateAsync(Ref<IAsyncStateMachine>) override
    {
        _steps->emplace_back("exit outer");
        co_return;
    }

    Ref<Steps> _steps;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest()
    {
        Engine::ContainerBuilder builder;
        // The list is initialised before this body runs, so states and tests share it. The machine
        // is built on the container and, being declared after it, is released first.
        builder.RegisterInstance(_steps);
        _container = std::move(builder).Build();
        _machine = std::make_shared<Zarnoc::DiAsyncStateMachine>(*_container);
        _machine->RegisterState(std::make_shared<A>());
        _machine->RegisterState(std::make_shared<B>());
    }

    std::shared_ptr<Steps> _steps = std::make_shared<Steps>();
    std::unique_ptr<Engine::Container> _container;
    std::shared_ptr<IAsyncStateMachine> _machine;
};

TEST_F(StateMachineTest, APostEntryStepChainsTheNextTransition)
{
    const auto setUpB = [this](B&) { _steps->emplace_back("setup B"); };
    Finish(_machine->GoToStateAsync<A>([&](A& a) { a.next = [&] { return _machine->GoToStateAsync<B>(setUpB); }; }));
    // B's setup runs before A is left. A's post step can start a transition because the machine
    // counts the first one as over by then.
    EXPECT_EQ(std::exchange(*_steps, {}), (Steps{"enter A", "post A", "setup B", "exit A", "enter B", "post B"}));

    EXPECT_TRUE(Finish(_machine->TryGoToStateAsync<B>()));
    EXPECT_EQ(*_steps, (Steps{"exit B", "enter B", "post B"}));
}

TEST_F(StateMachineTest, RefusesASecondTransitionAndFinishesTheFirst)
{
    const std::string a = Engine::TypeName<A>();
    const std::string b = Engine::TypeName<B>();
    const auto first = _machine->GoToStateAsync<A>();
    // No frame has run yet, so A's entry is still open. The Try form answers false where the plain
    // call throws.
    EXPECT_FALSE(_machine->TryGoToStateAsync<B>().Result());
    EXPECT_EQ(ErrorOf([&] { _machine->GoToStateAsync<B>().Result(); }),
              "Can't go to state " + b + " because state machine is currently in tranzition to state " + a);

    Finish(first);
    EXPECT_FALSE(_machine->InTransition());
    EXPECT_EQ(Logged(), (Steps{"Go to " + a, "Go to " + b}));
}

TEST_F(StateMachineTest, StaysStuckAfterAFailedTransition)
{
    EXPECT_EQ(ErrorOf([&] { _machine->RegisterState(std::make_shared<A>()); }),
              "Already contains handler for state " + Engine::TypeName<A>());
    EXPECT_EQ(ErrorOf([&] { _machine->GoToStateAsync<AsyncEmptyState>().Result(); }),
              "Can't find state handler for Brindlework.StateMachine.AsyncEmptyState");
    // A is registered and still refused: the failed lookup above left the machine in transition.
    EXPECT_FALSE(_machine->TryGoToStateAsync<A>().Result());
}

TEST_F(StateMachineTest, AHierarchicalStateRunsAndParksItsInnerMachine)
{
    const auto outer = std::make_shared<Outer>(*_container);
    _machine->RegisterState(outer);
    for (int visit = 0; visit < 2; ++visit) {
        const auto entry = _machine->GoToStateAsync<Outer>();
        // Entering the outer state has already entered I, so the list is not empty. Only that last
        // line is kept; on the second visit this drops the lines of the first, and "exit A".
        _steps->erase(_steps->begin(), _steps->end() - 1);
        EXPECT_FALSE(outer->NowActive());
        Finish(entry);
        EXPECT_TRUE(outer->NowActive());

        Finish(_machine->GoToStateAsync<A>());
        EXPECT_FALSE(outer->NowActive());
        EXPECT_EQ(*_steps, (Steps{"enter I", "post I", "exit I", "exit outer", "enter A", "post A"}));
    }
}

} // namespace
} // namespace Testing
