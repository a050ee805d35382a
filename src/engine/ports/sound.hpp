#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Names one playing of a file. An id is never used twice.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    /// A factor on the samples: 1 leaves them as they are.
    float gain = 1;
    /// A factor on the speed, above 0.
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeaker. It is told what to play and is never asked anything, so no game state can depend on a device.
/// A voice frees itself when its file ends, and its id is ignored from then on. Nothing here throws: a file that cannot
/// be played is logged.
class ISound {
public:
    virtual ~ISound() = default;

    virtual VoiceId Play(const std::string& file, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Holds every voice where it is and lets the device sleep.
    virtual void SetSuspended(bool suspended) = 0;
    /// Called once a frame, to keep long files flowing.
    virtual void Update() = 0;
};

} // namespace Engine
