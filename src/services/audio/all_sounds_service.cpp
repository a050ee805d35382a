/*
 * Plays sound effects through the sources of a shared scene and keeps the vibration setting saved.
 * The installer turns the configured list of sounds into a map, boot fetches the scene and routes
 * its sources to the sounds group, and from then on `PlaySound` matches an idle source with a
 * clip.
 */
#include "services/audio/all_sounds_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/math/random.hpp"
#include "engine/ports/device.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/audio/all_sounds_scene.hpp"
#include "services/audio/volume_settings.hpp"
#include "services/save/save_service.hpp"

#include <algorithm>

namespace Quorbel::Rerudar::View::Audio {
namespace {

constexpr auto SaveKeyVibration = "Vibro";
constexpr auto VibrationLength = 50ms;
// The pitch varies by up to 13 percent either way around the clip's own, so that repeated sounds
// are not identical.
constexpr float LowestPitch = 0.87F;
constexpr float HighestPitch = 1.13F;

} // namespace

AllSoundsService::AllSoundsService(Ref<ISpecialSceneProvider> sceneProvider, Ref<ISoundsSettings> soundsSettings,
                                   Ref<ISaveService> saveService, Ref<Engine::IDevice> device,
                                   Named<"soundsData", Clips> soundsData)
    : ICustomBootInitializable(104),
      _sceneProvider(std::move(sceneProvider)),
      _soundsSettings(std::move(soundsSettings)),
      _saveService(std::move(saveService)),
      _device(std::move(device)),
      _soundsData(std::move(soundsData.value))
{}

Task<> AllSoundsService::BootInitializeAsync()
{
    // Until this wait ends the scene is null, and `PlaySound` returns without a word.
    _allSoundsScene = co_await _sceneProvider->GetScene<IAllSoundsScene>();
    for (const auto& source : _allSoundsScene->SoundSources()) {
        source->SetOutputGroup(_soundsSettings->SoundsGroup());
    }
    // The field starts as false, so with nothing saved the default of true counts as a change and
    // is written out. A saved false matches the field and writes nothing.
    SetIsEnableVibration(_saveService->FastLoad<bool>(SaveKeyVibration).value_or(true));
}

void AllSoundsService::PlaySound(ESoundType type)
{
    if (!_allSoundsScene) {
        return;
    }
    const auto& sources = _allSoundsScene->SoundSources();
    // With three sources of which the first is busy, the second is taken; with all three busy the
    // sound is dropped. This comes before the clip lookup, so a missing clip is reported only when
    // a source is free.
    const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    if (idle == sources.end()) {
        Log::Error("A sound was dropped: more audio sources must be added to the all-sounds scene");
        return;
    }
    const auto clip = _soundsData.find(type);
    if (clip == _soundsData.end()) {
        Log::Warning("No find clip by type {}", Engine::EnumName(type));
        return;
    }
    Engine::AudioSource& source = **idle;
    source.SetClip(clip->second);
    // Set anew for each sound, as the source still has the pitch of the last one it played.
    source.SetPitch(Engine::Random::Range(LowestPitch, HighestPitch));
    source.Play();
}

void AllSoundsService::PlayVibration()
{
    if (_isEnableVibration) {
        _device->Vibrate(VibrationLength);
    }
}

void AllSoundsService::SetIsEnableVibration(bool enable)
{
    // The exchange stores the new value and compares the old one, so setting the same value again
    // costs no save.
    if (std::exchange(_isEnableVibration, enable) != enable) {
        _saveService->SaveAsync(SaveKeyVibration, enable).Forget();
    }
}

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel::Rerudar::Config {
namespace {

class AllSoundsInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<AllSoundsService>().As<ICustomBootInitializable>().WithParameter("soundsData", _clips);
    }

private:
    // A sound listed twice throws, because `emplace` would otherwise keep the first clip and
    // silently ignore the second.
    static AllSoundsService::Clips CovertToDictionary(const std::vector<AllSoundsService::SoundData>& list)
    {
        AllSoundsService::Clips clips;
        for (const auto& [type, clip] : list) {
            if (!clips.emplace(type, clip).second) {
                throw std::invalid_argument(fmt::format("the sound {} is listed twice", Engine::EnumName(type)));
            }
        }
        return clips;
    }

    // Must run before `Install`, which passes on `_clips` and not the list.
    void Validate() override { _clips = CovertToDictionary(_soundDataList); }

    std::vector<AllSoundsService::SoundData> _soundDataList;
    // Derived from the list and left out of the fields below.
    AllSoundsService::Clips _clips;

    ENGINE_FIELDS(AllSoundsInstaller, (), _soundDataList)
};
ENGINE_REGISTER_ASSET(AllSoundsInstaller);

} // namespace
} // namespace Quorbel::Rerudar::Config
