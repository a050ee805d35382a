#include "framework/customization/skin_menu_presenter.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/customization/skin_factory.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(SkinMenuPresenter);

void StandOn(Engine::SceneObject& character, Engine::SceneObject& stand)
{
    character.SetParent(stand);
    character.Transform().SetWorldPosition(stand.Transform().WorldPosition());
}

// Each tab and cell is injected by this scene's container as it is made.
void SkinMenuPresenter::Build()
{
    _closeColorPanelButton->OnClick().Subscribe([this] { CloseColorCustomization(); }).AddTo(*this);
    _resetButton->OnClick().Subscribe([this] { Reset(); }).AddTo(*this);

    for (const std::string& slot : _config->GetAllSlots()) {
        const ETabGroup group = _config->GetGroupForSlot(slot);
        Ref<Engine::SceneObject> container;
        switch (group) {
        case ETabGroup::Head:
            container = _headTabs;
            break;
        case ETabGroup::Body:
            container = _bodyTabs;
            break;
        case ETabGroup::Atribbute:
            container = _attributeTabs;
            break;
        case ETabGroup::Clothes:
            container = _clothesTabs;
            break;
        case ETabGroup::None:
            break;
        }
        // A tab of no area still needs a place in the tree: it stands under the presenter, out of every area.
        const auto tab = MakeMenuPiece<SkinMenuTab>(_tabTemplate, container ? *container : Object(), &*_container);
        if (const auto sprite = _config->GetSpriteForSlot(slot)) {
            tab->SetSprite(*sprite);
        }
        tab->SetSlot(slot);
        if (container) {
            tab->SetColor(group == ETabGroup::Atribbute ? _colorAttributes : _colorBodyAndHead);
        }
        _tabs[slot] = tab;
        tab->OnClick().Subscribe([this, slot] { OnTabClicked(slot); }).AddTo(*tab);
    }
    for (const auto& [slot, tab] : _tabs) {
        tab->SetUnselected();
    }
}

void SkinMenuPresenter::SetActiveSlot(const std::string& slot)
{
    for (const auto& [each, tab] : _tabs) {
        tab->SetUnselected();
    }
    if (const auto tab = _tabs.find(slot); tab != _tabs.end()) {
        tab->second->SetSelected();
    }
    for (const auto& cell : _items) {
        cell->Object().Destroy();
    }
    _items.clear();

    const std::string worn = _skin->GetItemInSlot(slot);
    for (const auto& item : _itemsForSlot(slot)) {
        if (item->Hidden()) {
            continue;
        }
        const auto cell = MakeMenuPiece<SkinMenuItem>(_itemTemplate, *_itemContainer, &*_container);
        _items.push_back(cell);
        const std::string id = item->Id();
        cell->SetSprite(item->Sprite());
        cell->SetId(id);
        if (id == worn) {
            cell->SetSelected();
        }
        cell->SetLockedState(!item->Unlocked());
        if (!item->Unlocked()) {
            cell->SetChooseColorState(false);
            continue;
        }
        cell->OnClick().Subscribe([this, slot, id, cell] { OnItemClicked(slot, id, cell); }).AddTo(*cell);
        const bool colored = std::dynamic_pointer_cast<IColorCustomizableItem>(item) != nullptr;
        cell->SetChooseColorState(colored);
        if (colored) {
            cell->OnChooseColor().Subscribe([this, slot, id] { OpenColorCustomization(slot, id); }).AddTo(*cell);
        }
    }
}

void SkinMenuPresenter::OnTabClicked(const std::string& slot)
{
    SetActiveSlot(slot);
    CloseColorCustomization();
    _currentSlot = slot;
}

// The colour panel closes, so that no colour of the item chosen before is pressed for this one.
void SkinMenuPresenter::OnItemClicked(const std::string& slot, const std::string& id, const Ref<SkinMenuItem>& cell)
{
    _skin->SetItem(slot, id);
    for (const auto& each : _items) {
        each->SetUnselected();
    }
    if (cell) {
        cell->SetSelected();
    }
    CloseColorCustomization();
}

void SkinMenuPresenter::OpenColorCustomization(const std::string& slot, const std::string& id)
{
    _colorPanel->SetActive(true);
    for (const auto& cell : _colors) {
        cell->Object().Destroy();
    }
    _colors.clear();
    const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(_itemById(slot, id));
    if (!colored) {
        return;
    }
    for (const std::string& colorId : colored->GetAllColorIds()) {
        const auto cell = MakeMenuPiece<SkinMenuItem>(_itemTemplate, *_colorContainer, &*_container);
        _colors.push_back(cell);
        cell->SetId(colorId);
        cell->SetSprite(colored->GetSprite(colorId));
        cell->SetChooseColorState(false);
        cell->OnClick().Subscribe([this, slot, id, colorId] { OnColorClicked(slot, id, colorId); }).AddTo(*cell);
    }
}

void SkinMenuPresenter::OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId)
{
    if (const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(_itemById(slot, id))) {
        _skin->SetItem(slot, id, colored->GenerateDataForColorId(colorId));
    }
}

// Also when no default is named for the slot, which the character itself reports. The colour panel closes, as at an
// item's click.
void SkinMenuPresenter::Reset()
{
    if (_currentSlot.empty()) {
        return;
    }
    _skin->SetItem(_currentSlot, _defaultSkinService->GetDefaultSkin(_currentSlot));
    SetActiveSlot(_currentSlot);
    CloseColorCustomization();
}

void SkinMenuPresenter::CloseColorCustomization()
{
    _colorPanel->SetActive(false);
}

} // namespace Quorbel::Customization
