#pragma once

#include "engine/graphics/sprite_reference.hpp"
#include "engine/localization/term.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// Something to buy that raises a room's income for a while.
struct BoosterData {
    std::chrono::seconds _duration = 60s;
    /// Also its identity: no two boosters of the game share a name.
    Engine::Term Name;
    Engine::SpriteReference Icon;
    /// Added to the income multipliers while it runs.
    float Coefficient = 0.5F;
    bool WorksOnPassiveIncome = true;
    bool WorksOnClickIncome = true;
    /// From a purchase until the next one is allowed.
    std::chrono::seconds Cooldown = 60s;

    std::chrono::seconds Duration() const { return _duration; }

    // The keys of its two timers in the money store.
    const std::string& TimerKey() const { return Name.Key(); }
    std::string CooldownKey() const { return Name.Key() + "_CD"; }

    ENGINE_FIELDS(BoosterData, (), _duration, Name, Icon, Coefficient, WorksOnPassiveIncome, WorksOnClickIncome,
                  Cooldown)
};

/// The boosters of one room.
class BoosterSettings final : public Engine::AAsset {
public:
    std::vector<BoosterData> LocalBoosters;

private:
    void Validate() override;

    ENGINE_FIELDS(BoosterSettings, (), LocalBoosters)
};

} // namespace Quorbel::Rerudar
