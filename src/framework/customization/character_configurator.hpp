#pragma once

#include "engine/scene/component.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/customization/skin_items.hpp"

#include <string>
#include <vector>

namespace Quorbel::Customization {

/// Composes a look for its authors: wears a list of skeleton skins and paints them from a table that has a colour for
/// each drawing slot they use, in the shape a preset keeps.
class CharacterConfigurator final : public Engine::Component {
public:
    /// Builds the table again, wears the skins and paints them.
    void UpdateVisual();
    /// Takes the skins and colours of `LoadFromSkinPresetAsset`; the figure is not redrawn.
    void LoadFromSkin();
    /// Paints every entry of the table; the later of two entries for one slot wins.
    void UpdateView();
    /// Wears the skins that the table names.
    void UpdateSkinParts();
    /// Gives each drawing slot an entry under the first listed skin that draws in it, keeping colours chosen before.
    void UpdateColorDictionary();
    void SetNewColor(const SpineSkinPreset::AttachmentData& attachmentData);
    void Test(const std::string& slotName, const Engine::Color& color);

    const SkinParts& Colors() const { return _colors; }
    SkinParts& EditColors() { return _colors; }
    const std::vector<std::string>& SkinsIds() const { return _skinsIds; }
    void SetSkinsIds(std::vector<std::string> skinsIds) { _skinsIds = std::move(skinsIds); }

private:
    void Start() override;
    Engine::Skeleton& Figure() const { return _skeleton->Figure(); }
    void Wear(const std::vector<std::string>& names);

    Ref<Engine::SkeletonAnimation> _skeleton;
    /// Where its authors keep a new preset, and its name; the game reads neither.
    std::string _configSavePath;
    std::string _nameNewConfig;
    Asset<SpineSkinPreset> LoadFromSkinPresetAsset;
    std::vector<std::string> _skinsIds;
    SkinParts _colorsPrevius;
    std::string _baseSkin = "CombineSkin";
    SkinParts _colors;

    ENGINE_FIELDS(CharacterConfigurator, (), _skeleton, _configSavePath, _nameNewConfig, LoadFromSkinPresetAsset,
                  _skinsIds, _colors)
};

/// Tools of the wardrobe's authors that do nothing in the game.
class SkinItemToEventRewardMigrator final : public Engine::Component {
    ENGINE_FIELDS(SkinItemToEventRewardMigrator, ())
};

class SkinPresetToSkinItemMigrator final : public Engine::Component {
    ENGINE_FIELDS(SkinPresetToSkinItemMigrator, ())
};

} // namespace Quorbel::Customization
