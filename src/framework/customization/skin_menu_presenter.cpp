/*
 * Builds the wardrobe's tabs from the configuration and turns clicks into changes of the
 * character's skin. A tab's click rebuilds the item cells for its slot, an item's click dresses
 * the character, and a cell's colour button fills the panel whose cells apply a colour. Build must
 * come first, since it sets the skin and the two item lookups that these steps use. The open slot
 * is recorded only by a tab's click, and Reset relies on it.
 */
#include "framework/customization/skin_menu_presenter.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/customization/skin_factory.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(SkinMenuPresenter);

void StandOn(Engine::SceneObject& character, Engine::SceneObject& stand)
{
    character.SetParent(stand);
    // Set after the parent, so that any shift caused by reparenting is overwritten. Rotation and
    // scale are left alone.
    character.Transform().SetWorldPosition(stand.Transform().WorldPosition());
}

// The shared steps.

template <class T>
Ref<T> ASkinMenuPresenter::Make(const Engine::Prefab& prefab, Engine::SceneObject& parent)
{
    // Injection happens in the callback on the new copy, before its component is handed out; with
    // no container set, the copy is not injected.
    const auto object = Engine::Instantiate(prefab, parent, [this](Engine::SceneObject& copy) {
        if (_container) {
            Engine::InjectTree(*_container, copy);
        }
    });
    object->Transform().SetScale(1.0F);
    return object->template GetComponent<T>();
}

Ref<Engine::SceneObject> ASkinMenuPresenter::TabContainer(ETabGroup group) const
{
    switch (group) {
    case ETabGroup::Head:
        return _headTabs;
    case ETabGroup::Body:
        return _bodyTabs;
    case ETabGroup::Atribbute:
        return _attributeTabs;
    case ETabGroup::Clothes:
        return _clothesTabs;
    case ETabGroup::None:
        break;
    }
    return nullptr;
}

// A slot listed twice keeps its later tab.
void ASkinMenuPresenter::BuildTabs()
{
    // Each run adds subscriptions and tabs without removing earlier ones, so a menu should be
    // built once.
    _closeColorPanelButton->OnClick().Subscribe([this] { CloseColorCustomization(); }).AddTo(*this);
    _resetButton->OnClick().Subscribe([this] { Reset(); }).AddTo(*this);

    for (const std::string& slot : _config->GetAllSlots()) {
        // Cannot throw here, as the slot comes from the same configuration.
        const ETabGroup group = _config->GetGroupForSlot(slot);
        const auto container = TabContainer(group);
        // A tab of no area still needs a place in the tree: it stands under the presenter, out of every area.
        const auto tab = Make<SkinMenuTab>(_tabTemplate, container ? *container : Object());
        if (const auto sprite = _config->GetSpriteForSlot(slot)) {
            tab->SetSprite(*sprite);
        }
        tab->SetSlot(slot);
        if (container) {
            tab->SetColor(group == ETabGroup::Atribbute ? _colorAttributes : _colorBodyAndHead);
        }
        DecorateTab(*tab, slot, group);
        _tabs[slot] = tab;
        // The slot is captured by copy, because the loop's reference ends long before a click.
        tab->OnClick().Subscribe([this, slot] { OnTabClicked(slot); }).AddTo(*tab);
    }
}

