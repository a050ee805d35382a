/*
 * Fits a canvas of fixed width into the display and tracks the part of it that is clear to use.
 * The constructor gives the scene manager a size straight away; with graphics present,
 * `FollowDisplay` then refreshes size, mapping and uncovered area in each input phase. `SafeArea`
 * narrows that area by the live insets on every call.
 */
#include "engine/ui/viewport.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/scene/scene_manager.hpp"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr Color BarColor{0.231F, 0.165F, 0.302F};

} // namespace

Viewport::Viewport()
{
    Runtime::Get<SceneManager>().SetWorldSize(_size);
    if (auto* graphics = Runtime::Find<Graphics>()) {
        graphics->SetBackground(BarColor);
        FollowDisplay();
        _inputPhase = Runtime::Get<FrameLoop>().On(Phase::Input, [this] { FollowDisplay(); });
    }
}

Rect Viewport::SafeArea() const
{
    Rect area = _uncovered;
    for (const auto& held : _insets) {
        if (const auto inset = held.lock()) {
            area = {area.position + inset->Start(), glm::max(area.size - inset->Total(), 0.0F)};
        }
    }
    return area;
}

Subscription Viewport::AddInset(const Insets& inset)
{
    std::erase_if(_insets, [](const auto& held) { return held.expired(); });
    // The subscription holds the only lasting reference, so ending it expires the entry here.
    auto held = std::make_shared<const Insets>(inset);
    _insets.push_back(held);
    return Subscription([held = std::move(held)] {});
}

void Viewport::FollowDisplay()
{
    const IDisplay& display = Runtime::Get<Graphics>().Display();
    const Vec2 pixels = display.Size();
    if (pixels.x <= 0.0F || pixels.y <= 0.0F) {
        return;
    }
    // On 1536 by 2048 pixels the height 1440 is raised to 1920; the scale is then 1.067, leaving
    // bars of 192 pixels at each side.
    _size = {Width, std::clamp(Width * pixels.y / pixels.x, MinHeight, MaxHeight)};
    const float scale = std::min(pixels.x / _size.x, pixels.y / _size.y);
    _canvasToPixels = {{scale, 0.0F}, {0.0F, scale}, glm::round((pixels - _size * scale) * 0.5F)};
    _uncovered = _canvasToPixels.Inverse().Bounds(display.SafeArea()).Intersection({Vec2(0.0F), _size});
    Runtime::Get<SceneManager>().SetWorldSize(_size);
}

} // namespace Engine
