/*
 * Dresses a skeleton by merging the skins of the worn items with the base skins, then tinting its
 * slots and showing single attachments. Items are resolved in the database and apply themselves to
 * this controller, which records per wardrobe slot what is worn. A rebuild replaces the merged
 * skin and resets the skeleton's slots, so colours and attachments are kept in their own records
 * and put on again afterwards. Setup must run before items can be set, because it supplies the
 * database.
 */
#include "framework/customization/spine_skin_controller.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(SpineSkinController);

void SpineSkinController::Setup(std::shared_ptr<const Database> database, std::vector<std::string> baseSkinData)
{
    _skeleton = SkeletonObject->GetComponent<Engine::SkeletonAnimation>();
    _animatedSkeleton = _skeleton;
    _baseSkin = "Skin";
    _baseSkinData = std::move(baseSkinData);
    // The base skins are worn on their own first, so the figure has a look before any item is
    // applied.
    Engine::Skin skin(_baseSkin);
    for (const std::string& name : _baseSkinData) {
        AddSkin(skin, name);
    }
    Figure().SetSkin(std::move(skin));
    Figure().ResetSlots();
    // Must precede the loop, since SetItem refuses to work without a database. Each slot then
    // starts with the first item the database lists for it.
    _database = std::move(database);
    for (const std::string& slot : _database->GetAllSlots()) {
        const auto items = _database->GetItemsForSlot(slot);
        SetItem(slot, items.front()->Id());
    }
}

std::string SpineSkinController::GetItemInSlot(const std::string& slot)
{
    const auto item = _items.find(slot);
    if (item == _items.end()) {
        Log::Warning("Trying to get item in inexistent slot (SLOT[{}]) on skin {}", slot, Object().Name());
        // An empty id means nothing is recorded for the slot; passing it back to SetItem is
        // refused with a warning.
        return "";
    }
    return item->second;
}

void SpineSkinController::SetItem(const std::string& slot, const std::string& id)
{
    // The tests run left to right, so the database is asked only when both names are filled and
    // Setup has supplied it. Nothing is recorded here: the item's Apply receives the controller
    // and makes the change.
    const auto item = slot.empty() || id.empty() || !_database ? nullptr : _database->GetItemById(slot, id);
    if (!item) {
        Log::Warning("Trying to apply NULL item (SLOT[{}] ID[{}]) on skin {}", slot, id, Object().Name());
        return;
    }
    item->Apply(*this);
}

// Same checks as the overload above, but the item also receives data, such as a chosen colour.
void SpineSkinController::SetItem(const std::string& slot, const std::string& id, const ItemData& data)
{
    const auto item = slot.empty() || id.empty() || !_database ? nullptr : _database->GetItemById(slot, id);
    if (!item) {
        Log::Warning("Trying to apply NULL item (SLOT[{}] ID[{}]) on skin {}", slot, id, Object().Name());
        return;
    }
    item->Apply(*this, data);
}

void SpineSkinController::AddSkinsAndSetColor(const SkinParts& skins, const std::string& slot, const std::string& id)
{
    // Keeps a pointer, not a copy. The parts must outlive their place in this record, because each
    // later rebuild reads them again, even when another slot changes.
    _currentCharacter[slot] = &skins;
    _items[slot] = id;
    // The rebuild comes first because it resets the slots and would undo tints and attachments set
    // before it. Presets are painted before the chosen colours, so a choice wins where both tint
    // the same skeleton slot.
    Rebuild(Engine::Skin("Combined"), false);
    UpdateColorItems();
    UpdateColorInColoredItems();
    UpdateAttachments();
}

// Item skins in the order their slots were first worn, then the base skins, which win where both have an attachment;
// the look built from a whole configuration puts the base skins first.
void SpineSkinController::Rebuild(Engine::Skin skin, bool baseSkinsFirst)
{
    if (baseSkinsFirst) {
        for (const std::string& name : _baseSkinData) {
            AddSkin(skin, name);
        }
    }
    // With base skin "body" and a worn hat of skin "hat", the merge order is hat, body when the
    // flag is false and body, hat when it is true. The colours beside each name are not used here;
    // they are painted after the rebuild.
    for (const auto& [slot, skins] : _currentCharacter) {
        for (const auto& [name, colors] : *skins) {
            AddSkin(skin, name);
        }
    }
    if (!baseSkinsFirst) {
        for (const std::string& name : _baseSkinData) {
            AddSkin(skin, name);
        }
    }
    Figure().SetSkin(std::move(skin));
    Figure().ResetSlots();
}

// A skin the skeleton lacks is authored data gone wrong; it is left out with one warning, and the rest is worn.
void SpineSkinController::AddSkin(Engine::Skin& combined, const std::string& name)
{
    if (const Engine::Skin* skin = Figure().Data().FindSkin(name)) {
        // Reached only for a skin that was not found. The insert succeeds just once per name, so
        // repeated rebuilds do not repeat the warning.
        combined.Add(*skin);
    } else if (_missingSkins.insert(name).second) {
        Log::Warning("The skeleton {} has no skin {}; the look is worn without it", Figure().Data().Address(), name);
    }
}

