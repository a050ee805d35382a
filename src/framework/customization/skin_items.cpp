/*
 * Turns authored presets into skins and colours that a character's controller can wear.
 * `Initialize` validates an item's presets, copies their parts into maps of the item's own and
 * takes the start flags, once per item. `Apply` then passes skins to the controller under the
 * item's slot and id: a fixed-colour item uses its merged copy, while a colour item looks up the
 * chosen variant in its authored map. Failed lookups and missing presets are reported by
 * exceptions.
 */
#include "framework/customization/skin_items.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/customization/spine_skin_controller.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_ASSET(SpineSkinPreset);
ENGINE_REGISTER_ASSET(MultiSkinItem);
ENGINE_REGISTER_ASSET(MultiColorSkinItem);
ENGINE_REGISTER_ASSET(DefaultSkinConfig);
ENGINE_REGISTER_ASSET(DefaultSpineSkinSetup);

template <>
SpineSkinController* SkinCast<SpineSkinController>(ISkin& skin)
{
    // Null for any other kind of character, which `ISkinItem` turns into an exception. The cast
    // needs the complete controller type, which the header only declares.
    return dynamic_cast<SpineSkinController*>(&skin);
}

namespace {

/// New collections of the same colours, so that nothing done through the copy reaches the preset.
void CopyInto(SkinParts& into, const SkinParts& from)
{
    for (const auto& [name, collection] : from) {
        // Assignment replaces a whole collection and does not merge colours. With {hat: A, hair:
        // B} followed by {hat: C, scarf: D}, the result is hat: C, hair: B, scarf: D.
        into[name] = collection;
    }
}

} // namespace

// Overwrites the current flags, so it must stay behind the `inited` guard: run again, it would
// undo what `SetUnlocked` and `SetHidden` have changed since.
void ASpineSkinItem::TakeStartFlags()
{
    isUnlocked = isUnlockedOnStart;
    isHidden = isHiddenOnStart;
}

// Fixed colours.

void MultiSkinItem::Initialize()
{
    if (inited) {
        return;
    }
    // A skin named by two presets keeps the first one's place and takes the later one's colours.
    SkinParts skins;
    for (const auto& preset : _spineCharacterConfigs) {
        if (!preset) {
            throw std::invalid_argument(fmt::format("the item {} of {} lists an empty preset", Id(), SlotId()));
        }
        CopyInto(skins, preset->SpineParts);
    }
    // Stored only after every preset has passed, so a throw leaves the item unprepared and a later
    // call starts afresh.
    _skins = std::move(skins);
    inited = true;
    TakeStartFlags();
}

void MultiSkinItem::Apply(SpineSkinController& controller)
{
    // Tests for preparation, not for content: a prepared item with no presets holds an empty map
    // and gets past this.
    if (!_skins) {
        throw std::logic_error(fmt::format("the item {} of {} is worn before it is prepared", Id(), SlotId()));
    }
    controller.AddSkinsAndSetColor(*_skins, SlotId(), Id());
}

// Fixed colours leave nothing to choose, so the data is ignored.
void MultiSkinItem::Apply(SpineSkinController& controller, const ItemData& /*data*/)
{
    Apply(controller);
}

// Colour variants.

void MultiColorSkinItem::Initialize()
{
    if (inited) {
        return;
    }
    // All variants are checked before any is copied, so a missing preset leaves `_allColorPresets`
    // empty, not half filled.
    for (const auto& [colorId, variant] : _allColorPresetsSource) {
        if (!variant.SpineSkinPreset) {
            throw std::invalid_argument(
                fmt::format("the colour {} of the item {} of {} has no preset", colorId, Id(), SlotId()));
        }
    }
    for (const auto& [colorId, variant] : _allColorPresetsSource) {
        SkinParts skins;
        CopyInto(skins, variant.SpineSkinPreset->SpineParts);
        _allColorPresets[colorId] = std::move(skins);
    }
    inited = true;
    TakeStartFlags();
}

void MultiColorSkinItem::Apply(SpineSkinController& controller)
{
    // An item without a "Default" variant throws here.
    Wear(controller, DefaultColor);
}

void MultiColorSkinItem::Apply(SpineSkinController& controller, const ItemData& data)
{
    // Only the "ColorID" entry is read: {"ColorID": "Sky"} wears the variant "Sky", and other keys
    // are ignored.
    const auto colorId = data.find(ColorKey);
    if (colorId == data.end()) {
        throw std::out_of_range(fmt::format("the data for {} names no {}", Id(), ColorKey));
    }
    Wear(controller, colorId->second);
}

// The variant is looked up before anything changes, so an unknown colour leaves the character as it was.
void MultiColorSkinItem::Wear(SpineSkinController& controller, const std::string& colorId)
{
    const ColorData& variant = Variant(colorId);
    // With the flag off, no skins are added and only the colour choice is passed on.
    if (_addSkinToCharachter) {
        controller.AddSkinsAndSetColor(variant.SpineSkinPreset->SpineParts, SlotId(), Id());
    }
    controller.SetItemMultipleColors(SlotId(), Id(), colorId);
}

// The reference points into the authored map, which can be read before `Initialize`.
const MultiColorSkinItem::ColorData& MultiColorSkinItem::Variant(const std::string& colorId) const
{
    const auto variant = _allColorPresetsSource.find(colorId);
    if (variant == _allColorPresetsSource.end()) {
        throw std::out_of_range(fmt::format("the item {} of {} has no colour {}", Id(), SlotId(), colorId));
    }
    return variant->second;
}

// Reads the prepared map, so before `Initialize` even an authored colour throws.
const SkinParts& MultiColorSkinItem::GetSkin(const std::string& colorId) const
{
    const auto skins = _allColorPresets.find(colorId);
    if (skins == _allColorPresets.end()) {
        throw std::out_of_range(fmt::format("the item {} of {} has no prepared colour {}", Id(), SlotId(), colorId));
    }
    return skins->second;
}

std::vector<std::string> MultiColorSkinItem::GetAllColorIds() const
{
    std::vector<std::string> ids;
    for (const auto& [colorId, variant] : _allColorPresetsSource) {
        ids.push_back(colorId);
    }
    return ids;
}

// Empty before `Initialize`, whereas `GetAllColorIds` lists the authored variants at any time.
std::vector<std::string> MultiColorSkinItem::AllColorsIds() const
{
    std::vector<std::string> ids;
    for (const auto& [colorId, skins] : _allColorPresets) {
        ids.push_back(colorId);
    }
    return ids;
}

// Builds the data that `Apply` reads back. The id is not checked here; an unknown one throws when
// the item is worn.
ItemData MultiColorSkinItem::GenerateDataForColorId(const std::string& colorId) const
{
    return {{ColorKey, colorId}};
}

const Engine::Sprite& MultiColorSkinItem::GetSprite(const std::string& colorId) const
{
    return Variant(colorId).Icon;
}

Engine::Color MultiColorSkinItem::GetSpriteColor(const std::string& colorId) const
{
    return Variant(colorId).IconColor;
}

const Asset<SpineSkinPreset>& MultiColorSkinItem::GetSpinePreset(const std::string& colorId) const
{
    return Variant(colorId).SpineSkinPreset;
}

} // namespace Quorbel::Customization
