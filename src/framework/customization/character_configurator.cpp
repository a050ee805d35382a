/*
 * Dresses a skeleton in several skins at once and colours its slots from a table keyed by skin
 * name. UpdateVisual is the full pass: it rebuilds _colors for the names in _skinsIds, combines
 * those skins into one and then paints. LoadFromSkin replaces only the names and the table, so its
 * effect shows after a later UpdateVisual. _colors ties the steps together: the rebuild writes it,
 * painting reads its entries and UpdateSkinParts reads its keys.
 */
#include "framework/customization/character_configurator.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <set>

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(CharacterConfigurator);
ENGINE_REGISTER_COMPONENT(SkinItemToEventRewardMigrator);
ENGINE_REGISTER_COMPONENT(SkinPresetToSkinItemMigrator);

void CharacterConfigurator::Start()
{
    _baseSkin = "CombineSkin";
    UpdateVisual();
}

void CharacterConfigurator::UpdateColorDictionary()
{
    _colorsPrevius = _colors;
    _colors.clear();
    std::set<std::string> claimed;
    const Engine::SkeletonData& data = Figure().Data();
    for (const std::string& name : _skinsIds) {
        const Engine::Skin* skin = data.FindSkin(name);
        if (!skin) {
            continue;
        }
        SpineSkinPreset::AttachmentDataCollection collection;
        if (const auto previous = _colorsPrevius.find(name); previous != _colorsPrevius.end()) {
            collection = previous->second;
        }
        skin->ForEachAttachment([&](std::size_t slot, const Engine::Attachment&) {
            const std::string& slotName = data.Slots().at(slot).name;
            // The first listed skin to draw in a slot owns it. If skins A and B both draw in
            // "hair" and A is listed first, A gets the entry and B's attachment stops here, as
            // does a second attachment of A in that slot.
            if (!claimed.insert(slotName).second) {
                return;
            }
            const bool listed = std::ranges::any_of(collection.AttachmentData,
                                                    [&](const auto& entry) { return entry.SlotName == slotName; });
            if (!listed) {
                collection.AttachmentData.emplace_back(slotName);
            }
        });
        // The key is stored even when the collection is empty, because UpdateSkinParts takes the
        // names to wear from the keys.
        _colors[name] = std::move(collection);
    }
}

void CharacterConfigurator::Wear(const std::vector<std::string>& names)
{
    Engine::Skin combined(_baseSkin);
    for (const std::string& name : names) {
        combined.Add(Figure().Data().GetSkin(name));
    }
    Figure().SetSkin(std::move(combined));
    Figure().ResetSlots();
}

void CharacterConfigurator::UpdateVisual()
{
    UpdateColorDictionary();
    Wear(_skinsIds);
    // Painting comes last, since Wear ends by resetting the slots.
    UpdateView();
}

void CharacterConfigurator::LoadFromSkin()
{
    // Checked before anything is cleared, so a failed load leaves the current names and colours as
    // they were.
    if (!LoadFromSkinPresetAsset) {
        Log::Error("Cant load from skin preset as [Load From Skin Preset] field is empty.");
        return;
    }
    _skinsIds.clear();
    for (const auto& [name, collection] : LoadFromSkinPresetAsset->SpineParts) {
        _skinsIds.push_back(name);
    }
    _colors = LoadFromSkinPresetAsset->SpineParts;
    _colorsPrevius = _colors;
}

void CharacterConfigurator::UpdateView()
{
    for (const auto& [name, collection] : _colors) {
        for (const auto& entry : collection.AttachmentData) {
            SetNewColor(entry);
        }
    }
}

void CharacterConfigurator::UpdateSkinParts()
{
    std::vector<std::string> names;
    for (const auto& [name, collection] : _colors) {
        names.push_back(name);
    }
    Wear(names);
}

void CharacterConfigurator::SetNewColor(const SpineSkinPreset::AttachmentData& attachmentData)
{
    Test(attachmentData.SlotName, attachmentData.Color);
}

void CharacterConfigurator::Test(const std::string& slotName, const Engine::Color& color)
{
    // An entry for a slot this skeleton lacks is passed over without a log.
    if (const auto slot = Figure().Data().FindSlot(slotName)) {
        Figure().SetSlotColor(*slot, color);
    }
}

} // namespace Quorbel::Customization
