/*
 * Turns volumes into mixer levels. Each settings class wraps one MixerChannel, whose Connect loads
 * the mixer group and then passes volume changes on to one named parameter in decibels. At boot
 * MusicSettings also prepares the music service and routes its source to the music group.
 */
#include "services/audio/mixer_settings.hpp"

namespace Quorbel::Rerudar::View {
namespace {

constexpr float SilentUpTo = 0.1F;
constexpr float QuietestDecibels = -30;

// A volume of 1 gives 0 dB and 0.5 gives 0.5 * -30 = -15 dB; exactly 0.1 is already silent, as the
// comparison is strict.
float Decibels(float volume)
{
    return volume > SilentUpTo ? (1 - volume) * QuietestDecibels : Engine::AudioMixer::Silence;
}

} // namespace

MixerChannel::MixerChannel(MixerGroupReference groupAsset, std::string volumeParam)
    : _groupAsset(std::move(groupAsset)), _volumeParam(std::move(volumeParam))
{}

Task<> MixerChannel::Connect()
{
    try {
        _group = co_await _groupAsset.LoadAsync();
    } catch (const Engine::ContentError& error) {
        Log::Error("The mixer group '{}' failed to load: {}", _groupAsset.Address(), error.what());
        co_return;
    }
    // The lambda captures this, so a connected channel must stay at its address.
    _following = _volume.Subscribe([this](float volume) { _group->Mixer().SetVolume(_volumeParam, Decibels(volume)); });
}

MusicSettings::MusicSettings(Named<"musicGroupAsset", MixerGroupReference> musicGroupAsset,
                             Named<"volumeParam", std::string> volumeParam,
                             Ref<IBackgroundMusicService> backgroundMusicService)
    : ICustomBootInitializable(102),
      _channel(std::move(musicGroupAsset.value), std::move(volumeParam.value)),
      _backgroundMusicService(std::move(backgroundMusicService))
{}

Task<> MusicSettings::BootInitializeAsync()
{
    co_await _channel.Connect();
    // Without a group the music scene is not loaded either. The scene comes before the mixer,
    // because SetAudioMixer drops the group while there is no source.
    if (MusicGroup()) {
        co_await _backgroundMusicService->InitializeAsync();
        _backgroundMusicService->SetAudioMixer(MusicGroup());
    }
}

SoundsSettings::SoundsSettings(Named<"soundsGroupAsset", MixerGroupReference> soundsGroupAsset,
                               Named<"volumeParam", std::string> volumeParam)
    : ICustomBootInitializable(103), _channel(std::move(soundsGroupAsset.value), std::move(volumeParam.value))
{}

} // namespace Quorbel::Rerudar::View
