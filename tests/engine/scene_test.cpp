/*
 * Checks scene objects from loading to destruction: the order of callbacks, prefabs, name lookup,
 * injection, failed loads and the layout of rectangles. Scenes are written as YAML, and a probe
 * component in them adds each callback to the trace of a Script shared through Runtime. A test
 * reads the trace with TakeTrace, which also empties it, so each check sees what happened since
 * the last one. With At it plants an action to run inside a later callback, which is how changes
 * in the middle of a frame are provoked.
 */
#include "engine/core/listener_list.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scope.hpp"
#include "support/engine_test.hpp"

#include <map>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

/// What the probes of a run were told, as "Awake:A Enable:A ", and what the test wants done at such a moment.
struct Script {
    std::string trace;
    std::map<std::string, std::function<void()>> cues;
    // Probes alive at present, counted by their constructor and destructor, so inactive ones that
    // never get a callback are included.
    int probes = 0;
};

struct SceneProbe final : Component {
    SceneProbe() { ++Runtime::Get<Script>().probes; }
    ~SceneProbe() override { --Runtime::Get<Script>().probes; }

    // Called by injection; greeting is not among the fields below, so a scene file cannot set it.
    void Construct(Ref<std::string> given) { greeting = *given; }

    // Runs cues but leaves no trace, so the traces begin with Awake.
    void OnAssembled() override { Cue("Assembled"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& callback) const
    {
        // Written before the cue runs, so callbacks that the cue sets off appear after the one
        // that caused them.
        Runtime::Get<Script>().trace += callback + ":" + Object().Name() + " ";
        Cue(callback);
    }

    void Cue(const std::string& callback) const
    {
        // Taken out of the map before it is called: a cue runs once, may lead to the same moment
        // again without repeating itself, and stays alive while it runs.
        if (const auto cue = Runtime::Get<Script>().cues.extract(callback + ":" + Object().Name())) {
            cue.mapped()();
        }
    }

    int width = 0;
    int height = 0;
    OptionalRef<SceneObject> target;
    std::string greeting;

    ENGINE_FIELDS(SceneProbe, (), width, height, target)
};
ENGINE_REGISTER_COMPONENT(SceneProbe);

struct ProbeHolder final : Component {
    // A plain Ref has to be set in the scene file or the load fails, whereas SceneProbe's
    // OptionalRef may stay empty.
    Ref<SceneProbe> probe;

    ENGINE_FIELDS(ProbeHolder, (), probe)
};
ENGINE_REGISTER_COMPONENT(ProbeHolder);

/// Offers its greeting, if it has one, and injects its own tree.
struct GreetingScope final : Scope {
    void Configure(ContainerBuilder& builder) override
    {
        // Without a greeting nothing is registered, and the probes' request goes to the parent
        // scope or fails.
        if (greeting) {
            builder.RegisterInstance(std::make_shared<std::string>(*greeting));
        }
        // Injection waits until the container is built, since it resolves from it.
        builder.RegisterBuildCallback([this](Container& container) { InjectTree(container, Object()); });
    }

    std::optional<std::string> greeting;

    // Naming the base brings in its fields too, which is why a scene file can set _parent.
    ENGINE_FIELDS(GreetingScope, (Scope), greeting)
};
ENGINE_REGISTER_COMPONENT(GreetingScope);

class SceneTrees : public EngineTest {
protected:
    static std::string TakeTrace() { return std::exchange(Runtime::Get<Script>().trace, {}); }
    static void At(const std::string& moment, std::function<void()> act) { Runtime::Get<Script>().cues[moment] = act; }

    static SceneObject& ObjectNamed(std::string_view name)
    {
        // Looks only in the scene loaded last, so a test with several scenes has to mind their
        // order.
        for (const auto& root : Scenes().Scenes().back()->roots) {
            if (const Ref<SceneObject> found = root->Name() == name ? *root : root->FindDescendant(name)) {
                return *found;
            }
        }
        throw std::invalid_argument("no such object");
    }

    static SceneProbe& ProbeOf(std::string_view name) { return *ObjectNamed(name).GetComponent<SceneProbe>(); }

