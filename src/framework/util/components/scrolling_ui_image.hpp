#pragma once

#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::Util::Velt::UI {

/// Moves a tiled image's pattern at a constant speed, for backgrounds that drift.
class ScrollingUiImage final : public Engine::Component {
private:
    void Update() override;

    Ref<Engine::Image> _imageToScroll;

    /// In tiles a second.
    Engine::Vec2 _scrollSpeed{0.3F, 0.0F};

    ENGINE_FIELDS(ScrollingUiImage, (), _imageToScroll, _scrollSpeed)
};

} // namespace Quorbel::Rerudar::Util::Velt::UI
