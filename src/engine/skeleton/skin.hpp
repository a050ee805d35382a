#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/graphics/sprite.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A picture that a slot can show.
struct Attachment {
    std::string name;
    /// An empty one lets a skin hide what the default skin has here.
    Sprite sprite;
    /// Its top left corner in the setup pose, in the skeleton's space.
    Vec2 position{0.0F};
    /// Reflects the placed picture in the skeleton's upright axis, so that one drawing serves both sides.
    bool mirrored = false;
};

/// A set of attachments by slot and name. An outfit is made by adding a skeleton's skins to an empty one; where two
/// have the same slot and name, the later replaces the earlier.
class Skin final {
public:
    explicit Skin(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void Add(std::size_t slot, const Attachment& attachment);
    void Add(const Skin& other);

    const Attachment* Find(std::size_t slot, std::string_view name) const;

    /// Every attachment with its slot, in the order they were first added; one that replaced another keeps its place.
    void ForEachAttachment(FunctionRef<void(std::size_t slot, const Attachment& attachment)> visit) const;

private:
    std::string _name;
    std::vector<std::vector<Attachment>> _slots;
    /// Each attachment's slot and its place among the slot's, in the order they came.
    std::vector<std::pair<std::size_t, std::size_t>> _order;
};

} // namespace Engine
