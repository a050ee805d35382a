/*
 * Looks up slots in a configured list of tabs and switches the visuals of the menu's cells and
 * tabs. The lookups by slot share one search and differ in how they answer for an unlisted slot:
 * null, an empty optional or an exception. Cells and tabs pass on the clicks of their buttons
 * without acting on them, so whoever subscribes must call the selection methods to change the
 * look.
 */
#include "framework/customization/skin_menu.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_ASSET(SkinMenuConfig);
ENGINE_REGISTER_ASSET(SkinMenuConfig_LocalCopy);
ENGINE_REGISTER_COMPONENT(SkinMenuItem);
ENGINE_REGISTER_COMPONENT(SkinMenuTabAlbum);
ENGINE_REGISTER_COMPONENT(SkinMenuTabRerudar);

// The configuration.

const SkinMenuConfig::Entry* SkinMenuConfig::GetEntryForSlot(const std::string& slotId) const
{
    // The first entry wins when a slot is listed twice. The pointer leads into the list itself, so
    // it holds only while the list is unchanged.
    const auto entry = std::ranges::find(_tabs, slotId, &Entry::SlotId);
    return entry == _tabs.end() ? nullptr : &*entry;
}

std::optional<Engine::Sprite> SkinMenuConfig::GetSpriteForSlot(const std::string& slotId) const
{
    const Entry* entry = GetEntryForSlot(slotId);
    return entry ? std::optional(entry->Sprite) : std::nullopt;
}

ETabGroup SkinMenuConfig::GetGroupForSlot(const std::string& slotId) const
{
    const Entry* entry = GetEntryForSlot(slotId);
    if (!entry) {
        throw std::out_of_range(fmt::format("the menu lists no slot {}", slotId));
    }
    return entry->Group;
}

std::vector<std::string> SkinMenuConfig::GetAllSlots() const
{
    // A slot listed twice comes out twice, though both then resolve to the first entry's sprite
    // and group.
    std::vector<std::string> slots;
    for (const Entry& entry : _tabs) {
        slots.push_back(entry.SlotId);
    }
    return slots;
}

std::vector<std::string> SkinMenuConfig::GetAllSlotsByGroup(ETabGroup group) const
{
    std::vector<std::string> slots;
    for (const Entry& entry : _tabs) {
        if (entry.Group == group) {
            slots.push_back(entry.SlotId);
        }
    }
    return slots;
}

// A cell.

Observable<> SkinMenuItem::OnClick() const
{
    return _button->OnClick();
}

Observable<> SkinMenuItem::OnChooseColor() const
{
    return _chooseColorButton->OnClick();
}

void SkinMenuItem::SetSprite(Engine::Sprite sprite)
{
    Sprite = std::move(sprite);
    // Reads the field, because the parameter has been moved from by now.
    _image->SetSprite(Sprite);
}

void SkinMenuItem::SetSpriteColor(const Engine::Color& color)
{
    _image->SetColor(color);
}

void SkinMenuItem::SetSelected()
{
    _selected = true;
    _selectedOutline->SetActive(true);
    _chooseColorButton->Object().SetActive(_withColorSelecting);
}

void SkinMenuItem::SetUnselected()
{
    _selected = false;
    _selectedOutline->SetActive(false);
    _chooseColorButton->Object().SetActive(false);
}

// Keeps the flag for later and touches the button only on a selected cell. This makes the order of
// calls free: a cell selected first has its button hidden until this enables it, and a cell
// enabled first shows it once selected.
void SkinMenuItem::SetChooseColorState(bool enabled)
{
    _withColorSelecting = enabled;
    if (_selected) {
        _chooseColorButton->Object().SetActive(enabled);
    }
}

void SkinMenuItem::SetLockedState(bool locked)
{
    _lockedGroup->SetActive(locked);
    _button->SetInteractable(!locked);
    _chooseColorButton->SetInteractable(!locked);
}

void SkinMenuItem::SetNotification(bool shown)
{
    _notification->SetActive(shown);
}

// A tab.

Observable<> SkinMenuTab::OnClick() const
{
    return _button->OnClick();
}

void SkinMenuTab::SetSprite(Engine::Sprite sprite)
{
    _image->SetSprite(std::move(sprite));
}

void SkinMenuTab::SetColor(const Engine::Color& color)
{
    _defaultColor = color;
    // Paints at once, even on a selected tab; the kept colour is what SetUnselected returns to.
    _backCircle->SetColor(color);
}

void SkinMenuTab::SetSelected()
{
    _backCircle->SetColor(_selectColor);
}

void SkinMenuTab::SetUnselected()
{
    _backCircle->SetColor(_defaultColor);
}

void SkinMenuTab::SetNotification(bool shown)
{
    if (_notification) {
        _notification->SetActive(shown);
    }
}

void SkinMenuTabRerudar::SetSelected()
{
    SkinMenuTab::SetSelected();
    _frame->SetActive(true);
}

void SkinMenuTabRerudar::SetUnselected()
{
    _frame->SetActive(false);
    SkinMenuTab::SetUnselected();
}

} // namespace Quorbel::Customization
