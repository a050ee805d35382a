#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/subscription.hpp"
#include "engine/ui/drawing/appearance.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class DrawList;
class DropShadow;
class Graphic;
class PointerHandler;
class SceneObject;

/// The module that knows what lies in front of what, for drawing and for hit testing alike. It keeps the loaded scenes
/// as one flat list, which it makes anew only when it is needed after the trees have changed.
class CanvasStack final {
public:
    CanvasStack();
    CanvasStack(const CanvasStack&) = delete;

    /// The frontmost object that takes a press at this point of the canvas.
    Ref<SceneObject> HitTest(Vec2 point);

    /// Draws one tree once more, in tree order and whatever its canvases say.
    static void DrawTree(DrawList& list, const SceneObject& root, Appearance appearance, const Affine& toPixels);

private:
    /// A subtree with an appearance of its own. It comes after the region that encloses it; the first is the canvas.
    struct Region {
        Ref<IAppearanceModifier> modifier;
        std::size_t outer = 0;
        Appearance appearance;
    };

    struct Place {
        int sortingOrder = 0;
        std::size_t region = 0;
    };

    /// Either a graphic or a handler.
    struct Item {
        Place place;
        std::size_t sequence = 0;
        Ref<Graphic> graphic;
        Ref<DropShadow> shadow;
        Ref<PointerHandler> handler;
    };

    void Refresh();
    void Rebuild();
    void Collect(const SceneObject& object, Place place);
    void Draw(DrawList& list);
    static void Draw(DrawList& list, const Item& item, const Appearance& appearance, const Affine& toPixels);

    std::vector<Region> _regions;
    std::vector<Item> _items;
    std::uint64_t _treeRevision = 0;
    Subscription _painter;
};

} // namespace Engine
