/*
 * Walks the skin item assets and throws at the first broken rule: an item with colour variants
 * that lists none, an id used twice, or a skin or slot that the hero's skeleton lacks. The
 * callback keeps two things between items, the skeleton and a map from each id to the address of
 * its first owner. PresetsOf hides the two kinds of item, so one loop checks them both.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "framework/customization/skin_items.hpp"

#include <map>

namespace ContentCheck {

using namespace Quorbel::Customization;

namespace {

/// The hero whom the wardrobe dresses.
constexpr const char* Hero = "skeletons/reru";

// The pointers are borrowed from the item and hold only as long as it does. An item of neither
// kind gives an empty list, so only its id is checked.
std::vector<const SpineSkinPreset*> PresetsOf(const ASpineSkinItem& item)
{
    std::vector<const SpineSkinPreset*> presets;
    if (const auto* simple = dynamic_cast<const MultiSkinItem*>(&item)) {
        for (const auto& preset : simple->Presets()) {
            presets.push_back(preset.get());
        }
    } else if (const auto* colored = dynamic_cast<const MultiColorSkinItem*>(&item)) {
        for (const auto& [colorId, variant] : colored->GetAllColorPresets()) {
            presets.push_back(variant.SpineSkinPreset.get());
        }
    }
    return presets;
}

} // namespace

void WardrobeItemsAreUniqueAndWearTheHerosSkins(Inspection& inspection)
{
    std::shared_ptr<Engine::SkeletonData> hero;
    std::map<std::string, std::string> owners;
    inspection.ForEachAsset<ASpineSkinItem>([&](const ASpineSkinItem& item) {
        // Loaded at the first item and kept for the rest.
        if (!hero) {
            hero = Engine::Runtime::Get<Engine::Content>().Load<Engine::SkeletonData>(Hero);
        }
        // A customer of the fair wears one of its colours at random.
        if (const auto* colored = dynamic_cast<const MultiColorSkinItem*>(&item);
            colored && colored->GetAllColorIds().empty()) {
            throw std::runtime_error("an item with colour variants has none");
        }
        // When the id is taken, emplace leaves the map as it was, so the message can name the
        // earlier owner.
        if (const auto [owner, isNew] = owners.emplace(item.Id(), item.Address()); !isNew) {
            throw std::runtime_error(fmt::format("the item id {} is also {}'s", item.Id(), owner->second));
        }
        for (const SpineSkinPreset* preset : PresetsOf(item)) {
            for (const auto& [skin, colors] : preset->SpineParts) {
                if (!hero->FindSkin(skin)) {
                    throw std::runtime_error(fmt::format("{} has no skin {}", Hero, skin));
                }
                for (const auto& color : colors.AttachmentData) {
                    if (!hero->FindSlot(color.SlotName)) {
                        throw std::runtime_error(fmt::format("{} has no slot {}", Hero, color.SlotName));
                    }
                }
            }
        }
    });
}

} // namespace ContentCheck
