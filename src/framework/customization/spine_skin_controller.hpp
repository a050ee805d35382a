#pragma once

#include "engine/scene/component.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/customization/skin_database.hpp"
#include "framework/customization/skin_items.hpp"

#include <tsl/ordered_map.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quorbel::Customization {

/// One character that wears an item in each slot over its base skins. Wearing an item that adds skins builds the whole
/// look again; a colour change only paints. It saves nothing.
class SpineSkinController final : public Engine::Component, public ISkin {
public:
    using Database = SkinDatabase<ASpineSkinItem>;
    /// Slot id to the skins that slot's item contributes, the items' own maps.
    using CharacterSkins = tsl::ordered_map<std::string, const SkinParts*>;
    /// Item id to its colour id.
    using ColoredItems = tsl::ordered_map<std::string, std::string>;
    /// Slot id to an attachment name and the drawing slot it is shown in.
    using Attachments = tsl::ordered_map<std::string, std::pair<std::string, std::string>>;

    /// Wears the base skins, then the first item of every slot of the database.
    void Setup(std::shared_ptr<const Database> database, std::vector<std::string> baseSkinData);

    std::string GetItemInSlot(const std::string& slot) override;
    void SetItem(const std::string& slot, const std::string& id) override;
    void SetItem(const std::string& slot, const std::string& id, const ItemData& data) override;

    /// Records the slot's item and skins, and builds the look again. Items call it.
    void AddSkinsAndSetColor(const SkinParts& skins, const std::string& slot, const std::string& id);
    /// Records the item and its colour and paints that variant, without building anything again.
    void SetItemMultipleColors(const std::string& slot, const std::string& id, const std::string& colorId);
    /// Paints every drawing slot the map lists; the later of two entries for one slot wins.
    void UpdateSkinColorsByPreset(const SkinParts& skins);

    void PlayAnimation(const std::string& name, int layer, bool loop);
    void EnqueeAnimation(const std::string& name, int layer, float delay, bool loop);

    void SwitchOnAttachment(const std::string& slot, const std::string& id, const std::string& attachmentName,
                            const std::string& skeletonSlotName);
    void SetAttachmentsConfiguration(Attachments attachments);
    const Attachments& GetAttachmentsConfiguration() const { return _attachments; }
    /// Replaces the whole look, base skins first.
    void SetSkinConfiguration(CharacterSkins character, ColoredItems coloredItems);
    std::pair<const CharacterSkins&, const ColoredItems&> GetSkinConfiguration() const
    {
        return {_currentCharacter, _coloredItems};
    }

    const tsl::ordered_map<std::string, std::string>& Items() const { return _items; }
    Engine::SkeletonAnimation& SkeletonComponent() const { return *_skeleton; }

private:
    void Rebuild(Engine::Skin skin, bool baseSkinsFirst);
    void AddSkin(Engine::Skin& combined, const std::string& name);
    void UpdateColorItems();
    void UpdateColorInColoredItems();
    void PaintColorChoice(const std::string& id, const std::string& colorId);
    void UpdateAttachments();
    void ShowAttachment(const std::string& attachmentName, const std::string& skeletonSlotName);
    Engine::Skeleton& Figure() const { return _skeleton->Figure(); }

    Ref<Engine::SceneObject> SkeletonObject;
    // One component of the skeleton's object both wears the skins and plays the animations.
    OptionalRef<Engine::SkeletonAnimation> _skeleton;
    OptionalRef<Engine::SkeletonAnimation> _animatedSkeleton;
    std::string _baseSkin;
    tsl::ordered_map<std::string, std::string> _items;
    std::shared_ptr<const Database> _database;
    /// While set, nothing is played; a template may set it.
    bool _busy = false;
    CharacterSkins _currentCharacter;
    ColoredItems _coloredItems;
    Attachments _attachments;
    std::vector<std::string> _baseSkinData;
    std::set<std::string> _missingSkins;

    ENGINE_FIELDS(SpineSkinController, (), SkeletonObject, _busy)
};

} // namespace Quorbel::Customization
