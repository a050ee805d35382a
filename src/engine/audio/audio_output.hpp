#pragma once

#include "engine/core/subscription.hpp"
#include "engine/core/time/duration.hpp"

#include <memory>

namespace Engine {

class ISound;

/// The module behind all audio sources: the sound device, if there is one, and the clock by which clips advance.
class AudioOutput final {
public:
    explicit AudioOutput(std::shared_ptr<ISound> device);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Null when the game runs silent.
    const std::shared_ptr<ISound>& Device() const { return _device; }

    /// While the game is paused nothing is heard and no clip advances.
    void SetPaused(bool paused);

    /// How far clips advance in this frame. The time scale does not bend sound.
    TimeSpan Delta() const;

private:
    std::shared_ptr<ISound> _device;
    Subscription _feeding;
    bool _isPaused = false;
};

} // namespace Engine
