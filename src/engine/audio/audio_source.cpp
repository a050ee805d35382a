/*
 * Keeps a clip's state and position on the engine side and mirrors them to a device voice when
 * there is a device. Play stops what went before and starts both, and LateUpdate moves the
 * position on and then passes changed settings to the voice. The state alone decides whether the
 * source is playing, so the end of a clip is found here without asking the device.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_output.hpp"
#include "engine/core/time/time.hpp"
#include "engine/scene/component_type.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClip clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch)
{
    // Negated so that NaN, which fails the comparison, is refused as well.
    if (!(pitch > 0)) {
        throw std::invalid_argument("the pitch must be above 0");
    }
    _pitch = pitch;
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::Play()
{
    Stop();
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    _state = State::Playing;
    _position = Seconds::zero();
    _startFrame = Time::Frame();

    if (const auto& device = Runtime::Get<AudioOutput>().Device()) {
        _voiceSettings = Settings();
        _voice = device->Play(_clip.File(), _voiceSettings);
        // The callback carries its own copy of the voice, so Stop can reset `_voice` first and the
        // right voice still ends.
        _stopVoice = Subscription([device, voice = _voice] { device->Stop(voice); });
    }
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _voice = VoiceId::None;
    _stopVoice.Dispose();
}

void AudioSource::Pause()
{
    if (_state == State::Playing) {
        _state = State::Paused;
        TellDevice();
    }
}

void AudioSource::UnPause()
{
    if (_state == State::Paused) {
        _state = State::Playing;
        TellDevice();
    }
}

void AudioSource::Validate()
{
    SetPitch(_pitch);
    SetVolume(_volume);
}

void AudioSource::LateUpdate()
{
    // The time that led up to the frame of `Play` passed before the clip began.
    if (IsPlaying() && Time::Frame() != _startFrame) {
        Advance();
    }
    TellDevice();
}

void AudioSource::Advance()
{
    _position += Seconds(Runtime::Get<AudioOutput>().Delta()) * _pitch;
    if (_loop) {
        // The remainder keeps the overshoot: in a looping clip of 4 seconds, 4.1 becomes 0.1
        // instead of 0.
        _position = Seconds(std::fmod(_position.count(), _clip.Length().count()));
    } else if (_position >= _clip.Length()) {
        _state = State::Stopped;
    }
}

void AudioSource::TellDevice()
{
    if (_voice == VoiceId::None) {
        return;
    }
    if (const VoiceSettings settings = Settings(); std::exchange(_voiceSettings, settings) != settings) {
        Runtime::Get<AudioOutput>().Device()->Adjust(_voice, settings);
    }
}

VoiceSettings AudioSource::Settings() const
{
    // A stopped source never asks for a loop, so switching looping on after the clip has ended
    // does not make the remaining voice repeat.
    return {
        .gain = _volume * (_outputGroup ? _outputGroup->Gain() : 1),
        .pitch = _pitch,
        .loop = _loop && _state != State::Stopped,
        .paused = _state == State::Paused,
    };
}

} // namespace Engine
