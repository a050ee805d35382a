/*
 * Exposes the audio sources listed in the scene's data to the sound service, with nothing to
 * prepare beforehand.
 */
#include "services/audio/all_sounds_scene.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {
namespace {

class AllSoundsScene final : public Engine::Component, public IAllSoundsScene {
public:
    Task<> InitializeAsync() override { return CompletedTask(); }
    const std::vector<Ref<Engine::AudioSource>>& SoundSources() const override { return _soundSources; }

private:
    // The order matters: `AllSoundsService` takes the first idle source from the front.
    std::vector<Ref<Engine::AudioSource>> _soundSources;

    ENGINE_FIELDS(AllSoundsScene, (), _soundSources)
};
ENGINE_REGISTER_COMPONENT(AllSoundsScene);

} // namespace
} // namespace Quorbel::Rerudar
