#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/audio/audio_source.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Quorbel::Rerudar {

class MusicCollection final : public Engine::AAsset {
public:
    const std::vector<Engine::AudioClip>& Musics() const { return _musics; }

private:
    std::vector<Engine::AudioClip> _musics;

    ENGINE_FIELDS(MusicCollection, (), _musics)
};

} // namespace Quorbel::Rerudar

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

/// The next track starts when the source has played the last to its end, so no pause cuts one short.
class BackgroundMusicService final : public IBackgroundMusicService {
public:
    BackgroundMusicService(Engine::SceneReference musicScene, Asset<MusicCollection> musicCollection);

    Task<> InitializeAsync() override;
    void SetAudioMixer(Asset<Engine::AudioMixerGroup> group) override;
    void PlayMusic() override;
    void SwitchToTrack(BgmTrack track) override;
    void Pause() override;
    void UnPause() override;
    bool IsPlaying() const override { return _audioSource && _audioSource->IsPlaying(); }

private:
    Task<> PlayFrom(int track);
    int TrackCount() const { return static_cast<int>(_musicCollection->Musics().size()); }
    int RandomTrack() const;

    Engine::SceneReference _musicScene;
    Asset<MusicCollection> _musicCollection;
    Ref<Engine::AudioSource> _audioSource;
    CancellationTokenSource _playback;
    bool _isStarted = false;
    bool _isPaused = false;
};

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel {
using Rerudar::View::Audio::IBackgroundMusicService;
}