void SpineSkinController::UpdateColorItems()
{
    for (const auto& [slot, id] : _items) {
        // An item with a recorded colour choice is left to UpdateColorInColoredItems. The others
        // are looked up by id alone, and those that are no MultiSkinItem or have no parts keep
        // their slots as they are.
        if (_coloredItems.contains(id)) {
            continue;
        }
        if (const auto simple = std::dynamic_pointer_cast<MultiSkinItem>(_database->GetItemById(id))) {
            if (simple->Skins()) {
                UpdateSkinColorsByPreset(*simple->Skins());
            }
        }
    }
}

void SpineSkinController::UpdateColorInColoredItems()
{
    for (const auto& [id, colorId] : _coloredItems) {
        // Choices of items not worn are skipped but not erased. If a hat was coloured red and then
        // swapped for another, the red is painted again once the first hat is back on.
        const bool isWorn = std::ranges::any_of(_items, [&](const auto& worn) { return worn.second == id; });
        if (!isWorn) {
            continue;
        }
        PaintColorChoice(id, colorId);
    }
}

// The first colour item of that id, in that colour; nothing where there is no such item or colour.
void SpineSkinController::PaintColorChoice(const std::string& id, const std::string& colorId)
{
    const auto& colored = _database->GetColorItems();
    const auto item = std::ranges::find(colored, id, [](const auto& each) { return each->Id(); });
    if (item == colored.end()) {
        return;
    }
    const auto colorIds = (*item)->AllColorsIds();
    // Checked first, so GetSkin is asked only for a colour the item lists; a stale colour id from
    // a configuration paints nothing.
    if (std::ranges::find(colorIds, colorId) != colorIds.end()) {
        UpdateSkinColorsByPreset((*item)->GetSkin(colorId));
    }
}

void SpineSkinController::SetItemMultipleColors(const std::string& slot, const std::string& id,
                                                const std::string& colorId)
{
    if (slot.empty() || id.empty()) {
        Log::Warning("Trying to apply NULL item (SLOT[{}] ID[{}]) on skin {}", slot, id, Object().Name());
        return;
    }
    // Only records and tints: the merged skin is not rebuilt, so the item's parts must already be
    // on the figure to be seen in this colour. Choices are kept by item id, so a new colour
    // replaces the old one.
    _items[slot] = id;
    _coloredItems[id] = colorId;
    Log::Info("{} {} {}", slot, id, colorId);
    PaintColorChoice(id, colorId);
}

void SpineSkinController::UpdateSkinColorsByPreset(const SkinParts& skins)
{
    for (const auto& [name, collection] : skins) {
        for (const auto& data : collection.AttachmentData) {
            // Names the skeleton lacks are passed over. When two parts name the same slot, the
            // later one's colour stays.
            if (const auto slot = Figure().Data().FindSlot(data.SlotName)) {
                Figure().SetSlotColor(*slot, data.Color);
            }
        }
    }
}

void SpineSkinController::PlayAnimation(const std::string& name, int layer, bool loop)
{
    // A request made while busy is dropped, not held back for later; EnqueeAnimation does the
    // same.
    if (!_busy) {
        _animatedSkeleton->Tracks().Play(layer, name, {.loop = loop});
    }
}

void SpineSkinController::EnqueeAnimation(const std::string& name, int layer, float delay, bool loop)
{
    if (!_busy) {
        _animatedSkeleton->Tracks().Queue(layer, name, {.loop = loop}, Engine::Seconds(delay));
    }
}

void SpineSkinController::SwitchOnAttachment(const std::string& slot, const std::string& id,
                                             const std::string& attachmentName, const std::string& skeletonSlotName)
{
    // Two kinds of slot meet here: `slot` is the wardrobe's and keys both records, while
    // `skeletonSlotName` is the drawing slot on the figure. Recording the pair lets
    // UpdateAttachments show it again after a rebuild.
    _items[slot] = id;
    _attachments[slot] = {attachmentName, skeletonSlotName};
    ShowAttachment(attachmentName, skeletonSlotName);
}

void SpineSkinController::SetAttachmentsConfiguration(Attachments attachments)
{
    // Replaces the whole record, so pairs absent from the new one are not shown again after later
    // rebuilds.
    _attachments = std::move(attachments);
    UpdateAttachments();
}

void SpineSkinController::UpdateAttachments()
{
    for (const auto& [slot, attachment] : _attachments) {
        ShowAttachment(attachment.first, attachment.second);
    }
}

// An attachment the skins lack leaves the drawing slot empty.
void SpineSkinController::ShowAttachment(const std::string& attachmentName, const std::string& skeletonSlotName)
{
    if (const auto slot = Figure().Data().FindSlot(skeletonSlotName)) {
        Figure().SetSlotAttachment(*slot, attachmentName);
    }
}

void SpineSkinController::SetSkinConfiguration(CharacterSkins character, ColoredItems coloredItems)
{
    // Ignored only when both are empty. Colour choices without any character pass, and the figure
    // then wears the base skins alone.
    if (character.empty() && coloredItems.empty()) {
        Log::Info("character == null");
        return;
    }
    // Both records are replaced, not merged with the old ones. The new one holds pointers as well,
    // so the parts it refers to must stay alive while it is in use.
    _currentCharacter = std::move(character);
    _coloredItems = std::move(coloredItems);
    _baseSkin = "CombineSkin";
    Rebuild(Engine::Skin(_baseSkin), true);
    UpdateColorItems();
    UpdateColorInColoredItems();
}

} // namespace Quorbel::Customization
