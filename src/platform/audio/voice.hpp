#pragma once

#include "engine/ports/sound.hpp"
#include "platform/audio/sound_file.hpp"

#include <AL/al.h>

#include <deque>
#include <optional>
#include <span>

namespace Platform {

/// Samples that have been handed to OpenAL.
class SoundBuffer final {
public:
    SoundBuffer(const SoundFile& format, std::span<const std::int16_t> samples);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

/// One playing of a sound, from its construction until it ends or is destroyed. It plays either a buffer, which must
/// outlive it, or a file that it decodes a little at a time, staying two seconds ahead of what is heard.
class Voice final {
public:
    Voice(const SoundBuffer& buffer, const Engine::VoiceSettings& settings);
    Voice(SoundFile stream, const Engine::VoiceSettings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Adjust(const Engine::VoiceSettings& settings);
    void Update();
    bool HasEnded() const { return _hasEnded; }

private:
    Voice();

    void Refill();
    ALint Query(ALenum property) const;

    ALuint _source = 0;
    Engine::VoiceSettings _settings;
    std::optional<SoundFile> _stream;
    std::deque<SoundBuffer> _queue;
    bool _hasEnded = false;
};

} // namespace Platform
