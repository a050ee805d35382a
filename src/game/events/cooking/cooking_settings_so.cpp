/*
 * Answers lookups on a cooking level's data and rejects a level that breaks their rules. Validate
 * throws std::invalid_argument at the first broken rule. What it enforces carries the rest: unique
 * names give a lookup by name a single answer, and rising milestones, each with a reward at the
 * same index, let RewardsFor pair the two lists.
 */
#include "game/events/cooking/cooking_settings_so.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(CookingSettingsSO);

namespace {

template <class T>
Asset<T> FirstNamed(const std::vector<Asset<T>>& pieces, const std::string& name)
{
    // An empty name means no piece, so it gives none without searching.
    if (name.empty()) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(pieces, [&name](const Asset<T>& piece) { return PieceName(*piece) == name; });
    return found == pieces.end() ? nullptr : *found;
}

// Buttons, orders and scores know pieces by name alone, so two of one name would be one piece.
template <class T>
void RequireNamed(const std::vector<Asset<T>>& pieces, std::string_view kind, std::set<std::string>& names)
{
    for (const Asset<T>& piece : pieces) {
        // Tested before PieceName is used, because the name is taken from the address.
        if (!piece || piece->Address().empty()) {
            throw std::invalid_argument(std::string(kind) + " must each be a file of its own, by address");
        }
        // insert reports false for a name already present. Pieces at a/bun and b/bun clash, since
        // only the last part of the address counts.
        if (!names.insert(PieceName(*piece)).second) {
            throw std::invalid_argument("two pieces are named '" + PieceName(*piece) + "'");
        }
    }
}

} // namespace

std::vector<Asset<EventRewardSO>> CookingSettingsSO::RewardsFor(int score) const
{
    std::vector<Asset<EventRewardSO>> earned;
    // With milestones of 100, 250 and 500, a score of 300 earns the first two rewards. A score
    // equal to a milestone has reached it.
    for (std::size_t i = 0; i < scoreForReward.size() && i < rewards.size(); ++i) {
        if (score >= scoreForReward[i]) {
            earned.push_back(rewards[i]);
        }
    }
    return earned;
}

Asset<CookingIngridientSO> CookingSettingsSO::Ingridient(const std::string& name) const
{
    return FirstNamed(cookingIngridients, name);
}

Asset<CookingPackagingSO> CookingSettingsSO::Packaging(const std::string& name) const
{
    return FirstNamed(packagings, name);
}

void CookingSettingsSO::Validate()
{
    if (TimerSeconds <= 0) {
        throw std::invalid_argument("TimerSeconds must be above 0");
    }
    std::set<std::string> names;
    RequireNamed(cookingIngridients, "ingredients", names);
    RequireNamed(packagings, "packagings", names);
    if (possibleRecepiePaterns.empty()) {
        throw std::invalid_argument("a level needs at least one recipe pattern");
    }
    for (std::size_t i = 0; i < scoreForReward.size(); ++i) {
        // Each must exceed the one before: 100, 250, 250 fails at the third. This makes the last
        // milestone the largest, which LastScore relies on.
        if (scoreForReward[i] <= 0 || (i > 0 && scoreForReward[i] <= scoreForReward[i - 1])) {
            throw std::invalid_argument("scoreForReward must rise from above 0");
        }
    }
    // Surplus rewards are accepted but never paid, as RewardsFor stops at the last milestone.
    if (rewards.size() < scoreForReward.size()) {
        throw std::invalid_argument("every milestone of scoreForReward needs its reward");
    }
    if (!IngridientSpriteTemplate) {
        throw std::invalid_argument("IngridientSpriteTemplate is not set");
    }
    if (CustomerSkins.empty()) {
        throw std::invalid_argument("a level needs at least one customer look");
    }
    for (const SkinSetupStruct& look : CustomerSkins) {
        if (look.Layers.empty()) {
            throw std::invalid_argument("a customer look has no layer");
        }
        for (const SkinSetupElement& layer : look.Layers) {
            // One item is drawn from each layer, so an empty list would leave nothing to draw and
            // a null entry could be the one drawn.
            if (layer.SkinItems.empty() || std::ranges::count(layer.SkinItems, nullptr) > 0) {
                throw std::invalid_argument("the layer '" + layer.LayerName + "' of a customer look has no item");
            }
        }
    }
}

} // namespace Quorbel::Rerudar
