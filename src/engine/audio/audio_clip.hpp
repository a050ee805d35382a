#pragma once

#include "engine/core/time/duration.hpp"

#include <string>

namespace Engine {

class Content;
class Node;
struct ContentContext;

/// A baked sound, or none. As a field it is written as an address ("audio/effects/tap"), which is checked to exist.
/// It knows its file and its length but holds no samples, so it is cheap to load and to copy.
class AudioClip final {
public:
    AudioClip() = default;

    /// Throws when there is no such clip.
    AudioClip(const Content& content, std::string address);

    const std::string& Address() const { return _address; }
    const std::string& File() const { return _file; }

    /// At a pitch of 1.
    Seconds Length() const { return _length; }

    explicit operator bool() const { return !_address.empty(); }

    void ReadFrom(const Node& node, const ContentContext& context);

private:
    std::string _address;
    std::string _file;
    Seconds _length{0};
};

} // namespace Engine
