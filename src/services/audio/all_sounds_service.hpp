#pragma once

#include "engine/audio/audio_clip.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "services/audio/sound_type.hpp"

#include <map>

namespace Engine {
class IDevice;
}

namespace Quorbel::Rerudar::Peristence {
class ISaveService;
}

namespace Quorbel::Rerudar {
class IAllSoundsScene;
}

namespace Quorbel::Rerudar::View {
class ISoundsSettings;
class ISpecialSceneProvider;
} // namespace Quorbel::Rerudar::View

namespace Quorbel::Rerudar::View::Audio {

/// Plays every short sound of the game, at a slightly random pitch, and holds the player's vibration setting. A sound
/// that finds no free source is dropped: nothing is queued and nothing is cut short.
class AllSoundsService final : public ICustomBootInitializable {
public:
    struct SoundData {
        ESoundType Type = ESoundType::Tap;
        Engine::AudioClip Clip;

        ENGINE_FIELDS(SoundData, (), Type, Clip)
    };

    using Clips = std::map<ESoundType, Engine::AudioClip>;

    AllSoundsService(Ref<ISpecialSceneProvider> sceneProvider, Ref<ISoundsSettings> soundsSettings,
                     Ref<Peristence::ISaveService> saveService, Ref<Engine::IDevice> device,
                     Named<"soundsData", Clips> soundsData);

    /// Runs after the sound settings, whose mixer group it plays through.
    Task<> BootInitializeAsync() override;

    /// Silent before boot.
    void PlaySound(ESoundType type);

    /// One short pulse, unless the player has switched vibration off.
    void PlayVibration();

    bool IsEnableVibration() const { return _isEnableVibration; }
    /// A change is saved at once.
    void SetIsEnableVibration(bool enable);

private:
    Ref<ISpecialSceneProvider> _sceneProvider;
    Ref<ISoundsSettings> _soundsSettings;
    Ref<Peristence::ISaveService> _saveService;
    Ref<Engine::IDevice> _device;
    Clips _soundsData;
    Ref<IAllSoundsScene> _allSoundsScene;
    bool _isEnableVibration = false;
};

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel {
using Rerudar::View::Audio::AllSoundsService;
}
