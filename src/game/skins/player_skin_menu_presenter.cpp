#include "game/skins/player_skin_menu_presenter.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/customization/skin_menu_presenter.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(PlayerSkinMenuPresenter);

using Customization::ETabGroup;
using Customization::IColorCustomizableItem;
using Customization::MultiColorSkinItem;
using Customization::SkinMenuItem;
using Customization::SkinMenuTab;

void PlayerSkinMenuPresenter::Construct(Ref<ISkinFactory> factory, Ref<IDefaultSkinService> defaultSkinService,
                                        Ref<IPlayerSkinService> playerSkinService,
                                        Ref<INarrativeService> narrativeService,
                                        Ref<Peristence::ISaveService> saveService,
                                        Ref<INotificationService> notificationService)
{
    _factory = std::move(factory);
    _defaultSkinService = std::move(defaultSkinService);
    _playerSkinService = std::move(playerSkinService);
    _narrativeService = std::move(narrativeService);
    _saveService = std::move(saveService);
    _notificationService = std::move(notificationService);
}

Task<> PlayerSkinMenuPresenter::Setup()
{
    // A wardrobe that could not load (a remote one out of reach) is tried again until it has; the screen may be left
    // meanwhile.
    co_await _factory->Initialize();
    while (!IsDestroyed() && !_factory->Database()) {
        co_await Delay(RetryDelay, Lifetime());
        co_await _factory->Initialize();
    }
    if (IsDestroyed()) {
        co_return;
    }
    _database = _factory->Database();

    _character = _playerSkinService->GetPlayerSkin(true);
    _character->PlayAnimation(IdleAnim, 0, true);
    Customization::StandOn(_character->Object(), *_skinRoot);

    _closeColorPanelButton->OnClick().Subscribe([this] { CloseColorCustomization(); }).AddTo(*this);
    _resetButton->OnClick().Subscribe([this] { Reset(); }).AddTo(*this);

    for (const std::string& slot : _config->GetAllSlots()) {
        const auto* entry = _config->GetEntryForSlot(slot);
        const bool hasNew = _notificationService->SlotHasNewItems(slot);
        Ref<Engine::SceneObject> container;
        switch (entry->Group) {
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
        const auto tab = Customization::MakeMenuPiece<SkinMenuTab>(_tabTemplate, container ? *container : Object());
        tab->SetSprite(entry->Sprite);
        tab->SetSlot(slot);
        if (container) {
            tab->SetColor(entry->Group == ETabGroup::Atribbute ? _colorAttributes : _colorBodyAndHead);
            if (hasNew) {
                GroupDot(entry->Group)->SetActive(true);
            }
        }
        if (hasNew) {
            tab->SetNotification(true);
        }
        _tabs[slot] = tab;
        tab->OnClick().Subscribe([this, slot] { OnTabClicked(slot); }).AddTo(*tab);
    }

    // The wardrobe's first slot, or the first tab there is when that slot has none.
    const auto slots = _database->GetAllSlots();
    std::string opening = slots.empty() ? "" : slots.front();
    if (const auto tabs = _config->GetAllSlots(); !_tabs.contains(opening) && !tabs.empty()) {
        opening = tabs.front();
    }
    if (!opening.empty()) {
        SetActiveSlot(opening);
        _currentSlot = opening;
    }

    const auto shown = _saveService->FastLoad<int>(ColorTutorKey);
    if (!shown || *shown == 0) {
        _narrativeService->SetBlackEffectRect(TutorTargetPoint);
        _narrativeService->Play(ColorTutorKey, 0);
        _saveService->FastSave(ColorTutorKey, 1);
    }
}

Ref<Engine::SceneObject> PlayerSkinMenuPresenter::GroupDot(ETabGroup group) const
{
    switch (group) {
    case ETabGroup::Head:
        return _headDot;
    case ETabGroup::Body:
        return _bodyDot;
    case ETabGroup::Atribbute:
        return _attributeDot;
    case ETabGroup::Clothes:
        return _clothesDot;
    case ETabGroup::None:
        break;
    }
    return nullptr;
}

void PlayerSkinMenuPresenter::SetActiveSlot(const std::string& slot)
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

    const std::string worn = _character->GetItemInSlot(slot);
    for (const auto& item : _database->GetItemsForSlot(slot)) {
        if (item->Hidden()) {
            continue;
        }
        const auto cell = Customization::MakeMenuPiece<SkinMenuItem>(_itemTemplate, *_itemContainer);
        _items.push_back(cell);
        cell->SetSprite(item->Sprite());
        if (item->Id() == worn) {
            cell->SetSelected();
        }
        const bool unlocked = item->Unlocked();
        if (unlocked) {
            const std::string id = item->Id();
            cell->SetNotification(_notificationService->IsItemNew(slot, id));
            cell->OnClick().Subscribe([this, slot, id, cell] { OnItemClicked(slot, id, cell); }).AddTo(*cell);
            const bool colored = std::dynamic_pointer_cast<IColorCustomizableItem>(item) != nullptr;
            cell->SetChooseColorState(colored);
            if (colored) {
                cell->OnChooseColor().Subscribe([this, slot, id] { OpenColorCustomization(slot, id); }).AddTo(*cell);
            }
        } else {
            cell->SetChooseColorState(false);
        }
        cell->SetLockedState(!unlocked);
    }
}

