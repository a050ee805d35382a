#include "engine/audio/audio_output.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/core/time/time.hpp"
#include "engine/ports/sound.hpp"

#include <algorithm>

namespace Engine {

AudioOutput::AudioOutput(std::shared_ptr<ISound> device) : _device(std::move(device))
{
    if (_device) {
        _feeding = Runtime::Get<FrameLoop>().On(Phase::LateUpdate, [this] { _device->Update(); });
    }
}

AudioOutput::~AudioOutput()
{
    // The device may go on to serve another application.
    SetPaused(false);
}

void AudioOutput::SetPaused(bool paused)
{
    if (std::exchange(_isPaused, paused) != paused && _device) {
        _device->SetSuspended(paused);
    }
}

TimeSpan AudioOutput::Delta() const
{
    // The first frame after a pause may span the whole pause, in which nothing played.
    return _isPaused ? TimeSpan::zero() : std::min(Time::Delta(Timeline::Real), FrameLoop::LongestStep);
}

} // namespace Engine
