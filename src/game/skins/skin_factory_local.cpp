/*
 * Loads the listed wardrobe items, builds the database from them and spawns characters from two
 * prefabs. Initialize goes through LoadOnce of the base class, for which this class supplies Load
 * and the test IsReady. The database is set only after the last item has been tried, so its
 * presence doubles as the sign of readiness, and nobody sees it half filled. The installer passes
 * the assets set on it to the constructor by name.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/content_reference.hpp"
#include "framework/customization/skin_factories.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/skins/unlocks_manager.hpp"

namespace Quorbel::Rerudar {
namespace {

using Customization::DefaultSpineSkinSetup;

/// The game's own wardrobe: the items packed with the game, loaded one after another at the first `Initialize`.
class SkinFactoryLocalAddressablesService final : public Customization::ASkinFactoryBase {
public:
    using References = std::vector<Engine::AssetReference<ASpineSkinItem>>;

    // The names in the types must match those given to WithParameter in the installer. The two
    // prefabs have the same type, so only the name tells which is which.
    SkinFactoryLocalAddressablesService(Named<"setup", Asset<DefaultSpineSkinSetup>> setup,
                                        Named<"controllerTemplate", Engine::Prefab> controllerTemplate,
                                        Named<"uiControllerTemplate", Engine::Prefab> uiControllerTemplate,
                                        Named<"skinItemReferences", References> skinItemReferences)
        : ASkinFactoryBase(std::move(setup.value), std::move(controllerTemplate.value),
                           std::move(uiControllerTemplate.value)),
          _skinItemReferences(std::move(skinItemReferences.value))
    {}

    Task<> Initialize() override { return LoadOnce(); }

    Ref<SpineSkinController> SpawnSkin() override { return Spawn(_controllerTemplate); }
    Ref<SpineSkinController> SpawnUISkin() override { return Spawn(_uiControllerTemplate); }

    /// Lets go of the loaded items, which the content drops once nothing else holds them; the database keeps what it
    /// holds. Nothing in the game calls it.
    void ReleaseAssets()
    {
        // The two lists belong together and are emptied together. _database stays set, so IsReady
        // still answers true afterwards.
        _loadedItems.clear();
        _loadedReferences.clear();
    }

private:
    // A database without a single item counts as ready too, since Load makes one even if no item
    // could be read.
    bool IsReady() const override { return _database != nullptr; }

    // The items one after another; one that cannot be read or prepared costs only itself.
    Task<> Load() override
    {
        std::vector<Asset<ASpineSkinItem>> items;
        for (const auto& reference : _skinItemReferences) {
            try {
                Asset<ASpineSkinItem> item = co_await reference.LoadAsync();
                item->Initialize();
                // Reached only when both the loading and the item's Initialize went well, so a
                // failing item ends up in none of the lists. Of three references with a bad second
                // one, the first and third reach the database, in that order. The move into the
                // local list comes last because the item is still copied here.
                _loadedItems.push_back(item);
                _loadedReferences.push_back(reference);
                items.push_back(std::move(item));
            } catch (const std::exception& error) {
                Log::Error("[SkinFactory]: the wardrobe item {} is left out: {}", reference.Address(), error.what());
            }
        }
        _database = std::make_shared<SkinItemDatabase>(std::move(items));
    }

    References _skinItemReferences;
    std::vector<Asset<ASpineSkinItem>> _loadedItems;
    References _loadedReferences;
};

class SkinFactoryLocalAddresablesInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<SkinFactoryLocalAddressablesService>()
            .As<ISkinFactory>()
            .WithParameter("setup", _setup)
            .WithParameter("controllerTemplate", controllerTemplate)
            .WithParameter("uiControllerTemplate", uiControllerTemplate)
            .WithParameter("skinItemReferences", _skinItemReferences);
    }

private:
    Asset<DefaultSpineSkinSetup> _setup;
    Engine::Prefab controllerTemplate;
    Engine::Prefab uiControllerTemplate;
    SkinFactoryLocalAddressablesService::References _skinItemReferences;

    // Names the fields that are set on the asset, as no code here assigns them. A further
    // constructor parameter of this kind needs a field, an entry here and a WithParameter call.
    ENGINE_FIELDS(SkinFactoryLocalAddresablesInstaller, (), _setup, controllerTemplate, uiControllerTemplate,
                  _skinItemReferences)
};
ENGINE_REGISTER_ASSET(SkinFactoryLocalAddresablesInstaller);

} // namespace
} // namespace Quorbel::Rerudar
