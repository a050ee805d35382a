#pragma once

#include "engine/assets/asset.hpp"

#include <string>

namespace Engine {

/// A text that its user interprets. It is either written in place, or is a file of the content folder, which is then
/// read on demand and not kept.
class TextAsset final : public AAsset {
public:
    /// Throws when the file cannot be read.
    std::string Text() const;

    /// The path in the content folder; empty for a text written in place.
    const std::string& File() const { return _file; }

private:
    std::string _text;
    std::string _file;

    ENGINE_FIELDS(TextAsset, (), _text, _file)
};

} // namespace Engine