// Leaves _currentSlot to the caller. A slot without a tab ends with no tab selected, but its cells
// are still built.
void ASkinMenuPresenter::SetActiveSlot(const std::string& slot)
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

    // Read before the cells are made, so a change of item must reach the skin before this method
    // runs for the right cell to be outlined.
    const std::string worn = _skin->GetItemInSlot(slot);
    for (const auto& item : _itemsForSlot(slot)) {
        if (item->Hidden()) {
            continue;
        }
        const auto cell = Make<SkinMenuItem>(_itemTemplate, *_itemContainer);
        _items.push_back(cell);
        const std::string id = item->Id();
        cell->SetSprite(item->Sprite());
        cell->SetId(id);
        if (id == worn) {
            cell->SetSelected();
        }
        // Both conditions count: a locked item gets no colour button even if it has colours.
        const bool colored = item->Unlocked() && std::dynamic_pointer_cast<IColorCustomizableItem>(item) != nullptr;
        cell->SetChooseColorState(colored);
        cell->SetLockedState(!item->Unlocked());
        // Runs for locked cells too, and before any click is subscribed.
        DecorateItemCell(*cell, slot, *item);
        // A locked cell reacts to nothing.
        if (!item->Unlocked()) {
            continue;
        }
        cell->OnClick().Subscribe([this, slot, id] { OnItemClicked(slot, id); }).AddTo(*cell);
        if (colored) {
            cell->OnChooseColor().Subscribe([this, slot, id] { OpenColorCustomization(slot, id); }).AddTo(*cell);
        }
    }
}

void ASkinMenuPresenter::OnTabClicked(const std::string& slot)
{
    // The slot is recorded last, so DecorateItemCell still sees the previous one through
    // CurrentSlot() and should use its own slot argument.
    SetActiveSlot(slot);
    CloseColorCustomization();
    _currentSlot = slot;
}

// The colour panel closes, so that no colour of the item chosen before is pressed for this one.
void ASkinMenuPresenter::OnItemClicked(const std::string& slot, const std::string& id)
{
    _skin->SetItem(slot, id);
    // Marks the existing cells instead of calling SetActiveSlot, which would destroy the very cell
    // whose click is being handled.
    for (const auto& cell : _items) {
        if (cell->GetId() == id) {
            cell->SetSelected();
        } else {
            cell->SetUnselected();
        }
    }
    CloseColorCustomization();
}

void ASkinMenuPresenter::OpenColorCustomization(const std::string& slot, const std::string& id)
{
    _colorPanel->SetActive(true);
    // Cells of the last opening are removed here, since closing the panel only hides it.
    for (const auto& cell : _colors) {
        cell->Object().Destroy();
    }
    _colors.clear();
    const auto item = _itemById(slot, id);
    // An unknown id gives a null item, which the cast passes on as null, so one check covers both
    // cases.
    const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(item);
    if (!colored) {
        return;
    }
    for (const std::string& colorId : colored->GetAllColorIds()) {
        const auto cell = Make<SkinMenuItem>(_itemTemplate, *_colorContainer);
        _colors.push_back(cell);
        cell->SetId(colorId);
        cell->SetSprite(colored->GetSprite(colorId));
        // The cell is unselected, so this only records the flag; a later SetSelected would then
        // keep the colour button hidden.
        cell->SetChooseColorState(false);
        DecorateColorCell(*cell, *item, colorId);
        cell->OnClick().Subscribe([this, slot, id, colorId] { OnColorClicked(slot, id, colorId); }).AddTo(*cell);
    }
}

void ASkinMenuPresenter::OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId)
{
    // The item is looked up again at the click, and the colour travels as item data through the
    // same skin interface as a plain change of item.
    if (const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(_itemById(slot, id))) {
        _skin->SetItem(slot, id, colored->GenerateDataForColorId(colorId));
    }
}

void ASkinMenuPresenter::CloseColorCustomization()
{
    _colorPanel->SetActive(false);
}

// The package's menu.

// Also when no default is named for the slot, which the character itself reports; while no slot is open it does
// nothing. The colour panel closes, as at an item's click.
void SkinMenuPresenter::Reset()
{
    if (_currentSlot.empty()) {
        return;
    }
    Skin().SetItem(_currentSlot, _defaultSkinService->GetDefaultSkin(_currentSlot));
    // Rebuilds the cells after the change, so the outline moves to the item the skin now reports.
    SetActiveSlot(_currentSlot);
    CloseColorCustomization();
}

} // namespace Quorbel::Customization
