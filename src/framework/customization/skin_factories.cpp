/*
 * Provides the wardrobe's factories and the installer assets that register one of them as the
 * `ISkinFactory`. Both factories go through `LoadOnce`, which runs their own `Load`, and
 * `_database` is the shared state that opens the way: while it is null, `Spawn` and `Prepare` give
 * nothing. The local factory builds the database from listed items in one step. The remote one
 * awaits a catalog, icons, items, two templates and a base-skin setup in turn, and publishes the
 * database last. Spawning then instantiates a template and hands the database and base skins to
 * its controller.
 */
#include "framework/customization/skin_factories.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/assets/remote_sources.hpp"
#include "engine/async/wait.hpp"
#include "engine/ports/http.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::Customization {

ASkinFactoryBase::ASkinFactoryBase(Asset<DefaultSpineSkinSetup> setup, Engine::Prefab controllerTemplate,
                                   Engine::Prefab uiControllerTemplate)
    : _setup(std::move(setup)),
      _controllerTemplate(std::move(controllerTemplate)),
      _uiControllerTemplate(std::move(uiControllerTemplate))
{}

Ref<SpineSkinController> ASkinFactoryBase::Spawn(const Engine::Prefab& prefab)
{
    if (!_database) {
        return nullptr;
    }
    // With no scene there is nowhere to put the copy, and `back()` on an empty list would be
    // undefined, so the result is null as it is without a database.
    auto& scenes = Engine::Runtime::Get<Engine::SceneManager>();
    if (scenes.Scenes().empty()) {
        return nullptr;
    }
    const auto object = Engine::Instantiate(prefab, *scenes.Scenes().back());
    // A character that cannot be dressed goes again at once, rather than stand at the root of the scene.
    try {
        // The component can only be looked for on the finished copy, so a template without one is
        // found out after it has entered the scene.
        const auto skin = object->GetComponent<SpineSkinController>();
        if (!skin) {
            throw std::invalid_argument(
                fmt::format("the character template {} has no SpineSkinController", prefab.Address()));
        }
        // The result can be ignored: `Prepare` returns false only without a database, and that was
        // ruled out at the top.
        Prepare(*skin);
        return skin;
    } catch (...) {
        object->Destroy();
        throw;
    }
}

bool ASkinFactoryBase::Prepare(SpineSkinController& skin)
{
    if (!_database) {
        return false;
    }
    // A null setup becomes an empty list, so the character is still set up, only without base
    // skins.
    skin.Setup(_database, _setup ? _setup->BaseSkins() : std::vector<std::string>{});
    return true;
}

Task<> ASkinFactoryBase::LoadOnce()
{
    // A ready factory returns at once, which makes repeated calls to `Initialize` cheap.
    if (IsReady()) {
        co_return;
    }
    if (_isLoading) {
        // The waiting caller looks again each frame and returns once the flag drops, whether or
        // not the load succeeded. An exception reaches only the caller that ran the load.
        while (_isLoading) {
            co_await Engine::NextFrame();
        }
        co_return;
    }
    // Nothing is awaited between the test of the flag and this line, so a second caller on the
    // same thread cannot slip in and start another load.
    _isLoading = true;
    try {
        co_await Load();
    } catch (...) {
        // The flag must drop on failure too, or the waiting callers would loop forever and no
        // later call could load again.
        _isLoading = false;
        throw;
    }
    _isLoading = false;
}

EditorSkinFactory::EditorSkinFactory(Named<"setup", Asset<DefaultSpineSkinSetup>> setup,
                                     Named<"controllerTemplate", Engine::Prefab> controllerTemplate,
                                     Named<"uiControllerTemplate", Engine::Prefab> uiControllerTemplate,
                                     Named<"items", std::vector<Asset<ASpineSkinItem>>> items)
    : ASkinFactoryBase(std::move(setup.value), std::move(controllerTemplate.value),
                       std::move(uiControllerTemplate.value)),
      _items(std::move(items.value))
{}

