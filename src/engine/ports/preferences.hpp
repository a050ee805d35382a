#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The device's store of texts by key. A write can be read back at once, but outlasts the process only from the next
/// commit. The application commits at the end of every frame, so what one frame writes is kept whole or not at all.
/// Nothing here throws.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, std::string text) = 0;
    /// Forgets a key, with the next commit.
    virtual void Erase(std::string_view key) = 0;

    /// Stores all writes since the last commit together. When it cannot, they wait for a later commit.
    virtual void Commit() = 0;

    /// Forgets all writes since the last commit.
    virtual void Discard() = 0;
};

} // namespace Engine