    void WriteCard() const
    {
        // Card and Icon refer to each other, which shows whether a copy's references stay inside
        // that copy.
        WriteContent("card", R"(
name: Card
SceneProbe: {width: 1, height: 2, target: Icon}
children: [{name: Icon, SceneProbe: {width: 3, target: Card}}]
)");
    }
};

TEST_F(SceneTrees, EachCallbackReachesTheWholeSceneBeforeTheNextBegins)
{
    const auto scene = LoadScene(R"([{name: A, SceneProbe: {}, children: [{name: Off, active: false, SceneProbe: {}}]},
                                     {name: B, SceneProbe: {}}])");
    EXPECT_EQ(TakeTrace(), "Awake:A Awake:B Enable:A Enable:B ");

    const Task<> unloading = Scenes().UnloadAsync(scene);
    // Unloading waits for the frame: the objects still get Start, Update and LateUpdate there
    // before they are disabled and destroyed.
    EXPECT_EQ(TakeTrace(), "");
    Finish(unloading);
    EXPECT_EQ(TakeTrace(), "Start:A Start:B Update:A Update:B Late:A Late:B Disable:A Disable:B Destroy:A Destroy:B ");
    // Off was never awake, so it has no Destroy in the trace, but it must be freed all the same.
    EXPECT_EQ(Runtime::Get<Script>().probes, 0);
}

// What a platform hangs on it, such as handing freed memory back, should run once a frame and only for whole scenes.
TEST_F(SceneTrees, ScenesDestroyedInAFrameAreAnnouncedOnceWhenTheirComponentsAreGone)
{
    const auto first = LoadScene("[{name: A, SceneProbe: {}}]");
    const auto second = LoadScene("[{name: B, SceneProbe: {}, children: [{name: C, SceneProbe: {}}]}]");
    std::vector<int> probesLeft;
    const Subscription destroyed =
        Scenes().OnScenesDestroyed([&] { probesLeft.push_back(Runtime::Get<Script>().probes); });

    // Destroying a single object is not the end of a scene and must not be announced.
    ObjectNamed("C").Destroy();
    RunFrames();
    EXPECT_TRUE(probesLeft.empty());

    Scenes().UnloadAsync(first).Forget();
    Scenes().UnloadAsync(second).Forget();
    RunFrames(2);
    // One call for two scenes, made when no probe was left.
    EXPECT_THAT(probesLeft, ElementsAre(0));
}

TEST_F(SceneTrees, AComponentWakesAndStartsOnceHoweverOftenItIsSwitched)
{
    LoadScene("[{name: Root, active: false, children: [{name: A, SceneProbe: {}}]}]");
    ObjectNamed("Root").SetActive(true);
    ProbeOf("A").SetEnabled(false);
    RunFrames();
    // Awake and Enable come at once with the activation. Start waits for a frame, and none comes
    // while the component is disabled.
    EXPECT_EQ(TakeTrace(), "Awake:A Enable:A Disable:A ");

    ProbeOf("A").SetEnabled(true);
    At("Update:A", [] { ObjectNamed("Root").SetActive(false); });
    RunFrames(2);
    ObjectNamed("Root").SetActive(true);
    RunFrames();
    // Switched off during its first Update, A misses that frame's LateUpdate and the next frame.
    // When it returns it gets Enable again, but neither Awake nor Start.
    EXPECT_EQ(TakeTrace(), "Enable:A Start:A Update:A Disable:A Enable:A Update:A Late:A ");
}

TEST_F(SceneTrees, NothingBringsADyingComponentBackToLife)
{
    LoadScene("[{name: A, SceneProbe: {}, children: [{name: Off, active: false, SceneProbe: {}}]}]");
    RunFrames();
    const Ref<SceneObject> a = ObjectNamed("A");
    const Ref<SceneObject> off = ObjectNamed("Off");
    // Two attempts at revival, one from the dying component's own callback and one from its
    // lifetime's cancellation. Neither may add an Enable:A or an Awake:Off to the trace.
    At("Destroy:A", [&] { a->SetActive(true); });
    const auto onCancel = ProbeOf("A").Lifetime().Register([&] { off->SetActive(true); });
    TakeTrace();

    a->Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "Update:A Late:A Disable:A Destroy:A ");
}