Task<> EditorSkinFactory::Load()
{
    // The member is assigned only after construction succeeds, so a throw leaves it null and
    // `IsReady` false.
    _database = std::make_shared<SkinItemDatabase>(_items);
    co_return;
}

// Remote content.

namespace {

/// Shares in the ownership of what the reference refers to.
std::shared_ptr<Engine::IHttp> Owned(const Ref<Engine::IHttp>& http)
{
    // This is the aliasing constructor of `shared_ptr`: it counts references with the token's
    // owner but points at the interface.
    return {std::const_pointer_cast<void>(http.Token().lock()), http.Get()};
}

} // namespace

// The base gets no setup and empty templates, because `Load` fills `_setup` and this class keeps
// its templates in optionals of its own. `_source` is declared before the two loaders, which take
// it in their constructors. Rounding the timeout up keeps the conversion from making it shorter
// than asked.
SkinFactory::SkinFactory(Named<"url", std::string> url, Named<"cacheFolder", std::string> cacheFolder,
                         Named<"timeout", Seconds> timeout, Ref<Engine::IHttp> http)
    : ASkinFactoryBase(nullptr, {}, {}),
      _url(std::move(url.value)),
      _source(std::make_shared<Engine::RemoteContent>(
          Owned(http), Engine::RemoteContentSettings{.cacheFolder = cacheFolder.value,
                                                     .timeout = std::chrono::ceil<TimeSpan>(timeout.value)})),
      _worldLoader(_source),
      _uiLoader(_source)
{}

bool SkinFactory::IsReady() const
{
    return _database && _database->IsDone() && _worldTemplate && _uiTemplate;
}

// The pictures come before the items, so that an item may name its icon.
Task<> SkinFactory::Load()
{
    const auto catalog = _source->LoadCatalog(_url);
    co_await catalog.Completion();
    // Returning without a throw leaves `_database` null, so the next `Initialize` starts again
    // from the catalog.
    if (catalog.Status() != Engine::ContentStatus::Succeeded) {
        Log::Info("ERROR");
        Log::Error("[SkinFactory]: the wardrobe catalog did not load: {}", catalog.Error());
        co_return;
    }
    std::vector<Engine::ContentOperation<Engine::Sprite>> icons;
    // Every icon is requested before the first is awaited. One that fails is logged and does not
    // stop the rest.
    for (const std::string& address : _source->WithLabels({"Icon"})) {
        icons.push_back(_source->LoadSprite(address));
    }
    for (const auto& icon : icons) {
        co_await icon.Completion();
        if (icon.Status() != Engine::ContentStatus::Succeeded) {
            Log::Error("[SkinFactory]: a wardrobe icon is left out: {}", icon.Error());
        }
    }
    // The database stays local until everything else is in place; an early return drops it, and
    // the next attempt builds a new one.
    auto database = std::make_shared<SkinItemDatabase>(_source);
    co_await database->DownloadAndLoadItemsAsync("SkinItem");
    if (!database->IsDone()) {
        co_return;
    }
    try {
        // The loaders throw on failure, unlike the steps above, hence the `try`. If only the
        // second fails, a retry gets the first template from its loader without loading it again.
        _worldTemplate = co_await _worldLoader.Load("Character");
        _uiTemplate = co_await _uiLoader.Load("CharacterUI");
    } catch (const std::exception& error) {
        Log::Error("[SkinFactory]: the wardrobe is not ready: {}", error.what());
        co_return;
    }
    // The setup is optional and is picked as the first file with all three labels. `IsReady` does
    // not ask for it, so a failure here is not retried once the database is set.
    const auto setups = _source->WithLabels({"SkinSetup", "Character", "CharacterUI"});
    if (!setups.empty()) {
        const auto setup = _source->Load<Engine::AAsset>(setups.front());
        co_await setup.Completion();
        if (setup.Status() == Engine::ContentStatus::Succeeded) {
            // An asset of another type casts to null, which `Prepare` treats as having no base
            // skins.
            _setup = std::dynamic_pointer_cast<DefaultSpineSkinSetup>(setup.Result());
        } else {
            Log::Error("[SkinFactory]: the wardrobe is worn without base skins: {}", setup.Error());
        }
    }
    // Set last, because `Spawn` and `Prepare` test only this pointer and must then find the
    // templates and setup already there.
    _database = std::move(database);
    Log::Info("[SkinFactory]: the wardrobe of {} is ready, with {} items", _url, _database->GetLoadedItems().size());
}

