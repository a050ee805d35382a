#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "framework/prelude.hpp"

// A volume runs from 0 to 1. Setting one is heard at once and saved with the next tick. A group is null until boot has
// loaded it.
namespace Quorbel::Rerudar::View {

class ISoundsSettings {
public:
    virtual ~ISoundsSettings() = default;

    virtual ReactiveProperty<float>& SoundVolume() = 0;
    virtual const Asset<Engine::AudioMixerGroup>& SoundsGroup() const = 0;
};

class IMusicSettings {
public:
    virtual ~IMusicSettings() = default;

    virtual ReactiveProperty<float>& MusicVolume() = 0;
    virtual const Asset<Engine::AudioMixerGroup>& MusicGroup() const = 0;
};

} // namespace Quorbel::Rerudar::View
