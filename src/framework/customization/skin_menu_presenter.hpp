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

/// A copy of a cell or tab template as the last child of `parent`, at its natural size; injected by `container` when
/// one is given.
template <class T>
Ref<T> MakeMenuPiece(const Engine::Prefab& prefab, Engine::SceneObject& parent, Engine::Container* container = nullptr)
{
    const auto object = Engine::Instantiate(prefab, parent, [container](Engine::SceneObject& copy) {
        if (container) {
            Engine::InjectTree(*container, copy);
        }
    });
    object->Transform().SetScale(1.0F);
    return object->template GetComponent<T>();
}

/// The wardrobe's menu for any character it is given: tabs by area, the open slot's items and a colour panel. It
/// dresses the character and saves nothing; no slot is open until a tab is clicked.
class SkinMenuPresenter final : public Engine::Component {
public:
    void Construct(Ref<IDefaultSkinService> defaultSkinService, Ref<Engine::Container> container)
    {
        _defaultSkinService = std::move(defaultSkinService);
        _container = std::move(container);
    }

    /// Builds the menu for `skin`, which must last as long as the menu, from the items of `database`.
    template <class TItem>
    void Setup(ISkin& skin, std::shared_ptr<SkinDatabase<TItem>> database)
    {
        _skin = &skin;
        _itemsForSlot = [database](const std::string& slot) {
            const auto items = database->GetItemsForSlot(slot);
            return std::vector<std::shared_ptr<ISkinItemDefinition>>(items.begin(), items.end());
        };
        _itemById = [database](const std::string& slot, const std::string& id) {
            return std::shared_ptr<ISkinItemDefinition>(database->GetItemById(slot, id));
        };
        Build();
    }

    void CloseColorCustomization();

    const std::string& CurrentSlot() const { return _currentSlot; }

private:
    void Build();
    void SetActiveSlot(const std::string& slot);
    void OnTabClicked(const std::string& slot);
    void OnItemClicked(const std::string& slot, const std::string& id, const Ref<SkinMenuItem>& cell);
    void OpenColorCustomization(const std::string& slot, const std::string& id);
    void OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId);
    void Reset();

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
    std::vector<Ref<SkinMenuItem>> _colors;

    Ref<IDefaultSkinService> _defaultSkinService;
    Ref<Engine::Container> _container;
    ISkin* _skin = nullptr;
    std::function<std::vector<std::shared_ptr<ISkinItemDefinition>>(const std::string&)> _itemsForSlot;
    std::function<std::shared_ptr<ISkinItemDefinition>(const std::string&, const std::string&)> _itemById;

    ENGINE_FIELDS(SkinMenuPresenter, (), _config, _headTabs, _bodyTabs, _attributeTabs, _clothesTabs, _itemContainer,
                  _tabTemplate, _itemTemplate, _colorPanel, _colorContainer, _colorAttributes, _colorBodyAndHead,
                  _closeColorPanelButton, _resetButton)
};

} // namespace Quorbel::Customization
