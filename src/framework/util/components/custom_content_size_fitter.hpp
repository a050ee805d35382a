#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/layout/layout.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// Sizes its object to the preferred size of its content plus a margin.
class CustomContentSizeFitter : public Engine::Component, public Engine::LayoutParticipant {
public:
    /// Both of the constrained modes use the preferred size.
    enum class EFitMode { Unconstrained, MinSize, PreferredSize };
    ENGINE_NESTED_ENUM(EFitMode, Unconstrained, MinSize, PreferredSize)

    CustomContentSizeFitter() = default;

    EFitMode HorizontalFit() const { return m_HorizontalFit; }
    EFitMode VerticalFit() const { return m_VerticalFit; }
    void SetHorizontalFit(EFitMode mode) { SetMode(m_HorizontalFit, mode); }
    void SetVerticalFit(EFitMode mode) { SetMode(m_VerticalFit, mode); }

    /// Asks for a new layout, unless the fitter is switched off.
    void SetDirty();
    void HandleSelfFittingAlongAxis(Engine::Axis axis);

protected:
    explicit CustomContentSizeFitter(float margin) : offset(margin) {}

private:
    void FitSelf(Engine::Axis axis) final { HandleSelfFittingAlongAxis(axis); }
    void SetMode(EFitMode& field, EFitMode mode);

    float offset = 200.0F;
    EFitMode m_HorizontalFit = EFitMode::Unconstrained;
    EFitMode m_VerticalFit = EFitMode::Unconstrained;

    ENGINE_FIELDS(CustomContentSizeFitter, (), offset, m_HorizontalFit, m_VerticalFit)
};

/// The fitter of the shop's lists, whose margin is wider.
class ShopContentSizeFitter final : public CustomContentSizeFitter {
public:
    ShopContentSizeFitter() : CustomContentSizeFitter(400.0F) {}

    ENGINE_FIELDS(ShopContentSizeFitter, (CustomContentSizeFitter))
};

} // namespace Quorbel::Rerudar
