/*
 * Loads the music scene, takes the audio source from its root and plays one track after another in
 * an endless loop. InitializeAsync has to finish first, since the other calls do nothing without a
 * source. PlayMusic and SwitchToTrack both go through PlayFrom, which keeps a single loop alive.
 */
#include "services/audio/background_music_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/math/random.hpp"
#include "framework/brindlework/scene_helper.hpp"

namespace Quorbel::Rerudar {
ENGINE_REGISTER_ASSET(MusicCollection);
}

namespace Quorbel::Rerudar::View::Audio {

BackgroundMusicService::BackgroundMusicService(Engine::SceneReference musicScene,
                                               Asset<MusicCollection> musicCollection)
    : _musicScene(std::move(musicScene)), _musicCollection(std::move(musicCollection))
{}

Task<> BackgroundMusicService::InitializeAsync()
{
    Log::Info("BackgroundMusicService InitializeAsync");
    const auto scene = co_await Engine::Runtime::Get<Engine::SceneManager>().LoadAsync(_musicScene);
    _audioSource = Brindlework::Extended::SceneHelper::TryGetRoot<Engine::AudioSource>(*scene);
    if (!_audioSource) {
        Log::Error("The scene '{}' holds no single root object with an audio source", scene->address);
    }
}

void BackgroundMusicService::SetAudioMixer(Asset<Engine::AudioMixerGroup> group)
{
    if (_audioSource) {
        _audioSource->SetOutputGroup(std::move(group));
    }
}

// _isStarted is raised only in PlayFrom, once the source and the track are known to exist, so a
// call that came too early can be repeated.
void BackgroundMusicService::PlayMusic()
{
    if (!_isStarted) {
        PlayFrom(RandomTrack()).Forget();
    }
}

// Level_3 is index 2. With only two tracks PlayFrom returns before it touches the running loop,
// and the current music goes on.
void BackgroundMusicService::SwitchToTrack(BgmTrack track)
{
    PlayFrom(static_cast<int>(track)).Forget();
}

void BackgroundMusicService::Pause()
{
    if (_audioSource) {
        _isPaused = true;
        _audioSource->Pause();
    }
}

void BackgroundMusicService::UnPause()
{
    if (_audioSource) {
        _isPaused = false;
        _audioSource->UnPause();
    }
}

// Each call ends the loop before it.
Task<> BackgroundMusicService::PlayFrom(int track)
{
    if (!_audioSource || track >= TrackCount()) {
        co_return;
    }
    const CancellationToken token = _playback.Restart();
    _isStarted = true;
    _isPaused = false;
    for (;; track = RandomTrack()) {
        _audioSource->SetClip(_musicCollection->Musics()[track]);
        _audioSource->Play();
        // Even a source that refuses to play takes a frame over each track.
        co_await NextFrame(token);
        // The flag tells a pause from the end of a track; IsPlaying alone could take one for the
        // other and start the next track.
        co_await WaitUntil([this] { return !_isPaused && !IsPlaying(); }, token);
    }
}

int BackgroundMusicService::RandomTrack() const
{
    return Engine::Random::Range(0, TrackCount());
}

} // namespace Quorbel::Rerudar::View::Audio
