#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "services/audio/background_music_service.hpp"
#include "services/audio/volume_settings.hpp"

namespace Quorbel::Rerudar::View {

using MixerGroupReference = Engine::AssetReference<Engine::AudioMixerGroup>;

/// A volume from 0 to 1 that turns one parameter of a mixer: evenly from -30 to 0 dB, and silent in its lowest tenth.
class MixerChannel final {
public:
    MixerChannel(MixerGroupReference groupAsset, std::string volumeParam);

    /// From here on the mixer follows the volume. A group that fails to load is logged, and stays null.
    Task<> Connect();

    ReactiveProperty<float>& Volume() { return _volume; }
    const Asset<Engine::AudioMixerGroup>& Group() const { return _group; }

private:
    MixerGroupReference _groupAsset;
    std::string _volumeParam;
    Asset<Engine::AudioMixerGroup> _group;
    ReactiveProperty<float> _volume{0.5F};
    Subscription _following;
};

/// The volume of the music, whose service it also prepares.
class MusicSettings final : public IMusicSettings, public ICustomBootInitializable {
public:
    MusicSettings(Named<"musicGroupAsset", MixerGroupReference> musicGroupAsset,
                  Named<"volumeParam", std::string> volumeParam, Ref<IBackgroundMusicService> backgroundMusicService);

    Task<> BootInitializeAsync() override;

    ReactiveProperty<float>& MusicVolume() override { return _channel.Volume(); }
    const Asset<Engine::AudioMixerGroup>& MusicGroup() const override { return _channel.Group(); }

private:
    MixerChannel _channel;
    Ref<IBackgroundMusicService> _backgroundMusicService;
};

/// The volume of the sound effects.
class SoundsSettings final : public ISoundsSettings, public ICustomBootInitializable {
public:
    SoundsSettings(Named<"soundsGroupAsset", MixerGroupReference> soundsGroupAsset,
                   Named<"volumeParam", std::string> volumeParam);

    Task<> BootInitializeAsync() override { return InitializeAsync(); }
    Task<> InitializeAsync() { return _channel.Connect(); }

    ReactiveProperty<float>& SoundVolume() override { return _channel.Volume(); }
    const Asset<Engine::AudioMixerGroup>& SoundsGroup() const override { return _channel.Group(); }

private:
    MixerChannel _channel;
};

} // namespace Quorbel::Rerudar::View
