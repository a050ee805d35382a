/*
 * Opens an audio file through libsndfile and decodes it in sequence, with the library's handle
 * keeping the position between reads.
 */
#include "platform/audio/sound_file.hpp"

#include <stdexcept>

namespace Platform {

SoundFile::SoundFile(const std::string& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), &sf_close)
{
    if (!_file) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    if (Channels() > 2) {
        throw std::runtime_error("it is neither mono nor stereo");
    }
}

std::vector<std::int16_t> SoundFile::Read(std::size_t frames)
{
    std::vector<std::int16_t> samples(frames * Channels());
    // Counted in frames, not samples: asking a stereo file for 100 with 40 left returns 80
    // samples.
    const sf_count_t read = sf_readf_short(_file.get(), samples.data(), static_cast<sf_count_t>(frames));
    samples.resize(read * Channels());
    return samples;
}

void SoundFile::Rewind()
{
    sf_seek(_file.get(), 0, SEEK_SET);
}

} // namespace Platform
