#pragma once

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/scope.hpp"
#include "framework/customization/skin_menu.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorbel::Customization {

class IDefaultSkinService;

/// Puts a character on its stand: a child of `stand`, with its own pivot (his feet) on the stand's.
void StandOn(Engine::SceneObject& character, Engine::SceneObject& stand);

/// What every wardrobe menu does: a tab per configured slot in the area of its group, a cell per visible item of the
/// open slot, and a panel of the colours of the item worn. A kind of menu adds what it records, shows and plays by
/// overriding the steps below. The character must last as long as the menu; both belong to one screen.
class ASkinMenuPresenter : public Engine::Component {
public:
    void CloseColorCustomization();

    const std::string& CurrentSlot() const { return _currentSlot; }

protected:
    /// Dresses `skin` from the items of `database`, and builds the tabs.
    template <class TItem>
    void Build(ISkin& skin, std::shared_ptr<SkinDatabase<TItem>> database)
    {
        _skin = &skin;
        _itemsForSlot = [database](const std::string& slot) {
            const auto items = database->GetItemsForSlot(slot);
            return std::vector<std::shared_ptr<ISkinItemDefinition>>(items.begin(), items.end());
        };
        _itemById = [database](const std::string& slot, const std::string& id) {
            return std::shared_ptr<ISkinItemDefinition>(database->GetItemById(slot, id));
        };
        BuildTabs();
    }

    /// The container of a group's tabs; null for none.
    Ref<Engine::SceneObject> TabContainer(ETabGroup group) const;
    void SetActiveSlot(const std::string& slot);

    /// Each step's own part, after the shared one.
    virtual void DecorateTab(SkinMenuTab& /*tab*/, const std::string& /*slot*/, ETabGroup /*group*/) {}
    virtual void DecorateItemCell(SkinMenuItem& /*cell*/, const std::string& /*slot*/,
                                  const ISkinItemDefinition& /*item*/)
    {}
    virtual void DecorateColorCell(SkinMenuItem& /*cell*/, const ISkinItemDefinition& /*item*/,
                                   const std::string& /*colorId*/)
    {}
    /// Whole steps, which a kind of menu may extend by calling them.
    virtual void OnTabClicked(const std::string& slot);
    virtual void OnItemClicked(const std::string& slot, const std::string& id);
    virtual void OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId);
    virtual void Reset() = 0;

    ISkin& Skin() const { return *_skin; }

    /// Set by a menu whose tabs and cells need its scene's services.
    Ref<Engine::Container> _container;
    Ref<IDefaultSkinService> _defaultSkinService;

    Asset<SkinMenuConfig> _config;
    Ref<Engine::SceneObject> _headTabs;
    Ref<Engine::SceneObject> _bodyTabs;
    Ref<Engine::SceneObject> _attributeTabs;
    Ref<Engine::SceneObject> _clothesTabs;
    Ref<Engine::SceneObject> _itemContainer;
    Engine::Prefab _tabTemplate;
    Engine::Prefab _itemTemplate;
    Ref<Engine::SceneObject> _colorPanel;
    Ref<Engine::SceneObject> _colorContainer;
    Engine::Color _colorAttributes;
    Engine::Color _colorBodyAndHead;
    Ref<Engine::Button> _closeColorPanelButton;
    Ref<Engine::Button> _resetButton;

    std::string _currentSlot;
    std::map<std::string, Ref<SkinMenuTab>> _tabs;
    std::vector<Ref<SkinMenuItem>> _items;

private:
    void BuildTabs();
    template <class T>
    Ref<T> Make(const Engine::Prefab& prefab, Engine::SceneObject& parent);
    void OpenColorCustomization(const std::string& slot, const std::string& id);

    std::vector<Ref<SkinMenuItem>> _colors;
    ISkin* _skin = nullptr;
    std::function<std::vector<std::shared_ptr<ISkinItemDefinition>>(const std::string&)> _itemsForSlot;
    std::function<std::shared_ptr<ISkinItemDefinition>(const std::string&, const std::string&)> _itemById;

    ENGINE_FIELDS(ASkinMenuPresenter, (), _config, _headTabs, _bodyTabs, _attributeTabs, _clothesTabs, _itemContainer,
                  _tabTemplate, _itemTemplate, _colorPanel, _colorContainer, _colorAttributes, _colorBodyAndHead,
                  _closeColorPanelButton, _resetButton)
};

/// The wardrobe's menu for any character it is given. It dresses the character and saves nothing; no slot is open
/// until a tab is clicked, and each tab and cell is injected by its scene's container as it is made.
class SkinMenuPresenter final : public ASkinMenuPresenter {
public:
    void Construct(Ref<IDefaultSkinService> defaultSkinService, Ref<Engine::Container> container)
    {
        _defaultSkinService = std::move(defaultSkinService);
        _container = std::move(container);
    }

    template <class TItem>
    void Setup(ISkin& skin, std::shared_ptr<SkinDatabase<TItem>> database)
    {
        Build(skin, std::move(database));
        for (const auto& [slot, tab] : _tabs) {
            tab->SetUnselected();
        }
    }

private:
    void Reset() override;

    ENGINE_FIELDS(SkinMenuPresenter, (ASkinMenuPresenter))
};

} // namespace Quorbel::Customization
