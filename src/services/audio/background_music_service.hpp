#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::View::Audio {

/// Plays the music collection in random order, from the one source of the music scene, until the game ends. Without
/// that source, or with an empty collection, it stays silent.
class IBackgroundMusicService {
public:
    /// Places in the music collection.
    enum class BgmTrack { Level_1, Level_2, Level_3 };

    virtual ~IBackgroundMusicService() = default;

    /// Loads the music scene.
    virtual Task<> InitializeAsync() = 0;
    virtual void SetAudioMixer(Asset<Engine::AudioMixerGroup> group) = 0;

    /// Does nothing once the music has been started.
    virtual void PlayMusic() = 0;

    /// Plays this track at once, and random ones after it.
    virtual void SwitchToTrack(BgmTrack track) = 0;

    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual bool IsPlaying() const = 0;
};

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel {
using Rerudar::View::Audio::IBackgroundMusicService;
}
