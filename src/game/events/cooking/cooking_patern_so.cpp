/*
 * Draws random recipes from a pattern and checks that the pattern can be drawn from. GetRecepie
 * relies on what Validate enforces: every choice has an ingredient, and a place with several
 * choices has a weight above 0.
 */
#include "game/events/cooking/cooking_patern_so.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/log.hpp"
#include "framework/util/weighted_list.hpp"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(CookingPaternSO);

std::vector<std::string> CookingPaternSO::GetRecepie() const
{
    std::vector<std::string> recipe;
    // The pattern runs from the top down but a dish is built from the bottom up, so elements of
    // cheese, patty, bun give the recipe bun, patty, cheese.
    for (const PaternElement& element : RecepieElements | std::views::reverse) {
        const auto& choices = element.PossibleElements;
        if (choices.empty()) {
            continue;
        }
        // A lone choice skips the draw, so its weight does not matter and may even be 0.
        if (choices.size() == 1) {
            recipe.push_back(PieceName(*choices.front().Ingridient));
            continue;
        }
        WeightedList<Asset<CookingIngridientSO>> list;
        for (const RandomElement& choice : choices) {
            // With weights of 3 and 1 the first choice comes up about three times in four.
            list.Add(choice.Ingridient, static_cast<float>(choice.Weight));
        }
        recipe.push_back(PieceName(*list.GetRandom()));
    }
    return recipe;
}

void CookingPaternSO::TestRecepie() const
{
    std::string line;
    for (const std::string& name : GetRecepie()) {
        line += name + " ";
    }
    Log::Info("{}", line);
}

void CookingPaternSO::Validate()
{
    if (RecepieElements.empty()) {
        throw std::invalid_argument("a pattern needs at least one element");
    }
    for (const PaternElement& element : RecepieElements) {
        for (const RandomElement& choice : element.PossibleElements) {
            if (!choice.Ingridient) {
                throw std::invalid_argument("a choice of '" + element.Name + "' has no ingredient");
            }
        }
        const bool anyPositive = std::ranges::any_of(element.PossibleElements,
                                                     [](const RandomElement& choice) { return choice.Weight > 0; });
        // Two choices that both weigh 0 are refused, while a single one of weight 0 or an empty
        // place passes, as neither is drawn by weight.
        if (element.PossibleElements.size() > 1 && !anyPositive) {
            throw std::invalid_argument("'" + element.Name + "' has no choice of a weight above 0");
        }
    }
}

} // namespace Quorbel::Rerudar