// The cells were made before the slot was marked read, so they keep their dots until the slot is shown again.
void PlayerSkinMenuPresenter::OnTabClicked(const std::string& slot)
{
    SetActiveSlot(slot);
    CloseColorCustomization();
    _currentSlot = slot;
    SoundForButtons->PlaySound(ESoundType::UiClick);
    _notificationService->SetSlotAsRead(slot);
    UpdateTabsNotifications();
}

// Choosing an item clears the colour chosen for the slot before; and the colour panel closes, so that no colour of the
// item chosen before is pressed for this one.
void PlayerSkinMenuPresenter::OnItemClicked(const std::string& slot, const std::string& id,
                                            const Ref<SkinMenuItem>& cell)
{
    _playerSkinService->SetItem(slot, id, "");
    _character->SetItem(slot, id);
    for (const auto& each : _items) {
        each->SetUnselected();
    }
    if (cell) {
        cell->SetSelected();
    }
    CloseColorCustomization();
    SoundForButtons->PlaySound(ESoundType::UiClick);
}

void PlayerSkinMenuPresenter::OpenColorCustomization(const std::string& slot, const std::string& id)
{
    _colorPanel->SetActive(true);
    for (const auto& cell : _colors) {
        cell->Object().Destroy();
    }
    _colors.clear();
    const auto item = _database->GetItemById(slot, id);
    const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(item);
    if (!colored) {
        return;
    }
    const auto multiColor = std::dynamic_pointer_cast<MultiColorSkinItem>(item);
    for (const std::string& colorId : colored->GetAllColorIds()) {
        const auto cell = Customization::MakeMenuPiece<SkinMenuItem>(_itemTemplate, *_colorContainer);
        _colors.push_back(cell);
        cell->SetId(colorId);
        cell->SetLockedState(false);
        cell->SetSprite(colored->GetSprite(colorId));
        if (multiColor) {
            cell->SetSpriteColor(multiColor->GetSpriteColor(colorId));
        }
        cell->SetChooseColorState(false);
        cell->OnClick().Subscribe([this, slot, id, colorId] { OnColorClicked(slot, id, colorId); }).AddTo(*cell);
    }
}

void PlayerSkinMenuPresenter::OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId)
{
    const auto colored = std::dynamic_pointer_cast<IColorCustomizableItem>(_database->GetItemById(slot, id));
    if (!colored) {
        return;
    }
    _playerSkinService->SetItem(slot, id, colorId);
    _character->SetItem(slot, id, colored->GenerateDataForColorId(colorId));
    SoundForButtons->PlaySound(ESoundType::UiClick);
}

// The colour panel closes too, for the same reason as at an item's click.
void PlayerSkinMenuPresenter::Reset()
{
    const std::string defaultItem = _defaultSkinService->GetDefaultSkin(_currentSlot);
    if (defaultItem.empty()) {
        return;
    }
    _playerSkinService->SetItem(_currentSlot, defaultItem, "");
    _character->SetItem(_currentSlot, defaultItem);
    SetActiveSlot(_currentSlot);
    CloseColorCustomization();
}

void PlayerSkinMenuPresenter::CloseColorCustomization()
{
    _colorPanel->SetActive(false);
}

void PlayerSkinMenuPresenter::UpdateTabsNotifications()
{
    for (const auto group : {ETabGroup::Head, ETabGroup::Body, ETabGroup::Atribbute, ETabGroup::Clothes}) {
        GroupDot(group)->SetActive(false);
    }
    for (const auto& [slot, tab] : _tabs) {
        const bool hasNew = _notificationService->SlotHasNewItems(slot);
        tab->SetNotification(hasNew);
        const auto group = _config->GetEntryForSlot(slot)->Group;
        if (hasNew && group != ETabGroup::None) {
            GroupDot(group)->SetActive(true);
        }
    }
}

} // namespace Quorbel::Rerudar
