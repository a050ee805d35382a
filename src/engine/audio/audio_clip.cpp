/*
 * Resolves an address to a sound file ending in .flac and a text file ending in .length that holds
 * its seconds; construction throws without the sound or a positive length.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/assets/content_reader.hpp"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(const Content& content, std::string address)
    : _address(std::move(address)), _file(content.Locate(_address + ".flac").value_or(""))
{
    if (_file.empty()) {
        throw std::runtime_error(fmt::format("there is no audio clip at '{}'", _address));
    }
    const std::string text = content.ReadFile(_address + ".length");
    double seconds = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The value stays 0 when parsing fails, and the negated test also catches NaN, so "abc", "-1"
    // and "nan" are all refused.
    if (!(seconds > 0.0)) {
        throw std::runtime_error(fmt::format("the audio clip '{}' has no length", _address));
    }
    _length = Seconds(seconds);
}

void AudioClip::ReadFrom(const Node& node, const ContentContext& context)
{
    *this = AudioClip(context.content, node.Text());
}

} // namespace Engine