TEST_F(SceneTrees, AnObjectMovedOutOfADyingTreeLivesOn)
{
    LoadScene("[{name: Home}, {name: A, SceneProbe: {}, children: [{name: Guest, SceneProbe: {}}]}]");
    // By this moment Guest has been disabled along with A. Its new parent is active, so it is
    // enabled again and runs in the next frame.
    At("Destroy:A", [] { ObjectNamed("Guest").SetParent(ObjectNamed("Home")); });
    ObjectNamed("A").Destroy();
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("Disable:Guest Destroy:A Enable:Guest Update:Guest Late:Guest "));
}

TEST_F(SceneTrees, APrefabsUserChangesSomeFieldsAndEachCopyKeepsItsOwnReferences)
{
    WriteCard();
    LoadScene(R"([{name: Plain, prefab: card},
                  {name: Changed, prefab: card, SceneProbe: {width: 9},
                   overrides: {Icon: {active: false, SceneProbe: {target: Plain/Icon}}}}])");
    const SceneProbe& plain = ProbeOf("Plain");
    const SceneProbe& changed = ProbeOf("Changed");

    // Changed sets the width alone and keeps the prefab's height of 2.
    EXPECT_EQ(std::tuple(plain.width, changed.width, changed.height), std::tuple(1, 9, 2));
    // The fields were laid over the prefab's probe and did not add a second one.
    EXPECT_EQ(changed.Object().Components().size(), 1U);
    EXPECT_EQ(changed.target->Parent()->Name(), "Changed");
    EXPECT_FALSE(changed.target->IsActiveSelf());
    EXPECT_EQ(changed.target->GetComponent<SceneProbe>()->target, plain.target);
    // The prefab says "Card", and the reference still finds the root after it was renamed to
    // Plain.
    EXPECT_EQ(plain.target->GetComponent<SceneProbe>()->target->Name(), "Plain");
}

TEST_F(SceneTrees, ANameMeansTheNearestObject)
{
    LoadScene(R"([{name: Left, children: [{name: A, SceneProbe: {target: Label}}, {name: Label}]},
                  {name: Right, SceneProbe: {target: Label}, children: [{name: Label}]},
                  {name: Self, SceneProbe: {target: .}}])");
    // Three objects are called Label: A finds its sibling, Right its own child.
    EXPECT_EQ(ProbeOf("A").target->Parent()->Name(), "Left");
    EXPECT_EQ(ProbeOf("Right").target->Parent()->Name(), "Right");
    EXPECT_EQ(ProbeOf("Self").target->Name(), "Self");
}

TEST_F(SceneTrees, AnInstanceIsPreparedInItsPlaceBeforeItWakesAndAFailedOneGoes)
{
    WriteCard();
    LoadScene("[{name: Root}]");
    SceneObject& root = ObjectNamed("Root");
    // The callback sees the copy already under its parent but not yet awake, the moment to set it
    // up.
    Instantiate(Prefab("card"), root, [](SceneObject& copy) {
        EXPECT_EQ(copy.Parent()->Name(), "Root");
        EXPECT_EQ(TakeTrace(), "");
    });
    EXPECT_EQ(TakeTrace(), "Awake:Card Awake:Icon Enable:Card Enable:Icon ");

    // Fails once in the caller's callback and once while the copy is assembled. Neither copy
    // wakes, so the trace stays empty.
    EXPECT_ANY_THROW(Instantiate(Prefab("card"), root, [](SceneObject&) { throw std::runtime_error("broken"); }));
    At("Assembled:Icon", [] { throw std::runtime_error("broken"); });
    EXPECT_ANY_THROW(Instantiate(Prefab("card"), root));
    EXPECT_EQ(TakeTrace(), "");
    // The check needs a frame first, after which only the successful copy is left.
    RunFrames();
    EXPECT_EQ(root.Children().size(), 1U);
}

