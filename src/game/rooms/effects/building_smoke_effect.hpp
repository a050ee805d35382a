#pragma once

#include "engine/animation/particle_system.hpp"
#include "engine/graphics/sprite_reference.hpp"
#include "framework/prelude.hpp"

#include <span>

namespace Quorbel::Rerudar {

/// The puffs that a character raises at work.
class BuildingSmokeEffect final : public Engine::Component {
public:
    void SetActiveEffect(bool active);

    /// Gives each child effect its picture, and hides those that are left without one.
    void SetMaterialTexture(std::span<const Engine::SpriteReference> textures);

private:
    Ref<Engine::ParticleSystem> _generalEffect;
    std::vector<Ref<Engine::ParticleSystem>> _childsEffect;

    ENGINE_FIELDS(BuildingSmokeEffect, (), _generalEffect, _childsEffect)
};

} // namespace Quorbel::Rerudar
