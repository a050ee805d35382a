/*
 * Checks which wardrobe an installer registers: the game's own, or the remote one when the launch
 * gives both a wardrobe catalog and a data folder. A test sets the remote sources first and then
 * restarts the engine, which reads them through Configure. Install then runs the installer into a
 * fresh container, and the type resolved from it tells which way the choice went.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/content.hpp"
#include "framework/customization/skin_factories.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "support/engine_test.hpp"
#include "support/fake_http.hpp"
#include "support/remote_catalog.hpp"

#include <filesystem>

namespace Testing {
namespace {

using namespace Quorbel::Customization;

/// Stands in for the game's own wardrobe.
class OwnWardrobe final : public ISkinFactory {
public:
    Task<> Initialize() override { co_return; }
    std::shared_ptr<SkinItemDatabase> Database() const override { return nullptr; }
    Ref<SpineSkinController> SpawnSkin() override { return nullptr; }
    Ref<SpineSkinController> SpawnUISkin() override { return nullptr; }
    bool Prepare(SpineSkinController&) override { return false; }
};

class OwnWardrobeInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override { builder.Register<OwnWardrobe>().As<ISkinFactory>(); }

    ENGINE_FIELDS(OwnWardrobeInstaller, ())
};
// The content that Install writes names this installer by its type, so the type has to be
// registered.
ENGINE_REGISTER_ASSET(OwnWardrobeInstaller);

constexpr const char* Catalog = "https://wardrobe.test/catalog.json";

/// The wardrobe's installer as the game lists it, under the remote sources that a launch gives.
class ChosenSkinFactory : public EngineTest {
protected:
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        ports.http = _http;
        settings.remote = _remote;
    }

    /// The factory that the installer registers, in a container of its own.
    std::unique_ptr<Engine::Container> Install()
    {
        WriteContent("wardrobe", "{type: ChosenSkinFactoryInstaller, _local: {type: OwnWardrobeInstaller}}");
        Engine::ContainerBuilder builder;
        // This container stands apart from the engine's, so the HTTP port that a remote wardrobe
        // needs is registered here too.
        builder.RegisterInstance(std::static_pointer_cast<Engine::IHttp>(_http));
        Engine::Runtime::Get<Engine::Content>().Load<Zarnoc::AScriptableInstaller>("wardrobe")->Install(builder);
        return std::move(builder).Build();
    }

    // Made with the fixture, before the engine starts, and kept over restarts, so its record of
    // requests covers a whole test.
    std::shared_ptr<FakeHttp> _http = std::make_shared<FakeHttp>();
    Engine::RemoteSources _remote;
    TemporaryFolder _data;
};

TEST_F(ChosenSkinFactory, TheGamesOwnWardrobeIsInstalledUnlessTheLaunchNamesAWardrobeCatalog)
{
    // Each case lacks something the remote choice needs: any source at all, an address, the
    // wardrobe key, or a data folder.
    const std::pair<std::string, Engine::RemoteSources> cases[] = {
        {"nothing, as a playtest launches", {}},
        {"an empty address", {.catalogs = {{"wardrobe", ""}}, .dataFolder = _data.Path()}},
        {"a catalog for something else", {.catalogs = {{"music", Catalog}}, .dataFolder = _data.Path()}},
        {"no data folder to keep it in", {.catalogs = {{"wardrobe", Catalog}}, .dataFolder = ""}},
    };
    for (const auto& [what, remote] : cases) {
        _remote = remote;
        Restart();
        const auto container = Install();
        EXPECT_TRUE(dynamic_cast<OwnWardrobe*>(container->Resolve<ISkinFactory>().Get())) << what;
        EXPECT_FALSE(container->TryResolve<SkinFactory>()) << what;
    }
    // Checked after the loop, so it holds for the four launches together.
    EXPECT_TRUE(_http->requested.empty());
}

TEST_F(ChosenSkinFactory, AWardrobeCatalogIsLoadedIntoTheWardrobeFolderOfThePlayersData)
{
    RemoteCatalog catalog;
    catalog.Add({"items/cap.yaml", {"SkinItem"}, "{type: MultiSkinItem, _slot: hat, _id: cap}"});
    // File names in a catalog are relative to the folder of the catalog, so items/cap.yaml is
    // answered beside catalog.json.
    _http->answers[Catalog] = {200, catalog.Json()};
    _http->answers["https://wardrobe.test/items/cap.yaml"] = {200, catalog.Files().front().body};
    _remote = {.catalogs = {{"wardrobe", Catalog}}, .dataFolder = _data.Path()};
    Restart();

    const auto container = Install();
    EXPECT_FALSE(container->TryResolve<OwnWardrobe>());
    const auto factory = container->Resolve<ISkinFactory>();
    ASSERT_TRUE(dynamic_cast<SkinFactory*>(factory.Get()));
    // With no character in the catalog the wardrobe cannot become ready, but the item is still
    // downloaded, and its place on disk is what counts here.
    Finish(factory->Initialize());
    EXPECT_EQ(_http->requested.front(), Catalog);
    EXPECT_TRUE(std::filesystem::is_regular_file(_data.Path() + "/wardrobe/items/cap.yaml"));
}

} // namespace
} // namespace Testing
