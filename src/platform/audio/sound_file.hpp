#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Decodes a mono or stereo file piece by piece. Opening anything else throws.
class SoundFile final {
public:
    explicit SoundFile(const std::string& path);

    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    std::size_t Frames() const { return static_cast<std::size_t>(_info.frames); }

    /// The interleaved samples of the next frames: fewer near the end of the file, and none after it.
    std::vector<std::int16_t> Read(std::size_t frames);
    void Rewind();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

} // namespace Platform
