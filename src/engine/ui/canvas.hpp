#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {

/// Gives everything at and below its object a place in the order of drawing and pressing: a higher sorting order is in
/// front, whatever scene it belongs to. A canvas without one keeps that of the canvas above it. A disabled canvas hides
/// all below it while those components run on. On a scene's root that has no size of its own, it fills the viewport.
class Canvas final : public Component {
public:
    /// The order in effect: its own, else that of the canvas above, else 0.
    int SortingOrder() const;
    void SetSortingOrder(int order);

private:
    void OnAssembled() override;

    std::optional<int> _sortingOrder;

    ENGINE_FIELDS(Canvas, (Component), _sortingOrder)
};

} // namespace Engine
