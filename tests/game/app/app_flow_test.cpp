/*
 * Runs the real game from its bootstrap scene and checks how it boots, how it fails and what a
 * returning player sees. The fixture adds the game's own content and replaces single files with
 * changed ones before a launch. Extra boot services write their starts and ends to a journal,
 * which shows the order they ran in. Boot and loading take several frames, so the tests wait for a
 * state with RunUntil before they check it.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/scene/scope.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/navigation/main_menu_screen.hpp"
#include "game/shell/age/neutral_age_screen.hpp"
#include "game/shell/loading/loading_screen_scene.hpp"
#include "platform/environment.hpp"
#include "services/advertising/young_mode_service.hpp"
#include "support/engine_test.hpp"

#include <fstream>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Advertisements::IYoungModeService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int FailingPriority = 13;

struct BootJournal {
    std::vector<std::string> entries;
};

// The priority serves as the service's name in the journal and also decides whether it fails. The
// delay between the two entries leaves time for another service to start, so an overlap would show
// as two starts in a row.
class SlowService final : public Quorbel::ICustomBootInitializable {
public:
    explicit SlowService(int priority) : ICustomBootInitializable(priority) {}

    Task<> BootInitializeAsync() override
    {
        Journal().push_back(fmt::format("{} starts", Priority()));
        co_await Delay(100ms);
        if (Priority() == FailingPriority) {
            throw std::runtime_error("out of luck");
        }
        Journal().push_back(fmt::format("{} ends", Priority()));
    }

    // The list is fetched from the engine's runtime, so all services write to one journal in the
    // order things happen.
    static std::vector<std::string>& Journal() { return Engine::Runtime::Get<BootJournal>().entries; }
};

// Registers the services in the order listed, without sorting them, so any order by priority has
// to come from the boot itself.
class SlowServicesInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        for (const int priority : _priorities) {
            builder.RegisterInstance(std::make_shared<SlowService>(priority)).As<Quorbel::ICustomBootInitializable>();
        }
    }

private:
    std::vector<int> _priorities;

    ENGINE_FIELDS(SlowServicesInstaller, (), _priorities)
};
ENGINE_REGISTER_ASSET(SlowServicesInstaller);

/// The real game, with further services that take their time to boot.
class AppFlowTest : public EngineTest {
protected:
    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override
    {
        settings.contentFolders.push_back(Platform::ContentFolder());
    }

    // The real shell installer is first copied to another address, because the new file takes its
    // place and has to include it. The restart comes after the writing, so that the game starts
    // with the changed content. Without priorities the list is empty and only the real services
    // boot.
    void Launch(std::string_view priorities = "")
    {
        std::ifstream shell(Platform::ContentFolder() + "/config/installers/shell.yaml");
        WriteContent("config/installers/real_shell", std::string(std::istreambuf_iterator(shell), {}));
        WriteContent("config/installers/shell", fmt::format(R"(
type: CombinedScriptableInstaller
_installers: [config/installers/real_shell, {{type: SlowServicesInstaller, _priorities: [{}]}}])",
                                                            priorities));
        Restart();
        Scenes().Load(Engine::SceneReference("scenes/bootstrap"));
    }

    void ReachAgeScreen()
    {
        // The age screen can exist while the loading screen still covers it, so both conditions
        // are needed.
        RunUntil([] {
            return Find<View::UiScreens::INeutralAgeScreen>() && !Find<View::LoadingScreenScene>()->IsInTheWay();
        });
    }

    static IYoungModeService& YoungMode()
    {
        return *Find<Engine::Scope>()->GetContainer().Resolve<IYoungModeService>();
    }

    void ExpectFailureReported(const std::string& reason)
    {
        // The failure arrives some frames later. Each ElementsAre has one matcher, so the reason
        // must be shown exactly once and reported exactly once.
        RunUntil([this] { return Device().failed; });
        EXPECT_THAT(Device().messages, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr(reason)));
    }
};

TEST_F(AppFlowTest, ServicesBootOneAtATimeFromTheLowestPriority)
{
    // The priorities are deliberately out of order, and 1000 would come before 203 if they were
    // compared as text.
    Launch("1000, 7, 203");
    ReachAgeScreen();
    EXPECT_THAT(SlowService::Journal(),
                ElementsAre("7 starts", "7 ends", "203 starts", "203 ends", "1000 starts", "1000 ends"));
    EXPECT_TRUE(Analytics().reportsUncaught);
}

TEST_F(AppFlowTest, AFailedBootIsShownToThePlayerAndEndsTheProgram)
{
    Launch("13, 14");
    ExpectFailureReported("out of luck");
    // Neither the end of 13 nor the start of 14 may appear: the first failure stops the rest.
    EXPECT_THAT(SlowService::Journal(), ElementsAre("13 starts"));
}

TEST_F(AppFlowTest, SoIsAFailureAfterTheAgeScreen)
{
    // The menu scene names a component that doesn't exist. It does no harm until the age is given
    // and the menu is loaded, so the boot itself succeeds.
    WriteContent("scenes/shell/main_menu", "objects: [{name: Menu, Nonsense: {}}]");
    Launch();
    ReachAgeScreen();
    Finish(YoungMode().SetAgeAsync(30));
    ExpectFailureReported("Nonsense");
}

TEST_F(AppFlowTest, TheGameStartsWithoutAnalytics)
{
    Analytics().problem = "the disk is full";
    Launch();
    ReachAgeScreen();
    EXPECT_THAT(Logged(), Contains(HasSubstr("the disk is full")));
    EXPECT_FALSE(Analytics().reportsUncaught);
}

struct UnnamedScene {
    std::string installer;
    std::string field;
};

// GoogleTest calls this to show the parameter in its output.
void PrintTo(const UnnamedScene& scene, std::ostream* out)
{
    *out << scene.installer << " " << scene.field;
}

class AppFlowWithoutAScene : public AppFlowTest, public testing::WithParamInterface<UnnamedScene> {};

TEST_P(AppFlowWithoutAScene, StopsTheBootAndSaysWhichOneIsMissing)
{
    const auto& [address, field] = GetParam();
    std::ifstream real(Platform::ContentFolder() + "/" + address + ".yaml");
    std::string yaml(std::istreambuf_iterator(real), {});
    // The leading line break finds the field only at the very start of a line, not indented below
    // another one.
    const auto line = yaml.find("\n" + field + ":");
    ASSERT_NE(line, std::string::npos);
    // Removes the line together with its closing line break; the break before it stays, so the
    // lines around it remain apart.
    yaml.erase(line + 1, yaml.find('\n', line + 1) - line);
    WriteContent(address, yaml);
    // The error comes straight out of Launch, before any frames have to be run.
    EXPECT_EQ(ErrorOf([this] { Launch(); }), address + ".yaml:1: " + field + " is not set");
}

INSTANTIATE_TEST_SUITE_P(, AppFlowWithoutAScene,
                         testing::Values(UnnamedScene{"config/installers/little_popup", "_confirmationPopupScene"},
                                         UnnamedScene{"config/installers/ui_services", "_dobateScreen"},
                                         UnnamedScene{"config/installers/ui_services", "_miniGamesScreen"},
                                         UnnamedScene{"config/installers/ui_services", "_popupPriorityConfig"}));

TEST_F(AppFlowTest, AReturningPlayerIsYoungUpToTwelveAndWaitsBehindTheLoadingScreenUntilTheMenu)
{
    for (const auto& [age, isYoung] : {std::pair{0, true}, {12, true}, {13, false}}) {
        // The game is stopped first, so the age is stored before the next start reads it. Zero is
        // a given age like any other, and the last young one is 12.
        Stop();
        Preferences().Write("YoungMode", fmt::format(R"({{"Age":{}}})", age));
        Launch();
        // Waiting for the loading screen to appear first is essential: the next wait uses the
        // pointer unchecked and could otherwise end before loading has begun.
        RunUntil([] { return Find<View::LoadingScreenScene>() && Find<View::LoadingScreenScene>()->IsInTheWay(); });
        RunUntil([] { return !Find<View::LoadingScreenScene>()->IsInTheWay(); });
        EXPECT_TRUE(Find<IMainMenuScreen>()) << age;
        EXPECT_EQ(YoungMode().Age().Value(), age);
        EXPECT_EQ(YoungMode().YoungModeEnabled().Value(), isYoung) << age;
    }
}

} // namespace
} // namespace Testing
