#pragma once

#include "engine/audio/audio_source.hpp"
#include "services/special_scenes/special_scene_provider.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// The scene whose sources play the sound effects. As many sounds can overlap as it has sources.
class IAllSoundsScene : public virtual View::ISpecialScene {
public:
    virtual const std::vector<Ref<Engine::AudioSource>>& SoundSources() const = 0;
};

} // namespace Quorbel::Rerudar
