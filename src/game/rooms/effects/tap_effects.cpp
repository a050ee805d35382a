/*
 * Fills a pool of bursts from the template on waking, then plays them in rotation, one a tap. The
 * money part of each burst is collected in the same loop, so ShowMoney changes only the bursts
 * that exist when it is called.
 */
#include "game/rooms/effects/tap_effects.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/input/event_system.hpp"

namespace Quorbel::Rerudar::View {

ENGINE_REGISTER_COMPONENT(TapEffects);

void TapEffects::SpawnTapEffect()
{
    if (effectsPool.empty()) {
        return;
    }
    // With 30 bursts, the 31st tap has counter 30 and takes index 0 again, moving the first burst
    // to the new place even if it is still playing.
    Engine::ParticleSystem& burst = *effectsPool[clickCounter++ % effectsPool.size()];
    burst.Transform().SetWorldPosition(Engine::EventSystem::PointerPosition());
    burst.Play();
    if (_sfxService) {
        _sfxService->PlaySound(ESoundType::Tap);
    }
}

void TapEffects::ShowMoney(std::string_view icon)
{
    if (icon.empty()) {
        return;
    }
    const Engine::Sprite sprite = Engine::Sprite::Load(icon);
    for (const Ref<Engine::ParticleSystem>& part : _moneyParts) {
        part->SetSprite(sprite);
    }
}

void TapEffects::Validate()
{
    if (maxNumber == 0) {
        throw std::invalid_argument("the pool needs at least one burst");
    }
}

void TapEffects::Awake()
{
    while (_template && effectsPool.size() < maxNumber) {
        const auto burst = Engine::Instantiate(_template, Object())->GetComponent<Engine::ParticleSystem>();
        burst->Clear();
        effectsPool.push_back(burst);
        if (!_moneyPart.empty()) {
            const Ref<Engine::SceneObject> part = burst->Object().FindDescendant(_moneyPart);
            // A part name that the template does not match fails here, instead of leaving
            // ShowMoney with nothing to change.
            if (!part || !part->GetComponent<Engine::ParticleSystem>()) {
                throw std::invalid_argument("the burst has no particles named " + _moneyPart);
            }
            _moneyParts.push_back(part->GetComponent<Engine::ParticleSystem>());
        }
    }
}

} // namespace Quorbel::Rerudar::View
