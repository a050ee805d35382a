#pragma once

#include "engine/ports/sound.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class SoundBuffer;
class Voice;

/// Plays through OpenAL Soft. A short file is decoded when it is first played and then kept; a long one is streamed.
/// OpenAL has one current context in a process, so only one of these may exist at a time.
class OpenAlSound final : public Engine::ISound {
public:
    static constexpr int LoopbackSampleRate = 44100;

    /// The system's default device. When there is none, logs one warning and returns null.
    static std::unique_ptr<OpenAlSound> Open();
    /// The same without a word, so that it may run on a thread of its own while the window opens: the log belongs to
    /// the main thread, which then calls `WarnOfSilence` for a null.
    static std::unique_ptr<OpenAlSound> OpenQuietly();
    static void WarnOfSilence();
    /// A device with no loudspeaker, which mixes only in `Render`: it lets a test hear the game.
    static std::unique_ptr<OpenAlSound> OpenLoopback();

    ~OpenAlSound() override;

    Engine::VoiceId Play(const std::string& file, const Engine::VoiceSettings& settings) override;
    void Adjust(Engine::VoiceId voice, const Engine::VoiceSettings& settings) override;
    void Stop(Engine::VoiceId voice) override;
    void SetSuspended(bool suspended) override;
    void Update() override;

    /// The next frames of a loopback device's mix, as pairs of a left and a right sample.
    std::vector<float> Render(int frames);

private:
    class Device;

    explicit OpenAlSound(std::unique_ptr<Device> device);

    std::unique_ptr<Voice> StartVoice(const std::string& file, const Engine::VoiceSettings& settings);

    // In the order in which they depend on each other.
    std::unique_ptr<Device> _device;
    std::map<std::string, std::unique_ptr<SoundBuffer>> _buffers;
    std::map<Engine::VoiceId, std::unique_ptr<Voice>> _voices;
    std::uint64_t _voicesStarted = 0;
    bool _isSuspended = false;
};

} // namespace Platform
