/*
 * Sets the object's length on each constrained axis when layout asks for it, and marks the layout
 * stale when a mode changes.
 */
#include "framework/util/components/custom_content_size_fitter.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(CustomContentSizeFitter);
ENGINE_REGISTER_COMPONENT(ShopContentSizeFitter);

void CustomContentSizeFitter::SetDirty()
{
    if (IsActiveAndEnabled()) {
        Transform().MarkLayoutStale();
    }
}

void CustomContentSizeFitter::HandleSelfFittingAlongAxis(Engine::Axis axis)
{
    if ((axis == Engine::Horizontal ? m_HorizontalFit : m_VerticalFit) != EFitMode::Unconstrained) {
        // Content that prefers 350 gets 550 with a margin of 200.
        Transform().SetLength(axis, Engine::Layout::PreferredSize(Object(), axis) + offset);
    }
}

void CustomContentSizeFitter::SetMode(EFitMode& field, EFitMode mode)
{
    // The exchange stores the new mode and yields the old, so setting the same mode again costs no
    // layout.
    if (std::exchange(field, mode) != mode) {
        SetDirty();
    }
}

} // namespace Quorbel::Rerudar
