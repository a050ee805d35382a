/*
 * Loads scenes from text and reads the log to learn in what order a scope runs its installers and
 * its own hooks. The helper installers, hooks and injections write a line each, so one list shows
 * the whole order, with test mode and without.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "framework/zarnoc/scene_installer.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Words = std::vector<std::string>;

/// Registers its word, and logs it to show when it ran.
struct WordInstaller final : Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        Log::Info("{}", word);
        // The words share one type, so WordReader is given the one registered last: "test", after
        // a, b and c.
        builder.RegisterInstance(std::make_shared<std::string>(word));
    }

    std::string word;
    ENGINE_FIELDS(WordInstaller, (), word)
};

struct WordReader final : Engine::Component {
    void Construct(Ref<std::string> word) { Log::Info("injected {}", *word); }
};

struct LoggingScope final : Zarnoc::SceneInstaller {
    void Install(Engine::ContainerBuilder&) override { Log::Info("Install"); }
    void TestModeInstall(Engine::ContainerBuilder&) override { Log::Info("TestModeInstall"); }
    void Initialize() override { Log::Info("Initialize"); }
    void TestModeInitialize() override { Log::Info("TestModeInitialize"); }

    ENGINE_FIELDS(LoggingScope, (Zarnoc::SceneInstaller))
};

ENGINE_REGISTER_ASSET(WordInstaller);
ENGINE_REGISTER_COMPONENT(WordReader);
ENGINE_REGISTER_COMPONENT(LoggingScope);

constexpr std::string_view ScopedScene = R"(
  - name: Scope
    LoggingScope:
      _mainInstallers:
        - {type: CombinedScriptableInstaller, _installers: [{type: WordInstaller, word: a}, {type: WordInstaller, word: b}]}
        - {type: WordInstaller, word: c}
      _testModeInstallers: [{type: WordInstaller, word: test}]
      _testModeObjects: Tools
  - {name: Tools, children: [{name: Reader, WordReader: {}}]}
)";

using SceneInstallerTest = EngineTest;

TEST_F(SceneInstallerTest, OnlyAScopeWithoutAParentIsInTestMode)
{
    const auto first = LoadScene(ScopedScene);
    const auto second = LoadScene(ScopedScene);
    // The combined installer runs its two entries at its own place in the list, so a and b come
    // before c. The second load has the first scope as its parent: it logs no test-mode lines, and
    // its Tools stay inactive, so nothing is injected there.
    EXPECT_EQ(Logged(), (Words{"Install", "a", "b", "c", "TestModeInstall", "test", "Initialize", "TestModeInitialize",
                               "injected test", "Install", "a", "b", "c", "Initialize"}));
    EXPECT_TRUE(Find<WordReader>(0)->IsActiveAndEnabled());
    EXPECT_FALSE(Find<WordReader>(1)->IsActiveAndEnabled());

    Finish(Scenes().UnloadAsync(first));
    LoadScene(ScopedScene);
    // The second scope is still loaded at index 0, so index 1 is the new one.
    EXPECT_FALSE(Find<LoggingScope>(1)->HasParent()) << "Only the first scope was ever the default parent";
}

TEST_F(SceneInstallerTest, AnEmptyInstallerEntryFailsTheLoad)
{
    // In YAML ~ is null, so the list has one entry with no installer in it.
    EXPECT_THROW(LoadScene("[{name: Scope, SceneInstaller: {_mainInstallers: [~]}}]"), Engine::ContentError);
}

} // namespace
} // namespace Testing