TEST_F(SceneTrees, AnInstanceAtASceneRootWakesThereAndGoesWithItsScene)
{
    WriteCard();
    const Ref<Scene> scene = LoadScene("[{name: Root}]");
    const Ref<SceneObject> copy = Instantiate(Prefab("card"), *scene, [](SceneObject& made) {
        EXPECT_FALSE(made.Parent());
        EXPECT_EQ(TakeTrace(), "");
    });
    EXPECT_EQ(TakeTrace(), "Awake:Card Awake:Icon Enable:Card Enable:Icon ");
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    ASSERT_EQ(scene->roots.size(), 2U);
    // A new root goes to the end of the list.
    EXPECT_EQ(scene->roots.back().get(), copy.Get());

    EXPECT_ANY_THROW(Instantiate(Prefab("card"), *scene, [](SceneObject&) { throw std::runtime_error("broken"); }));
    At("Assembled:Icon", [] { throw std::runtime_error("broken"); });
    EXPECT_ANY_THROW(Instantiate(Prefab("card"), *scene));
    RunFrames();
    EXPECT_EQ(scene->roots.size(), 2U);
    TakeTrace();

    Finish(Scenes().UnloadAsync(scene));
    EXPECT_FALSE(copy);
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("Destroy:Card"));
}

TEST_F(SceneTrees, AScopeInjectsBeforeAwakeAndSeesItsParentOrTheDefaultOne)
{
    At("Awake:A", [] { EXPECT_EQ(ProbeOf("A").greeting, "hello"); });
    LoadScene(R"([{name: Outer, GreetingScope: {greeting: hello}},
                  {name: A, GreetingScope: {_parent: Outer}, SceneProbe: {}}])");
    EXPECT_EQ(TakeTrace(), "Awake:A Enable:A ");

    // Has to stay in a variable, as the default parent holds only while this object lives.
    const auto pushed = Scope::PushDefaultParent(Find<GreetingScope>()->GetContainer());
    LoadScene("[{name: B, active: false, GreetingScope: {}, SceneProbe: {}}]");
    // B is inactive and never wakes, so injection does not depend on Awake.
    EXPECT_EQ(ProbeOf("B").greeting, "hello");
}

TEST_F(SceneTrees, AFailedLoadSaysWhyAndLeavesNothing)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{active: true}", "bad.yaml:3: 'name' is missing"},
        {"{name: B, colour: red}", "bad.yaml:3: unknown key 'colour'"},
        {"{name: B, Kite: {}}", "bad.yaml:3: unknown type 'Kite'"},
        {"{name: B, rect: {anchor: middle}}", "bad.yaml:3: unknown anchor 'middle'"},
        {"{name: B, SceneProbe: {target: C}}", "bad.yaml:3: there is no object 'C'"},
        {"{name: B, SceneProbe: {target: A/C}}", "bad.yaml:3: there is no object 'C' below 'A'"},
        {"{name: B, SceneProbe: {target: C}, children: [{name: C}, {name: C}]}", "bad.yaml:3: there is more than one"},
        {"{prefab: card, SceneProbe: {target: Icon}}", "bad.yaml:3: there is no object 'Icon'"},
        {"{prefab: card, overrides: {Lid: {}}}", "bad.yaml:3: there is no object 'Lid' below 'Card'"},
        {"{prefab: loop}", "loop.yaml:2: the prefab 'loop' contains itself"},
        {"{name: B, ProbeHolder: {}}", "bad.yaml:3: ProbeHolder.probe is not set"},
        {"{name: B, ProbeHolder: {probe: B}}", "bad.yaml:3: 'B' has no Testing.SceneProbe"},
        {"{name: B, GreetingScope: {}, SceneProbe: {}}", "Missing dependency: Testing.SceneProbe -> "},
    };
    WriteCard();
    WriteContent("loop", "name: Loop\nchildren: [{prefab: loop}]");
    for (const auto& [object, error] : cases) {
        // The object under test stands on the third line, hence the "bad.yaml:3" above. A comes
        // first and is valid, so each failure also has to undo an object that loaded well.
        WriteContent("bad", "objects:\n- {name: A, SceneProbe: {}, GreetingScope: {greeting: hi}}\n- " + object);
        Restart();
        const int listeners = LiveListenerCount();

        EXPECT_THAT(ErrorOf([] { Scenes().Load(SceneReference("bad")); }), StartsWith(error));
        EXPECT_TRUE(Scenes().Scenes().empty());
        EXPECT_EQ(TakeTrace(), "");
        EXPECT_EQ(Runtime::Get<Script>().probes, 0);
        // Scopes, probes and subscriptions made before the failure must be gone as well.
        EXPECT_EQ(LiveListenerCount(), listeners);
    }
}

/// The left, top, width and height of an object in the world.
auto BoundsOf(const SceneObject& object)
{
    const Rect bounds = object.Transform().WorldBounds();
    return std::array{std::lround(bounds.position.x), std::lround(bounds.position.y), std::lround(bounds.size.x),
                      std::lround(bounds.size.y)};
}

