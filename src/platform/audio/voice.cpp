#include "platform/audio/voice.hpp"

#include <AL/alext.h>

#include <stdexcept>

namespace Platform {

namespace {

constexpr std::size_t ChunksPerSecond = 8;
/// Enough to carry the music across the frame that loads a scene.
constexpr std::size_t ChunksAhead = 2 * ChunksPerSecond;
/// The queue fills over several frames, so that starting a track makes none of them long.
constexpr int ChunksPerRefill = 3;

} // namespace

SoundBuffer::SoundBuffer(const SoundFile& format, std::span<const std::int16_t> samples)
{
    alGenBuffers(1, &_name);
    alBufferData(_name, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

SoundBuffer::~SoundBuffer()
{
    alDeleteBuffers(1, &_name);
}

Voice::Voice()
{
    alGenSources(1, &_source);
    if (!alIsSource(_source)) {
        throw std::runtime_error("the device has no voice left");
    }
    // Left goes to left and right to right, rather than to a pair of speakers in a simulated room.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(const SoundBuffer& buffer, const Engine::VoiceSettings& settings) : Voice()
{
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer.Name()));
    Adjust(settings);
}

Voice::Voice(SoundFile stream, const Engine::VoiceSettings& settings) : Voice()
{
    _stream = std::move(stream);
    Refill();
    Adjust(settings);
}

Voice::~Voice()
{
    alDeleteSources(1, &_source);
}

void Voice::Adjust(const Engine::VoiceSettings& settings)
{
    _settings = settings;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    // A stream loops by rewinding its file; OpenAL would repeat only what is queued.
    alSourcei(_source, AL_LOOPING, settings.loop && !_stream ? AL_TRUE : AL_FALSE);

    if (settings.paused) {
        alSourcePause(_source);
    } else if (const ALint state = Query(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(_source);
    }
}

void Voice::Update()
{
    // Asked before the refill: a source that stops during it still has played chunks queued, and would repeat them.
    const bool hasStopped = Query(AL_SOURCE_STATE) == AL_STOPPED;
    if (_settings.paused) {
        return;
    }
    if (_stream) {
        Refill();
    }
    if (hasStopped && _queue.empty()) {
        _hasEnded = true;
    } else if (hasStopped) {
        // A frame outlasted the queue.
        alSourcePlay(_source);
    }
}

void Voice::Refill()
{
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(_source, 1, &name);
        _queue.pop_front();
    }

    const std::size_t chunkFrames = _stream->SampleRate() / ChunksPerSecond;
    for (int chunk = 0; chunk < ChunksPerRefill && _queue.size() < ChunksAhead; ++chunk) {
        if (const auto samples = _stream->Read(chunkFrames); !samples.empty()) {
            const ALuint name = _queue.emplace_back(*_stream, samples).Name();
            alSourceQueueBuffers(_source, 1, &name);
        } else if (_settings.loop) {
            _stream->Rewind();
        }
    }
}

ALint Voice::Query(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace Platform
