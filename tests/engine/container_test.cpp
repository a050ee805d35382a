/*
 * Checks the dependency container: which registration wins, who owns a service, in what order
 * services are destroyed, what errors say and how entry points run. The small classes below write
 * their names, starts and ends to a shared trace, and the tests compare that trace with the
 * expected order. The fixture holds the trace, so it outlives the containers whose services write
 * to it while they are destroyed.
 */
#include "engine/di/container_builder.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

using Trace = std::vector<std::string>;

struct ITool {
    virtual ~ITool() = default;
    virtual std::string Name() const = 0;
};

struct Handle {
    virtual ~Handle() = default;
};

// The interface is the second base, so handing it out must move the pointer.
struct Tool final : Handle, ITool {
    Tool(Ref<Trace> log, Named<"name", std::string> given) : trace(std::move(log)), name(std::move(given.value)) {}
    ~Tool() override { trace->push_back("~" + name); }
    std::string Name() const override { return name; }

    Ref<Trace> trace;
    std::string name;
};

// Takes one tool through its constructor and the rest through Construct. Its destructor still uses
// the tool, so the container has to destroy the bench before the tool.
struct Bench {
    explicit Bench(Ref<ITool> given) : tool(std::move(given)) {}
    ~Bench() { trace->push_back("~bench with " + tool->Name()); }

    void Construct(Ref<Trace> log, std::vector<Ref<ITool>> tools, OptionalRef<Handle> handle)
    {
        trace = std::move(log);
        for (const auto& each : tools) {
            trace->push_back(each->Name());
        }
        trace->emplace_back(handle ? "a handle" : "no handle");
    }

    Ref<ITool> tool;
    Ref<Trace> trace;
};

// Each of these two needs the other, so neither can ever be made.
struct Egg;
struct Hen {
    explicit Hen(Ref<Egg>) {}
};
struct Egg {
    explicit Egg(Ref<Hen>) {}
};

struct Worker final : IAsyncStartable, ITickable {
    Worker(Ref<Trace> log, Named<"onTick", std::function<void()>> tick)
        : trace(std::move(log)), onTick(std::move(tick.value))
    {}

    // The delay is far longer than any test runs, so the second entry appears only when the
    // container's end cancels the wait.
    Task<> StartAsync(CancellationToken cancellation) override
    {
        trace->emplace_back("start");
        co_await RanToEnd(Delay(1h, cancellation));
        trace->emplace_back("cancelled");
    }

    void Tick() override
    {
        const auto tick = onTick; // It may destroy this worker.
        tick();
    }

    Ref<Trace> trace;
    std::function<void()> onTick;
};

class Containers : public EngineTest {
protected:
    // Registers the trace as well, since a tool cannot be made without it.
    ContainerBuilder WithTools(std::initializer_list<std::string> names) const
    {
        ContainerBuilder builder;
        builder.RegisterInstance(_trace);
        for (const std::string& name : names) {
            builder.Register<Tool>().As<ITool>().WithParameter("name", name);
        }
        return builder;
    }

    static void AddWorker(ContainerBuilder& builder, std::function<void()> onTick)
    {
        builder.RegisterEntryPoint<Worker>().WithParameter("onTick", std::move(onTick));
    }

    std::shared_ptr<Trace> _trace = std::make_shared<Trace>();
};

TEST_F(Containers, TheNearestLastRegistrationWinsAndACollectionHasThemAll)
{
    const auto parent = WithTools({"saw", "file"}).Build();
    ContainerBuilder builder = WithTools({"awl", "mallet"});
    builder.Register<Bench>();
    // An instance may be null. It is the last registration of Tool, yet it must neither hide the
    // others nor count among them.
    builder.RegisterInstance(std::shared_ptr<Tool>());
    const auto child = std::move(builder).Build(*parent);

    EXPECT_EQ(child->Resolve<Bench>()->tool->Name(), "mallet");
    // The collection lists the parent's tools before the child's. No handle is found because the
    // tools were not registered as Handle, although they derive from it.
    EXPECT_THAT(*_trace, ElementsAre("saw", "file", "awl", "mallet", "no handle"));
    EXPECT_EQ(child->ResolveAll<Tool>().size(), 4U) << "an absent instance is left out";
    EXPECT_FALSE(parent->TryResolve<Bench>());
}

