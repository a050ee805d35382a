#pragma once

#include "engine/core/math/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "game/events/rewards/event_reward_so.hpp"

#include <vector>

namespace Engine {
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

/// One reward tile: its picture, amount, name and rarity, framed in the rarity's colour. Every part is optional.
class EventRewardDisplay final : public Engine::Component {
public:
    void SetReward(Asset<EventRewardSO> reward);

    const Asset<EventRewardSO>& Reward() const { return MyReward; }

private:
    Asset<EventRewardSO> MyReward;
    OptionalRef<Engine::Label> CountText;
    OptionalRef<Engine::Label> NameText;
    OptionalRef<Engine::Label> RarityText;
    OptionalRef<Engine::Image> IconImage;
    OptionalRef<Engine::Image> BorderImage;
    std::vector<Engine::Color> RarityColorList;

    ENGINE_FIELDS(EventRewardDisplay, (), CountText, NameText, RarityText, IconImage, BorderImage, RarityColorList)
};

} // namespace Quorbel::Rerudar
