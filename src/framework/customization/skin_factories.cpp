#include "framework/customization/skin_factories.hpp"

#include "engine/assets/asset_type.hpp"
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
    auto& scenes = Engine::Runtime::Get<Engine::SceneManager>();
    if (scenes.Scenes().empty()) {
        return nullptr;
    }
    const auto object = Engine::Instantiate(prefab, *scenes.Scenes().back());
    const auto skin = object->GetComponent<SpineSkinController>();
    if (!skin) {
        object->Destroy();
        throw std::invalid_argument(
            fmt::format("the character template {} has no SpineSkinController", prefab.Address()));
    }
    Prepare(*skin);
    return skin;
}

bool ASkinFactoryBase::Prepare(SpineSkinController& skin)
{
    if (!_database) {
        return false;
    }
    skin.Setup(_database, _setup ? _setup->BaseSkins() : std::vector<std::string>{});
    return true;
}

Task<> ASkinFactoryBase::LoadOnce()
{
    if (IsReady()) {
        co_return;
    }
    if (_isLoading) {
        while (_isLoading) {
            co_await Engine::NextFrame();
        }
        co_return;
    }
    _isLoading = true;
    try {
        co_await Load();
    } catch (...) {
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
    _database = std::make_shared<SkinItemDatabase>(_items);
    co_return;
}

// Remote content.

namespace {

/// Shares in the ownership of what the reference refers to.
std::shared_ptr<Engine::IHttp> Owned(const Ref<Engine::IHttp>& http)
{
    return {std::const_pointer_cast<void>(http.Token().lock()), http.Get()};
}

} // namespace

SkinFactory::SkinFactory(Named<"url", std::string> url, Named<"cacheFolder", std::string> cacheFolder,
                         Ref<Engine::IHttp> http)
    : ASkinFactoryBase(nullptr, {}, {}),
      _url(std::move(url.value)),
      _source(std::make_shared<Engine::RemoteContent>(Owned(http),
                                                      Engine::RemoteContentSettings{.cacheFolder = cacheFolder.value})),
      _worldLoader(_source),
      _uiLoader(_source)
{}

bool SkinFactory::IsReady() const
{
    return _database && _database->IsDone() && _worldTemplate && _uiTemplate;
}

Task<> SkinFactory::Load()
{
    const auto catalog = _source->LoadCatalog(_url);
    co_await catalog.Completion();
    if (catalog.Status() != Engine::ContentStatus::Succeeded) {
        Log::Info("ERROR");
        co_return;
    }
    auto database = std::make_shared<SkinItemDatabase>(_source);
    co_await database->DownloadAndLoadItemsAsync("SkinItem");
    if (!database->IsDone()) {
        co_return;
    }
    _worldTemplate = co_await _worldLoader.Load("Character");
    _uiTemplate = co_await _uiLoader.Load("CharacterUI");
    const auto setups = _source->WithLabels({"SkinSetup", "Character", "CharacterUI"});
    if (!setups.empty()) {
        const auto setup = _source->Load<Engine::AAsset>(setups.front());
        co_await setup.Completion();
        if (setup.Status() == Engine::ContentStatus::Succeeded) {
            _setup = std::dynamic_pointer_cast<DefaultSpineSkinSetup>(setup.Result());
        }
    }
    _database = std::move(database);
}

Ref<SpineSkinController> SkinFactory::SpawnSkin()
{
    return _worldTemplate ? Spawn(*_worldTemplate) : nullptr;
}

Ref<SpineSkinController> SkinFactory::SpawnUISkin()
{
    return _uiTemplate ? Spawn(*_uiTemplate) : nullptr;
}

namespace {

/// The wardrobe of the catalog at `url`, kept in the player's data folder.
class SkinFactoryInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<SkinFactory>()
            .As<ISkinFactory>()
            .WithParameter("url", _url)
            .WithParameter("cacheFolder", _cacheFolder);
    }

private:
    std::string _url;
    std::string _cacheFolder;

    ENGINE_FIELDS(SkinFactoryInstaller, (), _url, _cacheFolder)
};
ENGINE_REGISTER_ASSET(SkinFactoryInstaller);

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
