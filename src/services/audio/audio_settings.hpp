#pragma once

#include "engine/di/entry_points.hpp"
#include "framework/brindlework/disposables_cache.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "services/audio/volume_settings.hpp"
#include "services/save/save_service.hpp"

#include <limits>

namespace Quorbel::Rerudar::View::Audio {

/// Both volumes, for those who only watch them.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;

    virtual const ReactiveProperty<float>& MusicVolume() const = 0;
    virtual const ReactiveProperty<float>& SoundVolume() const = 0;
};

/// Keeps the two volumes from one run to the next. However often they change, it saves at most once a frame, and never
/// before it has loaded them.
class AudioSettings final : public IAudioSettings, public ICustomBootInitializable, public Engine::ITickable {
public:
    /// A volume that the record leaves out is not a number, and so takes its default.
    struct SaveData {
        float MusicVolume = std::numeric_limits<float>::quiet_NaN();
        float SoundVolume = std::numeric_limits<float>::quiet_NaN();

        ENGINE_FIELDS(SaveData, (), MusicVolume, SoundVolume)
    };

    AudioSettings(Ref<ISaveService> saveService, Ref<ISoundsSettings> sfxSettings, Ref<IMusicSettings> bgmSettings,
                  Named<"savefile", std::string> savefile, Named<"defaultSfxVolume", float> defaultSfxVolume,
                  Named<"defaultBgmVolume", float> defaultBgmVolume);

    /// Runs before the two mixers start to follow the volumes.
    Task<> BootInitializeAsync() override { return InitializeAsync(); }

    /// Loads the volumes. A second call throws.
    Task<> InitializeAsync();
    void Tick() override;

    const ReactiveProperty<float>& MusicVolume() const override { return _bgmSettings->MusicVolume(); }
    const ReactiveProperty<float>& SoundVolume() const override { return _sfxSettings->SoundVolume(); }

private:
    void Adopt(ReactiveProperty<float>& volume, float stored, float fallback);
    Task<> Save();

    Ref<ISaveService> _saveService;
    Ref<ISoundsSettings> _sfxSettings;
    Ref<IMusicSettings> _bgmSettings;
    std::string _savefile;
    float _defaultSfxVolume;
    float _defaultBgmVolume;
    bool _initialized = false;
    bool isDirty = false;
    bool isBusy = false;
    Brindlework::DisposablesCache _disposablesCache;
};

} // namespace Quorbel::Rerudar::View::Audio
