#pragma once

#include "game/events/cooking/cooking_pieces.hpp"

#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// A kind of dish, from the top of the stack down: each place takes one of its choices, drawn by weight. A place with a
/// single choice always takes it; a place with none is left out.
class CookingPaternSO final : public Engine::AAsset {
public:
    struct RandomElement {
        Asset<CookingIngridientSO> Ingridient;
        int Weight = 1;

        ENGINE_FIELDS(RandomElement, (), Ingridient, Weight)
    };

    struct PaternElement {
        /// For the people who write the levels.
        std::string Name;
        std::vector<RandomElement> PossibleElements;

        ENGINE_FIELDS(PaternElement, (), Name, PossibleElements)
    };

    /// The names of one drawn recipe, from the bottom of the stack up.
    std::vector<std::string> GetRecepie() const;

    /// Logs one drawn recipe.
    void TestRecepie() const;

    std::vector<PaternElement> RecepieElements;

private:
    void Validate() override;

    ENGINE_FIELDS(CookingPaternSO, (), RecepieElements)
};

} // namespace Quorbel::Rerudar