Ref<SpineSkinController> SkinFactory::SpawnSkin()
{
    // A template may be held while the database is still null, after a load that failed halfway;
    // `Spawn` then returns null.
    return _worldTemplate ? Spawn(*_worldTemplate) : nullptr;
}

Ref<SpineSkinController> SkinFactory::SpawnUISkin()
{
    return _uiTemplate ? Spawn(*_uiTemplate) : nullptr;
}

void InstallRemoteSkinFactory(Engine::ContainerBuilder& builder, std::string url, std::string cacheFolder,
                              Seconds timeout)
{
    // The parameter names must match the `Named` tags of the constructor. `http` is not given
    // here, so it is left to the container.
    builder.Register<SkinFactory>()
        .As<ISkinFactory>()
        .WithParameter("url", std::move(url))
        .WithParameter("cacheFolder", std::move(cacheFolder))
        .WithParameter("timeout", timeout);
}

namespace {

/// The wardrobe of the catalog at `url`, kept in the cache folder.
class SkinFactoryInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        InstallRemoteSkinFactory(builder, _url, _cacheFolder, _timeout);
    }

private:
    std::string _url;
    std::string _cacheFolder;
    Seconds _timeout = 30s;

    ENGINE_FIELDS(SkinFactoryInstaller, (), _url, _cacheFolder, _timeout)
};
ENGINE_REGISTER_ASSET(SkinFactoryInstaller);

/// The wardrobe that the run was launched with: the remote catalog named "wardrobe", kept in the "wardrobe" folder of
/// the player's data, or else the one that `_local` installs.
class ChosenSkinFactoryInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        const auto& remote = Engine::Runtime::Get<Engine::RemoteSources>();
        const std::string catalog = remote.Catalog("wardrobe");
        // An empty catalog name means that no remote wardrobe was chosen. `_timeout` matters only
        // for the remote branch.
        if (catalog.empty()) {
            _local->Install(builder);
            return;
        }
        Log::Info("[SkinFactory]: the wardrobe comes from the catalog at {}", catalog);
        InstallRemoteSkinFactory(builder, catalog, remote.CacheFolder("wardrobe"), _timeout);
    }

private:
    Asset<Zarnoc::AScriptableInstaller> _local;
    Seconds _timeout = 30s;

    ENGINE_FIELDS(ChosenSkinFactoryInstaller, (), _local, _timeout)
};
ENGINE_REGISTER_ASSET(ChosenSkinFactoryInstaller);

// Registers the local factory with the setup, templates and items written in this asset.
class EditorSkinFactoryInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<EditorSkinFactory>()
            .As<ISkinFactory>()
            .WithParameter("setup", _setup)
            .WithParameter("controllerTemplate", controllerTemplate)
            .WithParameter("uiControllerTemplate", uiControllerTemplate)
            .WithParameter("items", _items);
    }

private:
    Asset<DefaultSpineSkinSetup> _setup;
    Engine::Prefab controllerTemplate;
    Engine::Prefab uiControllerTemplate;
    std::vector<Asset<ASpineSkinItem>> _items;

    ENGINE_FIELDS(EditorSkinFactoryInstaller, (), _setup, controllerTemplate, uiControllerTemplate, _items)
};
ENGINE_REGISTER_ASSET(EditorSkinFactoryInstaller);

} // namespace
} // namespace Quorbel::Customization
