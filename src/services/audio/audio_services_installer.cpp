/*
 * Registers the audio classes with the container and hands each the values set on this asset. The
 * music service is built here and registered as a finished instance, which MusicSettings then
 * receives. Validate refuses an asset without a save file name or a music collection.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/audio/audio_settings.hpp"
#include "services/audio/mixer_settings.hpp"

namespace Quorbel::Rerudar::View::Installers {
namespace {

/// Registers the music, the two volumes and the service that saves them.
class AudioServicesScriptableInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The strings repeat the names of the constructor's Named parameters, so both sides change
        // together. The music registration uses volumeParam as well, with a value of its own.
        builder.Register<SoundsSettings>()
            .As<ISoundsSettings, ICustomBootInitializable>()
            .WithParameter("soundsGroupAsset", _audioMixerSounds)
            .WithParameter("volumeParam", _sfxVolumeMixerParameter);
        builder.Register<MusicSettings>()
            .As<IMusicSettings, ICustomBootInitializable>()
            .WithParameter("musicGroupAsset", _audioMixerMusic)
            .WithParameter("volumeParam", _bgmVolumeMixerParameter);
        // An entry point, because AudioSettings is also tickable and does its saving from Tick.
        builder.RegisterEntryPoint<Audio::AudioSettings>()
            .As<Audio::IAudioSettings, ICustomBootInitializable>()
            .WithParameter("savefile", _audioSettingsFileName)
            .WithParameter("defaultSfxVolume", _defaultSfxVolume01)
            .WithParameter("defaultBgmVolume", _defaultBgmVolume01);
        builder.RegisterInstance(std::make_shared<Audio::BackgroundMusicService>(_musicScene, _musicCollection))
            .As<IBackgroundMusicService>();
    }

private:
    static bool IsValidFileName(std::string_view value) { return !value.empty(); }

    void Validate() override
    {
        if (!IsValidFileName(_audioSettingsFileName)) {
            throw std::invalid_argument("_audioSettingsFileName is empty");
        }
        // BackgroundMusicService dereferences the collection whenever it counts the tracks, so one
        // has to be set; an empty one passes.
        if (!_musicCollection) {
            throw std::invalid_argument("_musicCollection is not set");
        }
    }

    Engine::SceneReference _musicScene;
    MixerGroupReference _audioMixerSounds;
    std::string _sfxVolumeMixerParameter = "soundVolume";
    // From 0 to 1, used when no saved volume is found. The mixer gets (1 - 0.8) * -30 = -6 dB for
    // it.
    float _defaultSfxVolume01 = 0.8F;
    MixerGroupReference _audioMixerMusic;
    std::string _bgmVolumeMixerParameter = "musicVolume";
    float _defaultBgmVolume01 = 0.8F;
    // The volumes are saved under this name, so after a change those stored under the old one are
    // no longer found.
    std::string _audioSettingsFileName = "AudioSettingsLocal";
    Asset<MusicCollection> _musicCollection;

    ENGINE_FIELDS(AudioServicesScriptableInstaller, (), _musicScene, _audioMixerSounds, _sfxVolumeMixerParameter,
                  _defaultSfxVolume01, _audioMixerMusic, _bgmVolumeMixerParameter, _defaultBgmVolume01,
                  _audioSettingsFileName, _musicCollection)
};
ENGINE_REGISTER_ASSET(AudioServicesScriptableInstaller);

} // namespace
} // namespace Quorbel::Rerudar::View::Installers