TEST_F(SceneTrees, ARectangleIsPlacedByItsAnchorsAndTurnsAboutItsPivot)
{
    // The parent measures 200 by 100. By default a rectangle is centred: 100 - 20 = 80 and 50 - 10
    // = 40. Margins are left, top, right and bottom, so the width is 200 - 1 - 3 = 196; with
    // stretch-bottom they act on the width alone. In the last case the pivot lies at (100, 50),
    // the scaled size is 80 by 20, and the quarter turn swings it to the left: from 80 to 100
    // across and 50 to 130 down.
    const std::pair<std::string, std::array<long, 4>> cases[] = {
        {"{size: [40, 20]}", {80, 40, 40, 20}},
        {"{anchor: bottom-right, position: [-10, -5], size: [40, 20]}", {150, 75, 40, 20}},
        {"{anchor: stretch, margins: [1, 2, 3, 4]}", {1, 2, 196, 94}},
        {"{anchor: stretch-bottom, size: [0, 30], margins: 10}", {10, 70, 180, 30}},
        {"{anchor: [0.5, 0, 1, 0.5], pivot: 0}", {100, 0, 100, 50}},
        {"{size: [40, 20], pivot: 0, scale: [2, 1], rotation: 90}", {80, 50, 20, 80}},
    };
    for (const auto& [rect, bounds] : cases) {
        LoadScene("[{name: Root, rect: {anchor: top-left, size: [200, 100]}, children: [{name: A, rect: " + rect +
                  "}]}]");
        EXPECT_EQ(BoundsOf(ObjectNamed("A")), bounds) << rect;
    }
}

TEST_F(SceneTrees, ARectangleFollowsEveryChangeAboveIt)
{
    LoadScene(R"([{name: Root, rect: {anchor: top-left, size: 100}, children: [
                      {name: Panel, rect: {anchor: stretch}, children: [{name: A, rect: {anchor: stretch}}]}]},
                  {name: Other, rect: {anchor: top-left, size: 10, position: 500, scale: 2}}])");
    SceneObject& a = ObjectNamed("A");
    // Bounds are read before each change, so a remembered result that was not renewed would show.
    EXPECT_THAT(BoundsOf(a), ElementsAre(0, 0, 100, 100));

    ObjectNamed("Root").Transform().SetSize({300, 50});
    EXPECT_THAT(BoundsOf(a), ElementsAre(0, 0, 300, 50));

    ObjectNamed("Panel").SetParent(ObjectNamed("Other"));
    // Stretched over a parent of size 10 at scale 2, A measures 20.
    EXPECT_THAT(BoundsOf(a), ElementsAre(500, 500, 20, 20));

    a.Transform().SetWorldPosition({10, 30});
    // The position is that of the pivot in the middle: 10 - 10 = 0 and 30 - 10 = 20.
    EXPECT_THAT(BoundsOf(a), ElementsAre(0, 20, 20, 20));
    // A lies below Panel, so this would close a circle.
    EXPECT_THROW(ObjectNamed("Panel").SetParent(a), std::logic_error);
}

TEST_F(SceneTrees, ARootMovesIntoAnotherSceneAndGoesWithIt)
{
    const Ref<Scene> home = LoadScene("[{name: Spawned, rect: {size: 10}}]");
    const Ref<Scene> stage = LoadScene("[{name: Stage, rect: {anchor: top-left, size: 40, position: [100, 200]}}]");

    SceneObject& spawned = *home->roots.front();
    // Works across scenes: the object leaves the roots of its old scene and belongs to the one its
    // parent is in.
    spawned.SetParent(ObjectNamed("Stage"));
    spawned.Transform().SetWorldPosition({120, 220});

    EXPECT_TRUE(home->roots.empty());
    EXPECT_THAT(BoundsOf(spawned), ElementsAre(115, 215, 10, 10));
    // Tells afterwards whether the object is gone, which the plain reference cannot.
    const Ref<SceneObject> moved(spawned);
    Runtime::Get<SceneManager>().UnloadAsync(stage).Forget();
    RunFrames(2);
    EXPECT_FALSE(moved);
}

} // namespace
} // namespace Testing
