#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/customization/skin_factory.hpp"

#include <memory>
#include <vector>

namespace Quorbel::Customization {

/// What every factory shares: the two templates, the base skins, and the database once it is built.
class ASkinFactoryBase : public ISkinFactory {
public:
    std::shared_ptr<SkinItemDatabase> Database() const override { return _database; }

protected:
    ASkinFactoryBase(Asset<DefaultSpineSkinSetup> setup, Engine::Prefab controllerTemplate,
                     Engine::Prefab uiControllerTemplate);

    /// A copy of the template at the root of the newest scene, dressed in the base skins and the first item of every
    /// slot; null while there is no database. Without a base-skin setup it wears no base skins.
    Ref<SpineSkinController> Spawn(const Engine::Prefab& prefab) const;

    Asset<DefaultSpineSkinSetup> _setup;
    Engine::Prefab _controllerTemplate;
    Engine::Prefab _uiControllerTemplate;
    std::shared_ptr<SkinItemDatabase> _database;
};

/// Builds the database from items that its installer lists; nothing is loaded.
class EditorSkinFactory final : public ASkinFactoryBase {
public:
    EditorSkinFactory(Named<"setup", Asset<DefaultSpineSkinSetup>> setup,
                      Named<"controllerTemplate", Engine::Prefab> controllerTemplate,
                      Named<"uiControllerTemplate", Engine::Prefab> uiControllerTemplate,
                      Named<"items", std::vector<Asset<ASpineSkinItem>>> items);

    Task<> Initialize() override;
    Ref<SpineSkinController> SpawnSkin() override { return Spawn(_controllerTemplate); }
    Ref<SpineSkinController> SpawnUISkin() override { return Spawn(_uiControllerTemplate); }

private:
    std::vector<Asset<ASpineSkinItem>> _items;
    bool inited = false;
};

} // namespace Quorbel::Customization