TEST_F(Containers, AParentsServiceIsSharedAndNeverDependsOnAChild)
{
    ContainerBuilder builder = WithTools({"saw"});
    builder.Register<Bench>();
    const auto parent = std::move(builder).Build();
    auto child = WithTools({"awl"}).Build(*parent);

    // The parent registered the bench, so the parent makes and keeps it, even when a child asks
    // first. It gets the saw rather than the child's awl, and it outlives the child.
    const Ref<Bench> bench = child->Resolve<Bench>();
    child.reset();
    EXPECT_EQ(bench, parent->Resolve<Bench>());
    EXPECT_EQ(bench->tool->Name(), "saw");
}

TEST_F(Containers, DependentsGoFirstAndWhatNobodyNeededWasNeverMade)
{
    ContainerBuilder builder;
    builder.Register<Bench>();
    // Registered as Tool alone, so nothing that asks for an ITool causes it to be made, and no
    // ~unused appears in the trace.
    builder.Register<Tool>().WithParameter("name", std::string("unused"));
    builder.Register<Tool>().As<ITool>().WithParameter("name", std::string("saw"));
    builder.RegisterInstance(_trace);
    auto container = std::move(builder).Build();
    const Ref<Bench> bench = container->Resolve<Bench>();
    // Drops the entries made during construction, so that what follows is the order of
    // destruction.
    _trace->clear();

    container.reset();
    EXPECT_THAT(*_trace, ElementsAre("~bench with saw", "~saw"));
    // The reference does not keep the bench alive, and turns false once the container has
    // destroyed it.
    EXPECT_FALSE(bench);
}

TEST_F(Containers, AFailureNamesTheChainThatLedToIt)
{
    ContainerBuilder parentBuilder;
    // The parent has no trace to give this tool. The child has one, but a parent's service does
    // not look there.
    parentBuilder.Register<Tool>().As<ITool>();
    const auto parent = std::move(parentBuilder).Build();
    ContainerBuilder builder = WithTools({});
    builder.Register<Bench>();
    builder.Register<Hen>();
    builder.Register<Egg>();
    const auto child = std::move(builder).Build(*parent);

    EXPECT_THAT(ErrorOf([&] { child->Resolve<Bench>(); }),
                testing::StartsWith("Missing dependency: Testing.Bench -> Testing.Tool -> std.vector<"));
    // The second attempt must find the same circle, so a failed resolve may leave no mark behind
    // on Hen or Egg.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ErrorOf([&] { child->Resolve<Hen>(); }),
                  "Circular dependency: Testing.Hen -> Testing.Egg -> Testing.Hen");
    }
}

TEST_F(Containers, ANamedParameterMustHaveItsNameAndExactType)
{
    ContainerBuilder builder = WithTools({});
    // One parameter has the right name but is an int, and the other is a string under the wrong
    // name, so neither will do.
    builder.Register<Tool>().WithParameter("name", 5).WithParameter("title", std::string("saw"));
    const auto container = std::move(builder).Build();
    EXPECT_THAT(ErrorOf([&] { container->Resolve<Tool>(); }),
                testing::MatchesRegex("Missing parameter \"name\" of type .*: Testing.Tool"));
}

TEST_F(Containers, EntryPointsStartOnceTickEveryFrameAndEndWithTheirOwnContainer)
{
    ContainerBuilder builder = WithTools({});
    AddWorker(builder, [this] { _trace->emplace_back("tick"); });
    auto parent = std::move(builder).Build();
    ContainerBuilder childBuilder;
    // The child gets a dispatcher of its own but no entry points. It must not run the parent's
    // worker as well, or there would be more than two ticks for two frames.
    childBuilder.EnsureEntryPointDispatcher();
    const auto child = std::move(childBuilder).Build(*parent);
    EXPECT_TRUE(_trace->empty());

    RunFrames(2);
    parent.reset();
    RunFrames(2);
    EXPECT_THAT(*_trace, ElementsAre("start", "tick", "tick", "cancelled"));
}

TEST_F(Containers, AnEntryPointMayEndItsContainer)
{
    std::unique_ptr<Container> container;
    ContainerBuilder builder = WithTools({});
    // The first worker destroys the container in the middle of the tick. Both have started by
    // then, both are cancelled, and the second must not be ticked any more.
    AddWorker(builder, [&] { container.reset(); });
    AddWorker(builder, [] { ADD_FAILURE() << "ticked after its end"; });
    container = std::move(builder).Build();

    RunFrames(2);
    EXPECT_THAT(*_trace, ElementsAre("start", "start", "cancelled", "cancelled"));
}

} // namespace
} // namespace Testing
