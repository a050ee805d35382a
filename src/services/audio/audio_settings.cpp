/*
 * Loads both volumes through the save service, puts them into the sound and music settings, and
 * from then on saves them when they change. A change only raises isDirty; Tick turns that into a
 * save, and isBusy keeps a second save from starting while one runs.
 */
#include "services/audio/audio_settings.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar::View::Audio {

AudioSettings::AudioSettings(Ref<ISaveService> saveService, Ref<ISoundsSettings> sfxSettings,
                             Ref<IMusicSettings> bgmSettings, Named<"savefile", std::string> savefile,
                             Named<"defaultSfxVolume", float> defaultSfxVolume,
                             Named<"defaultBgmVolume", float> defaultBgmVolume)
    : ICustomBootInitializable(100),
      _saveService(std::move(saveService)),
      _sfxSettings(std::move(sfxSettings)),
      _bgmSettings(std::move(bgmSettings)),
      _savefile(std::move(savefile.value)),
      _defaultSfxVolume(defaultSfxVolume.value),
      _defaultBgmVolume(defaultBgmVolume.value)
{}

Task<> AudioSettings::InitializeAsync()
{
    // The flag is raised before the first wait, so a second call throws even while the first is
    // still loading.
    if (std::exchange(_initialized, true)) {
        throw std::logic_error("Already initialized");
    }
    const auto loaded = co_await _saveService->LoadAsync<SaveData>(_savefile);
    const SaveData data = loaded.Successful
                              ? loaded.ResultData
                              : SaveData{.MusicVolume = _defaultBgmVolume, .SoundVolume = _defaultSfxVolume};
    Adopt(_sfxSettings->SoundVolume(), data.SoundVolume, _defaultSfxVolume);
    Adopt(_bgmSettings->MusicVolume(), data.MusicVolume, _defaultBgmVolume);
}

void AudioSettings::Tick()
{
    if (isDirty && !isBusy) {
        Save().Forget();
    }
}

// NaN is tested first because clamp would let it through; a stored 1.7 becomes 1 and -0.2 becomes
// 0. The subscription comes after Set, so that Set does not pass through it.
void AudioSettings::Adopt(ReactiveProperty<float>& volume, float stored, float fallback)
{
    // A damaged record must not deafen anyone.
    volume.Set(std::isnan(stored) ? fallback : std::clamp(stored, 0.0F, 1.0F));
    volume.Subscribe([this](float) { isDirty = true; }).AddTo(_disposablesCache);
}

Task<> AudioSettings::Save()
{
    // Cleared before the values are read, so a change during the save raises it again and a later
    // Tick saves once more.
    isDirty = false;
    isBusy = true;
    // Music comes first, as in SaveData; both are floats, so a swap would still compile.
    const auto result =
        co_await _saveService->SaveAsync(_savefile, SaveData{MusicVolume().Value(), SoundVolume().Value()});
    if (!result.Successful) {
        Log::Error("Saving audio settings to file {} failed! {}", _savefile, result.ErrorMessage);
    }
    isBusy = false;
}

} // namespace Quorbel::Rerudar::View::Audio
