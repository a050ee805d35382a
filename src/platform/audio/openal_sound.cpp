/*
 * Plays sound files through one OpenAL device and keeps the sounding voices in a map by their ids.
 * A play either reuses a decoded buffer, decodes a short file into a new one, or gives a long file
 * to a voice that streams it. `Update` has to be called regularly, since it drives the voices and
 * then drops those that have ended.
 */
#define AL_ALEXT_PROTOTYPES

#include "platform/audio/openal_sound.hpp"

#include "engine/core/log.hpp"
#include "engine/core/subscription.hpp"
#include "platform/audio/voice.hpp"

#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Platform {

using namespace Engine;

namespace {

// At 44100 Hz a file of up to 132300 frames is kept in memory, and one frame more makes it a
// stream.
constexpr std::size_t LongestKeptSeconds = 3;

/// The game plays no effects, and each voice would otherwise keep room for sending to two.
constexpr std::array<ALCint, 3> NoEffects{ALC_MAX_AUXILIARY_SENDS, 0, 0};

/// Every driver that finds no card complains on standard error, past the log. That is shown only to someone who has
/// asked OpenAL for its messages.
Subscription MuteDrivers()
{
    // A negative value means that standard error is left as it is, either by request or because it
    // could not be duplicated and so could not be restored.
    const int kept = std::getenv("ALSOFT_LOGLEVEL") ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        return {};
    }
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // Restoring also closes the duplicate, so that no descriptor stays behind after an opening.
    return Subscription([kept] {
        dup2(kept, STDERR_FILENO);
        close(kept);
    });
}

} // namespace

/// An open device and its context, which is the current one for as long as it lives.
class OpenAlSound::Device final {
public:
    Device(ALCdevice* device, const ALCint* attributes)
        : _device(device, &alcCloseDevice),
          _context(device ? alcCreateContext(device, attributes) : nullptr, &alcDestroyContext)
    {
        if (IsOpen()) {
            alcMakeContextCurrent(_context.get());
        }
    }

    // The context is let go here, before the members are destroyed.
    ~Device() { alcMakeContextCurrent(nullptr); }

    bool IsOpen() const { return _context != nullptr; }
    ALCdevice* Handle() const { return _device.get(); }

private:
    // The order matters: the context is created from the device, and is destroyed before the
    // device closes.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
};

std::unique_ptr<OpenAlSound> OpenAlSound::Open()
{
    auto sound = OpenQuietly();
    if (!sound) {
        WarnOfSilence();
    }
    return sound;
}

std::unique_ptr<OpenAlSound> OpenAlSound::OpenQuietly()
{
    Subscription muted = MuteDrivers();
    // Muting covers the creation of the context as well as the opening of the device, and ends
    // before the result is looked at.
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), NoEffects.data());
    muted.Dispose();
    if (!device->IsOpen()) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlSound>(new OpenAlSound(std::move(device)));
}

void OpenAlSound::WarnOfSilence()
{
    Log::Warning("There is no sound device; the game runs silent");
}

std::unique_ptr<OpenAlSound> OpenAlSound::OpenLoopback()
{
    // Pairs of a key and a value, closed by a single 0. The format must match `Render`, which
    // reads stereo floats.
    constexpr std::array<ALCint, 9> Format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           LoopbackSampleRate,
                                           NoEffects[0],
                                           NoEffects[1],
                                           0};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
    if (!device->IsOpen()) {
        throw std::runtime_error("OpenAL cannot open a loopback device");
    }
    return std::unique_ptr<OpenAlSound>(new OpenAlSound(std::move(device)));
}

OpenAlSound::OpenAlSound(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Defined here, where the member types are complete. Members go in reverse order: voices first,
// then the buffers they play from, and the device last.
OpenAlSound::~OpenAlSound() = default;

VoiceId OpenAlSound::Play(const std::string& file, const VoiceSettings& settings)
{
    try {
        // The number is taken before the voice starts, so a failed start uses it up and no id is
        // given out twice.
        const VoiceId voice{++_voicesStarted};
        _voices.emplace(voice, StartVoice(file, settings));
        return voice;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot play {}: {}", file, error.what());
        return VoiceId::None;
    }
}

void OpenAlSound::Adjust(VoiceId voice, const VoiceSettings& settings)
{
    // A voice that has ended was dropped by `Update`, so a caller may still hold its id; such an
    // id is ignored.
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second->Adjust(settings);
    }
}

void OpenAlSound::Stop(VoiceId voice)
{
    _voices.erase(voice);
}

void OpenAlSound::SetSuspended(bool suspended)
{
    // Remembered because `Render` must check it itself.
    _isSuspended = suspended;
    // A loopback device has no mixing thread to pause, and ignores both calls.
    if (suspended) {
        alcDevicePauseSOFT(_device->Handle());
    } else {
        alcDeviceResumeSOFT(_device->Handle());
    }
}

void OpenAlSound::Update()
{
    for (const auto& [id, voice] : _voices) {
        voice->Update();
    }
    std::erase_if(_voices, [](const auto& entry) { return entry.second->HasEnded(); });
}

std::vector<float> OpenAlSound::Render(int frames)
{
    // 100 frames make 200 samples. They start at zero, so a suspended device yields silence of the
    // full length.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (!_isSuspended) {
        alcRenderSamplesSOFT(_device->Handle(), samples.data(), frames);
    }
    return samples;
}

std::unique_ptr<Voice> OpenAlSound::StartVoice(const std::string& file, const VoiceSettings& settings)
{
    auto kept = _buffers.find(file);
    if (kept == _buffers.end()) {
        SoundFile sound(file);
        // A streamed file is not kept: each play opens it again, which gives every voice its own
        // read position.
        if (sound.Frames() > LongestKeptSeconds * sound.SampleRate()) {
            return std::make_unique<Voice>(std::move(sound), settings);
        }
        kept = _buffers.emplace(file, std::make_unique<SoundBuffer>(sound, sound.Read(sound.Frames()))).first;
    }
    // The voice plays from a buffer that the map owns. Entries are not removed while the sound
    // device lives, so several voices can share one.
    return std::make_unique<Voice>(*kept->second, settings);
}

} // namespace Platform
