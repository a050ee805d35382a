#include "framework/util/components/scrolling_ui_image.hpp"

#include "engine/scene/component_type.hpp"

#include <glm/common.hpp>

namespace Quorbel::Rerudar::Util::Velt::UI {

ENGINE_REGISTER_COMPONENT(ScrollingUiImage);

// Whole tiles are dropped, so the motion stays smooth however long it runs.
void ScrollingUiImage::Update()
{
    _imageToScroll->SetTileOffset(glm::fract(_imageToScroll->TileOffset() + _scrollSpeed * Time::DeltaSeconds()));
}

} // namespace Quorbel::Rerudar::Util::Velt::UI
