#pragma once

#include "engine/assets/asset.hpp"
#include "engine/core/math/color.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorbel::Customization {

class SpineSkinController;

/// The data a caller hands to an item's `Apply`, such as {"ColorID": "Sky"}.
using ItemData = std::map<std::string, std::string>;

/// Skeleton skins to wear, each with the colours of the drawing slots that it paints.
class SpineSkinPreset final : public Engine::AAsset {
public:
    struct AttachmentData {
        AttachmentData() = default;
        explicit AttachmentData(std::string slotName) : SlotName(std::move(slotName)) {}

        /// A drawing slot of the skeleton.
        std::string SlotName;
        Engine::Color Color;

        bool operator==(const AttachmentData&) const = default;

        ENGINE_FIELDS(AttachmentData, (), SlotName, Color)
    };

    struct AttachmentDataCollection {
        std::vector<SpineSkinPreset::AttachmentData> AttachmentData;

        bool operator==(const AttachmentDataCollection&) const = default;

        ENGINE_FIELDS(AttachmentDataCollection, (), AttachmentData)
    };

    /// Skeleton skin name to the colours that wearing it paints, in the order written.
    using SkinParts = tsl::ordered_map<std::string, AttachmentDataCollection>;

    SkinParts SpineParts;

private:
    /// The preset this one was made from. Kept for its authors; the game does not read it.
    Asset<SpineSkinPreset> _source;

    ENGINE_FIELDS(SpineSkinPreset, (), SpineParts, _source)
};

/// What a skin-part map is throughout the wardrobe: skeleton skin name to the colours it paints.
using SkinParts = SpineSkinPreset::SkinParts;

struct DefaultSkinItemData {
    Engine::Sprite Sprite;
};

/// The side of a character that items are worn on.
class ISkin {
public:
    virtual ~ISkin() = default;

    virtual std::string GetItemInSlot(const std::string& slot) = 0;
    virtual void SetItem(const std::string& slot, const std::string& id) = 0;
    virtual void SetItem(const std::string& slot, const std::string& id, const ItemData& data) = 0;
};

/// What the menus and the saves see of an item: where it is worn, what it is called, and whether the player has it.
class ISkinItemDefinition {
public:
    virtual ~ISkinItemDefinition() = default;

    virtual bool Unlocked() const = 0;
    virtual void SetUnlocked(bool unlocked) = 0;
    /// A hidden item is left out of the menu.
    virtual bool Hidden() const = 0;
    virtual void SetHidden(bool hidden) = 0;
    virtual const std::string& SlotId() const = 0;
    /// Unique within its slot.
    virtual const std::string& Id() const = 0;
    virtual const Engine::Sprite& Sprite() const = 0;
    /// Prepares the item once; later calls do nothing.
    virtual void Initialize() = 0;
};

template <class TData>
class ISkinItemWithData : public virtual ISkinItemDefinition {
public:
    virtual TData Data() const = 0;
    virtual void Apply(ISkin& skin) = 0;
    virtual void Apply(ISkin& skin, const ItemData& data) = 0;
};

/// The character as that kind, or null; each kind of character defines its own.
template <class TSkin>
TSkin* SkinCast(ISkin& skin);
template <>
SpineSkinController* SkinCast<SpineSkinController>(ISkin& skin);

/// An item worn on one kind of character. Worn on any other kind, it refuses.
template <class TSkin, class TData>
class ISkinItem : public ISkinItemWithData<TData> {
public:
    virtual void Apply(TSkin& skin) = 0;
    virtual void Apply(TSkin& skin, const ItemData& data) = 0;

    void Apply(ISkin& skin) final { Apply(Typed(skin)); }
    void Apply(ISkin& skin, const ItemData& data) final { Apply(Typed(skin), data); }

private:
    static TSkin& Typed(ISkin& skin)
    {
        auto* typed = SkinCast<TSkin>(skin);
        if (!typed) {
            throw std::invalid_argument("the item cannot be worn by this kind of character");
        }
        return *typed;
    }
};

/// An item with colour variants, each a preset of its own.
class IColorCustomizableItem {
public:
    virtual ~IColorCustomizableItem() = default;

    virtual std::vector<std::string> GetAllColorIds() const = 0;
    virtual ItemData GenerateDataForColorId(const std::string& colorId) const = 0;
    virtual const Engine::Sprite& GetSprite(const std::string& colorId) const = 0;
    virtual const Asset<SpineSkinPreset>& GetSpinePreset(const std::string& colorId) const = 0;
};

/// The base of every wardrobe item. Its flags live on the asset, so every character and every list sees the same.
class ASpineSkinItem : public Engine::AAsset, public ISkinItem<SpineSkinController, DefaultSkinItemData> {
public:
    using ISkinItem::Apply;

    bool Unlocked() const final { return isUnlocked; }
    void SetUnlocked(bool unlocked) final { isUnlocked = unlocked; }
    bool Hidden() const final { return isHidden; }
    void SetHidden(bool hidden) final { isHidden = hidden; }
    const std::string& SlotId() const final { return _slot; }
    const std::string& Id() const final { return _id; }
    const Engine::Sprite& Sprite() const final { return _sprite; }
    DefaultSkinItemData Data() const final { return {_sprite}; }

protected:
    /// Takes the start flags; a prepared item does this once.
    void TakeStartFlags();

private:
    bool isUnlockedOnStart = true;
    bool isHiddenOnStart = false;
    bool isUnlocked = true;
    bool isHidden = false;
    std::string _slot;
    std::string _id;
    Engine::Sprite _sprite;

