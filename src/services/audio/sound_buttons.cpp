/*
 * Subscribes to the clicks of the listed buttons when the component awakes, and answers each with
 * a sound and, if its set asks for it, a vibration. PlaySound gives the same answer on request,
 * with the vibration.
 */
#include "services/audio/sound_buttons.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar::View::Audio {

ENGINE_REGISTER_COMPONENT(SoundButtons);

void SoundButtons::PlaySound(ESoundType soundType)
{
    Answer(soundType, true);
}

void SoundButtons::Awake()
{
    // VibrateOnClick keeps its default, so these buttons vibrate too.
    Subscribe({.SoundType = ESoundType::UiClick, .Buttons = _soundButtons});
    for (const SoundButtonSet& set : _soundButtonsMap) {
        Subscribe(set);
    }
}

void SoundButtons::Subscribe(const SoundButtonSet& set)
{
    // Sound and vibration are copied, because the set that Awake builds for _soundButtons is gone
    // once this returns.
    const auto answer = [this, sound = set.SoundType, vibrate = set.VibrateOnClick] { Answer(sound, vibrate); };
    for (const auto& button : set.Buttons) {
        if (button) {
            button->OnClick().Subscribe(answer).AddTo(*this);
        } else {
            Log::Error("sound Button Null ({})", Object().Name());
        }
    }
}

void SoundButtons::Answer(ESoundType soundType, bool vibrate)
{
    _allSoundsService->PlaySound(soundType);
    if (vibrate) {
        _allSoundsService->PlayVibration();
    }
}

} // namespace Quorbel::Rerudar::View::Audio
