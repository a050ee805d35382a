/*
 * Fills the wardrobe's menu and turns its clicks into changes of the player's look. Setup waits
 * until there is both a database and a character, has the base class build the menu, opens a slot
 * and may start the colour tip. From then on a choice goes two ways: to the player skin service,
 * which records and saves it, and to the base class's handler. The dots for new items follow the
 * notification service, which is asked again after a tab has been opened.
 */
#include "game/skins/player_skin_menu_presenter.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(PlayerSkinMenuPresenter);

using Customization::ETabGroup;
using Customization::ISkinItemDefinition;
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
    // A wardrobe that could not load (a remote one out of reach) is tried again until it has, and the character waits
    // for the saves to have been read; the screen may be left meanwhile.
    co_await _factory->Initialize();
    // The order of the tests matters: a destroyed presenter asks for nothing more, and without a
    // database no character is requested. The character is stored by the assignment inside the
    // condition.
    while (!IsDestroyed() && !(_factory->Database() && (_character = _playerSkinService->GetPlayerSkin(true)))) {
        co_await Delay(RetryDelay, Lifetime());
        co_await _factory->Initialize();
    }
    // The loop also ends when the presenter is destroyed, and then _character may still be null,
    // so nothing below may run.
    if (IsDestroyed()) {
        co_return;
    }
    const auto database = _factory->Database();

    _character->PlayAnimation(IdleAnim, 0, true);
    Customization::StandOn(_character->Object(), *_skinRoot);
    Build(*_character, database);

    // The wardrobe's first slot, or the first tab there is when that slot has none.
    const auto slots = database->GetAllSlots();
    std::string opening = slots.empty() ? "" : slots.front();
    // If the database lists "hat" first but there is no "hat" tab, and the config lists "hair"
    // first, the menu opens on "hair". With neither slots nor tabs the name stays empty and
    // nothing is opened.
    if (const auto tabs = _config->GetAllSlots(); !_tabs.contains(opening) && !tabs.empty()) {
        opening = tabs.front();
    }
    if (!opening.empty()) {
        SetActiveSlot(opening);
        // Reset works on _currentSlot, so it has to name the opened slot even before the first tab
        // is clicked.
        _currentSlot = opening;
    }

    // A missing value and 0 both mean that the tip is still to be told. The 1 is written right
    // after the call to Play, not at the end of the tip, so a tip left halfway is not told again.
    const auto shown = _saveService->FastLoad<int>(ColorTutorKey);
    if (!shown || *shown == 0) {
        _narrativeService->SetBlackEffectRect(TutorTargetPoint);
        _narrativeService->Play(ColorTutorKey, 0);
        _saveService->FastSave(ColorTutorKey, 1);
    }
}

// Gives null for a group without a dot, so both callers test the result before they light it.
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

void PlayerSkinMenuPresenter::DecorateTab(SkinMenuTab& tab, const std::string& slot, ETabGroup group)
{
    // A slot with nothing new returns without touching the area's dot, because another slot of the
    // same area may already have lit it. Putting dots out is left to UpdateTabsNotifications.
    if (!_notificationService->SlotHasNewItems(slot)) {
        return;
    }
    tab.SetNotification(true);
    if (const auto dot = GroupDot(group)) {
        dot->SetActive(true);
    }
}

void PlayerSkinMenuPresenter::DecorateItemCell(SkinMenuItem& cell, const std::string& slot,
                                               const ISkinItemDefinition& item)
{
    if (item.Unlocked()) {
        cell.SetNotification(_notificationService->IsItemNew(slot, item.Id()));
    }
}

void PlayerSkinMenuPresenter::DecorateColorCell(SkinMenuItem& cell, const ISkinItemDefinition& item,
                                                const std::string& colorId)
{
    cell.SetLockedState(false);
    // For any other kind of item the cast gives null, and the cell keeps the sprite colour it has.
    if (const auto* multiColor = dynamic_cast<const MultiColorSkinItem*>(&item)) {
        cell.SetSpriteColor(multiColor->GetSpriteColor(colorId));
    }
}

// The cells were made before the slot was marked read, so they keep their dots until the slot is shown again.
void PlayerSkinMenuPresenter::OnTabClicked(const std::string& slot)
{
    ASkinMenuPresenter::OnTabClicked(slot);
    SoundForButtons->PlaySound(ESoundType::UiClick);
    _notificationService->SetSlotAsRead(slot);
    // Must follow SetSlotAsRead: asked earlier, the service would still report new items for this
    // slot and its dot would stay.
    UpdateTabsNotifications();
}

// Choosing an item clears the colour chosen for the slot before.
void PlayerSkinMenuPresenter::OnItemClicked(const std::string& slot, const std::string& id)
{
    _playerSkinService->SetItem(slot, id, "");
    ASkinMenuPresenter::OnItemClicked(slot, id);
    SoundForButtons->PlaySound(ESoundType::UiClick);
}

void PlayerSkinMenuPresenter::OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId)
{
    _playerSkinService->SetItem(slot, id, colorId);
    ASkinMenuPresenter::OnColorClicked(slot, id, colorId);
    SoundForButtons->PlaySound(ESoundType::UiClick);
}

// The colour panel closes too, for the same reason as at an item's click.
void PlayerSkinMenuPresenter::Reset()
{
    const std::string defaultItem = _defaultSkinService->GetDefaultSkin(_currentSlot);
    // A slot without a default is left as it is: nothing is saved and the character keeps its
    // item.
    if (defaultItem.empty()) {
        return;
    }
    // Two calls are needed, one to record the default and one to put it on the character. The slot
    // is then opened again, so that the menu does not go on showing the choice just undone.
    _playerSkinService->SetItem(_currentSlot, defaultItem, "");
    Skin().SetItem(_currentSlot, defaultItem);
    SetActiveSlot(_currentSlot);
    CloseColorCustomization();
}

void PlayerSkinMenuPresenter::UpdateTabsNotifications()
{
    // The area dots are all put out first and lit again slot by slot. If Head holds "hair" with
    // nothing new and "eyes" with something new, its dot ends up lit whichever of the two comes
    // first.
    for (const auto group : {ETabGroup::Head, ETabGroup::Body, ETabGroup::Atribbute, ETabGroup::Clothes}) {
        GroupDot(group)->SetActive(false);
    }
    for (const auto& [slot, tab] : _tabs) {
        const bool hasNew = _notificationService->SlotHasNewItems(slot);
        tab->SetNotification(hasNew);
        if (const auto dot = GroupDot(_config->GetGroupForSlot(slot)); hasNew && dot) {
            dot->SetActive(true);
        }
    }
}

} // namespace Quorbel::Rerudar