    ENGINE_FIELDS(ASpineSkinItem, (), isUnlockedOnStart, isHiddenOnStart, _slot, _id, _sprite)
};

/// An item made of one or more presets, in fixed colours.
class MultiSkinItem final : public ASpineSkinItem {
public:
    void Apply(SpineSkinController& controller) override;
    void Apply(SpineSkinController& controller, const ItemData& data) override;
    void Initialize() override;

    /// Absent until the item is prepared.
    const std::optional<SkinParts>& Skins() const { return _skins; }
    const std::vector<Asset<SpineSkinPreset>>& Presets() const { return _spineCharacterConfigs; }

private:
    std::optional<SkinParts> _skins;
    std::vector<Asset<SpineSkinPreset>> _spineCharacterConfigs;
    bool inited = false;

    ENGINE_FIELDS(MultiSkinItem, (ASpineSkinItem), _spineCharacterConfigs)
};

/// An item with colour variants. Its "Default" variant is the one worn without data.
class MultiColorSkinItem final : public ASpineSkinItem, public IColorCustomizableItem {
public:
    static constexpr const char* DefaultColor = "Default";
    static constexpr const char* ColorKey = "ColorID";

    struct ColorData {
        /// The picture of the variant's colour button, tinted by `IconColor`.
        Engine::Sprite Icon;
        Engine::Color IconColor;
        Asset<Customization::SpineSkinPreset> SpineSkinPreset;

        ENGINE_FIELDS(ColorData, (), Icon, IconColor, SpineSkinPreset)
    };
    using ColorPresets = tsl::ordered_map<std::string, ColorData>;

    void Apply(SpineSkinController& controller) override;
    void Apply(SpineSkinController& controller, const ItemData& data) override;
    void Initialize() override;

    /// The prepared skin-part map of a variant.
    const SkinParts& GetSkin(const std::string& colorId) const;
    /// In the order written.
    std::vector<std::string> GetAllColorIds() const override;
    /// The variants prepared so far.
    std::vector<std::string> AllColorsIds() const;
    ItemData GenerateDataForColorId(const std::string& colorId) const override;
    const Engine::Sprite& GetSprite(const std::string& colorId) const override;
    Engine::Color GetSpriteColor(const std::string& colorId) const;
    const Asset<SpineSkinPreset>& GetSpinePreset(const std::string& colorId) const override;
    /// A copy of the variants; the variants themselves are shared.
    ColorPresets GetAllColorPresets() const { return _allColorPresetsSource; }

private:
    void Wear(SpineSkinController& controller, const std::string& colorId);
    const ColorData& Variant(const std::string& colorId) const;

    tsl::ordered_map<std::string, SkinParts> _allColorPresets;
    ColorPresets _allColorPresetsSource;
    bool _addSkinToCharachter = true;
    bool inited = false;

    ENGINE_FIELDS(MultiColorSkinItem, (ASpineSkinItem), _allColorPresetsSource, _addSkinToCharachter)
};

/// Which item each slot wears by default.
class DefaultSkinConfig final : public Engine::AAsset {
public:
    struct Entry {
        std::string Slot;
        std::string DefaultItem;

        ENGINE_FIELDS(Entry, (), Slot, DefaultItem)
    };

    const std::vector<Entry>& DefaultSkins() const { return _defaultSkins; }

private:
    std::vector<Entry> _defaultSkins;

    ENGINE_FIELDS(DefaultSkinConfig, (), _defaultSkins)
};

/// The skeleton skins worn under every item.
class DefaultSpineSkinSetup final : public Engine::AAsset {
public:
    const std::vector<std::string>& BaseSkins() const { return _baseSkins; }

private:
    std::vector<std::string> _baseSkins;

    ENGINE_FIELDS(DefaultSpineSkinSetup, (), _baseSkins)
};

// Records for authored or exchanged looks.

struct KeyValue {
    std::string Key;
    std::string Value;

    ENGINE_FIELDS(KeyValue, (), Key, Value)
};

struct SkinDataContainer {
    struct Container {
        std::string SlotId;
        std::string ItemId;
        std::vector<KeyValue> Params;

        ENGINE_FIELDS(Container, (), SlotId, ItemId, Params)
    };
    std::vector<Container> Items;

    ENGINE_FIELDS(SkinDataContainer, (), Items)
};

struct UnlockedSkins {
    struct Container {
        std::string ItemId;
        std::vector<KeyValue> Params;

        ENGINE_FIELDS(Container, (), ItemId, Params)
    };
    std::vector<Container> Items;

    ENGINE_FIELDS(UnlockedSkins, (), Items)
};

class SlotColor final {
public:
    const std::string& Key() const { return _key; }
    const Engine::Color& Color() const { return _color; }

private:
    std::string _key;
    Engine::Color _color;

    ENGINE_FIELDS(SlotColor, (), _key, _color)
};

} // namespace Quorbel::Customization
