/*
 * Plays or clears one general effect and deals pictures to the child effects by position: with
 * three children and two pictures the third child is switched off, and pictures beyond the last
 * child go unused.
 */
#include "game/rooms/effects/building_smoke_effect.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(BuildingSmokeEffect);

void BuildingSmokeEffect::SetActiveEffect(bool active)
{
    active ? _generalEffect->Play() : _generalEffect->Clear();
}

void BuildingSmokeEffect::SetMaterialTexture(std::span<const Engine::SpriteReference> textures)
{
    for (std::size_t i = 0; i < _childsEffect.size(); ++i) {
        const bool hasTexture = i < textures.size();
        _childsEffect[i]->Object().SetActive(hasTexture);
        if (hasTexture) {
            _childsEffect[i]->SetSprite(textures[i].Load());
        }
    }
}

} // namespace Quorbel::Rerudar
