#pragma once

#include "engine/assets/asset.hpp"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The volumes that the game may turn, by name and in decibels: 0 changes nothing, and `Silence` or less mutes.
class AudioMixer final : public AAsset {
public:
    static constexpr float Silence = -80;

    /// Both throw for a parameter that the mixer does not expose.
    float GetVolume(std::string_view parameter) const;
    void SetVolume(std::string_view parameter, float decibels);

private:
    std::map<std::string, float, std::less<>> _parameters;

    ENGINE_FIELDS(AudioMixer, (), _parameters)
};

/// Where sources send their sound, so that one parameter of a mixer sets the volume of them all.
class AudioMixerGroup final : public AAsset {
public:
    AudioMixer& Mixer() const { return *_mixer; }

    /// The group's volume as a factor on the samples.
    float Gain() const;

private:
    void Validate() override;

    Asset<AudioMixer> _mixer;
    std::string _volumeParameter;

    ENGINE_FIELDS(AudioMixerGroup, (), _mixer, _volumeParameter)
};

} // namespace Engine
