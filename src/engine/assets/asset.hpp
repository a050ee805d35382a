#pragma once

#include "engine/serialization/fields.hpp"

#include <memory>
#include <string>

namespace Engine {

/// The base of everything that is configured in a YAML file of its own, which names its class under `type`. A concrete
/// class lists its fields with `ENGINE_FIELDS` and says `ENGINE_REGISTER_ASSET` in its source file.
class AAsset : public std::enable_shared_from_this<AAsset> {
public:
    AAsset(const AAsset&) = delete;
    AAsset& operator=(const AAsset&) = delete;
    virtual ~AAsset() = default;

    /// Empty for an asset that is written inside another file or made in code.
    const std::string& Address() const { return _address; }

protected:
    AAsset() = default;

private:
    friend class Content;

    /// Runs when the fields have been read. It may derive further values; what it throws is reported at the asset.
    virtual void Validate() {}

    std::string _address;
};

/// A handle that keeps an asset loaded. Everyone who loads an address shares one object, which goes with the last
/// handle. As a field it is written as an address, or in place as a map with a `type`.
template <class T>
using Asset = std::shared_ptr<T>;

} // namespace Engine
