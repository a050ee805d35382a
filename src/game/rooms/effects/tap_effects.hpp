#pragma once

#include "engine/animation/particle_system.hpp"
#include "engine/assets/content_reference.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <cstdint>
#include <string>

namespace Quorbel::Rerudar::View {

/// Answers a tap with a sound and a burst where the finger was. The bursts are made once and used in turn, so a tap
/// creates nothing. Without a template it does nothing at all. The part of a burst named `_moneyPart` throws the room's
/// money, whatever picture the template gives it.
class TapEffects final : public Engine::Component {
public:
    void Construct(OptionalRef<AllSoundsService> sfxService) { _sfxService = std::move(sfxService); }

    void SpawnTapEffect();

    /// Has every burst throw the sprite at this address from its money part; an empty address keeps the template's.
    void ShowMoney(std::string_view icon);

private:
    void Validate() override;
    void Awake() override;

    Engine::Prefab _template;
    std::uint16_t maxNumber = 30;
    std::string _moneyPart;

    OptionalRef<AllSoundsService> _sfxService;
    std::vector<Ref<Engine::ParticleSystem>> effectsPool;
    std::vector<Ref<Engine::ParticleSystem>> _moneyParts;
    std::uint16_t clickCounter = 0;

    ENGINE_FIELDS(TapEffects, (), _template, maxNumber, _moneyPart)
};

} // namespace Quorbel::Rerudar::View
