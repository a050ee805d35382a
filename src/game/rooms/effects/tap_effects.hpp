#pragma once

#include "engine/animation/particle_system.hpp"
#include "engine/assets/content_reference.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <cstdint>

namespace Quorbel::Rerudar::View {

/// Answers a tap with a sound and a burst where the finger was. The bursts are made once and used in turn, so a tap
/// creates nothing. Without a template it does nothing at all.
class TapEffects final : public Engine::Component {
public:
    void Construct(OptionalRef<AllSoundsService> sfxService) { _sfxService = std::move(sfxService); }

    void SpawnTapEffect();

private:
    void Validate() override;
    void Awake() override;

    Engine::Prefab _template;
    std::uint16_t maxNumber = 30;

    OptionalRef<AllSoundsService> _sfxService;
    std::vector<Ref<Engine::ParticleSystem>> effectsPool;
    std::uint16_t clickCounter = 0;

    ENGINE_FIELDS(TapEffects, (), _template, maxNumber)
};

} // namespace Quorbel::Rerudar::View
