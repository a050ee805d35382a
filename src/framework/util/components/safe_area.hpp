#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Util::Velt::UI {

/// Anchors its object, whose parent fills the canvas, to the part of the screen that is clear of notches and the
/// banner, and follows when that part changes. The object's margins stay as they are.
class SafeArea final : public Engine::Component {
public:
    void ApplySafeArea();

private:
    void OnEnable() override { ApplySafeArea(); }
    void Update() override { ApplySafeArea(); }

    /// The anchors applied last.
    Engine::Vec2 _min{0.0F};
    Engine::Vec2 _max{0.0F};
};

} // namespace Quorbel::Util::Velt::UI
