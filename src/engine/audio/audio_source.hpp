#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/ports/sound.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Plays one clip at a time. Whether it is playing follows from the engine's clock and the clip's length, never from
/// the device, so a run is the same with sound and without. A change of pitch, volume, loop or group is heard at the
/// end of the frame. A source that is disabled or destroyed stops.
class AudioSource final : public Component {
public:
    const AudioClip& Clip() const { return _clip; }
    /// Stops the source.
    void SetClip(AudioClip clip);

    /// A factor on the speed. One that is not above 0 throws.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// From 0 to 1, before the group's volume.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Without a group, the source's own volume is all that applies.
    const Asset<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(Asset<AudioMixerGroup> group) { _outputGroup = std::move(group); }

    /// Starts from the beginning. A source that is inactive or has no clip stays stopped.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False after `Pause`. A pause of the whole game holds the clip where it is, but leaves this as it was.
    bool IsPlaying() const { return _state == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void Validate() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void Advance();
    void TellDevice();
    VoiceSettings Settings() const;

    AudioClip _clip;
    Asset<AudioMixerGroup> _outputGroup;
    float _pitch = 1;
    float _volume = 1;
    bool _loop = false;

    State _state = State::Stopped;
    Seconds _position{0};
    std::uint64_t _startFrame = 0;

    // The voice is kept past the clip's end, since the device may be a little behind the engine's clock.
    VoiceId _voice = VoiceId::None;
    VoiceSettings _voiceSettings;
    Subscription _stopVoice;

    ENGINE_FIELDS(AudioSource, (), _clip, _outputGroup, _pitch, _volume, _loop)
};

} // namespace Engine
