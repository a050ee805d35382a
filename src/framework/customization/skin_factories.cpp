#include "framework/customization/skin_factories.hpp"

#include "engine/assets/asset_type.hpp"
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

Ref<SpineSkinController> ASkinFactoryBase::Spawn(const Engine::Prefab& prefab) const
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
    skin->Setup(_database, _setup ? _setup->BaseSkins() : std::vector<std::string>{});
    return skin;
}

EditorSkinFactory::EditorSkinFactory(Named<"setup", Asset<DefaultSpineSkinSetup>> setup,
                                     Named<"controllerTemplate", Engine::Prefab> controllerTemplate,
                                     Named<"uiControllerTemplate", Engine::Prefab> uiControllerTemplate,
                                     Named<"items", std::vector<Asset<ASpineSkinItem>>> items)
    : ASkinFactoryBase(std::move(setup.value), std::move(controllerTemplate.value),
                       std::move(uiControllerTemplate.value)),
      _items(std::move(items.value))
{}

// A build that throws leaves the factory unready, to be built again by the next call.
Task<> EditorSkinFactory::Initialize()
{
    if (!inited) {
        _database = std::make_shared<SkinItemDatabase>(_items);
        inited = true;
    }
    co_return;
}

namespace {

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
