#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/controls/button.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <vector>

namespace Quorbel::Rerudar::View::Audio {

/// Gives buttons their sound and a short vibration, with no code in their screen. Those of `_soundButtons` click;
/// `_soundButtonsMap` gives others another sound. A button whose own handler plays a sound is listed in neither.
class SoundButtons final : public Engine::Component {
public:
    struct SoundButtonSet {
        ESoundType SoundType = ESoundType::Tap;
        bool VibrateOnClick = true;
        std::vector<OptionalRef<Engine::Button>> Buttons;

        ENGINE_FIELDS(SoundButtonSet, (), SoundType, VibrateOnClick, Buttons)
    };

    void Construct(Ref<AllSoundsService> allSoundsService) { _allSoundsService = std::move(allSoundsService); }

    /// The sound and the vibration of a press, for a button that is not listed.
    void PlaySound(ESoundType soundType);

private:
    void Awake() override;
    void Subscribe(const SoundButtonSet& set);
    void Answer(ESoundType soundType, bool vibrate);

    std::vector<SoundButtonSet> _soundButtonsMap;
    std::vector<OptionalRef<Engine::Button>> _soundButtons;
    Ref<AllSoundsService> _allSoundsService;

    ENGINE_FIELDS(SoundButtons, (), _soundButtonsMap, _soundButtons)
};

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel {
using Rerudar::View::Audio::SoundButtons;
}
