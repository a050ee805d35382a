/*
 * Groups look their volume up by name in a mixer at each Gain call, so a SetVolume shows at the
 * next one.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/assets/asset_type.hpp"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Returns a reference into the map, through which SetVolume writes; find never adds a name.
auto& Exposed(auto& parameters, std::string_view name)
{
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        throw std::invalid_argument(fmt::format("the mixer exposes no parameter '{}'", name));
    }
    return found->second;
}

} // namespace

ENGINE_REGISTER_ASSET(AudioMixer);
ENGINE_REGISTER_ASSET(AudioMixerGroup);

float AudioMixer::GetVolume(std::string_view parameter) const
{
    return Exposed(_parameters, parameter);
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels)
{
    Exposed(_parameters, parameter) = decibels;
}

float AudioMixerGroup::Gain() const
{
    const float decibels = _mixer->GetVolume(_volumeParameter);
    // 0 dB gives 1, -20 gives 0.1 and 20 gives 10; at -80 the result is exactly 0, not 0.0001.
    return decibels > AudioMixer::Silence ? std::pow(10.0F, decibels / 20) : 0;
}

void AudioMixerGroup::Validate()
{
    if (!_mixer) {
        throw std::invalid_argument("a group needs a mixer");
    }
    // Called only for its throw, so an unknown name fails here and not at the first Gain.
    _mixer->GetVolume(_volumeParameter);
}

} // namespace Engine
