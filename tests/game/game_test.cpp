/*
 * Boots the game's own installers for a test: Boot loads a root scene whose container holds them,
 * then runs every boot step it resolves from there, while Configure adds the game's content
 * folder.
 */
#include "game/game_test.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "platform/environment.hpp"

#include <map>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;

struct FakeAdvertsInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<FakeAdverts>().As<FakeAdverts, IAdvertisementService, IAdDisplayManager>();
    }
};
ENGINE_REGISTER_ASSET(FakeAdvertsInstaller);

} // namespace

void GameTest::Configure(Engine::Ports&, Engine::ApplicationSettings& settings)
{
    settings.contentFolders.push_back(Platform::ContentFolder());
}

void GameTest::Boot(std::string_view installers)
{
    GameServices().signedIn = false;
    // `installers` is pasted in as the last items of the list; the doubled braces are literal ones
    // for fmt.
    LoadScene(fmt::format(R"([{{name: Root, SceneInstaller: {{_mainInstallers: [
        config/installers/persistence, config/installers/ui_services, config/installers/audio,
        {{type: SpecialSceneProviderInstaller, _allSoundsScene: scenes/audio/all_sounds}},
        {{type: FakeAdvertsInstaller}}, {}]}}}}])",
                          installers));

    // Sorted by priority, lowest first, and equal priorities keep the order they were resolved in.
    // Each step finishes before the next begins.
    std::multimap<int, Ref<Quorbel::ICustomBootInitializable>> steps;
    for (const auto& step : Container().ResolveAll<Quorbel::ICustomBootInitializable>()) {
        steps.emplace(step->Priority(), step);
    }
    for (const auto& [priority, step] : steps) {
        Finish(step->BootInitializeAsync());
    }
}

} // namespace Testing
