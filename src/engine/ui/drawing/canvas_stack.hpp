#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/subscription.hpp"
#include "engine/ui/drawing/appearance.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class DrawList;
class DropShadow;
class Graphic;
class PointerHandler;
class SceneObject;

/// The module that knows what lies in front of what, for drawing and for hit testing alike. It keeps the loaded scenes
/// as one flat list, inactive parts too, which it makes anew only when it is needed after objects or components have
/// come, gone or moved. What is switched on or off is read from the objects as the list is used, so a tap that shows a
/// few things costs no rebuild; a graphic that starts or stops taking presses asks for one.
class CanvasStack final {
public:
    CanvasStack();
    CanvasStack(const CanvasStack&) = delete;

    /// The frontmost object that takes a press at this point of the canvas.
    Ref<SceneObject> HitTest(Vec2 point);

    /// Draws one tree once more, in tree order and whatever its canvases say.
    static void DrawTree(DrawList& list, const SceneObject& root, Appearance appearance, const Affine& toPixels);

private:
    /// A subtree with an appearance of its own, or under a canvas that may hide it. It comes after the region that
    /// encloses it; the first is the whole canvas.
    struct Region {
        /// The modifier or the canvas, whichever this region is for.
        Ref<Component> owner;
        Ref<IAppearanceModifier> modifier;
        std::size_t outer = 0;
        Appearance appearance;
        bool shown = true;
        /// The reading that `appearance` and `shown` are of.
        std::uint64_t reading = 0;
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

    /// Reads every region anew.
    void Refresh();
    void RebuildIfStale();
    /// Begins a new reading of the regions, which `Read` then does one region at a time, outer regions first.
    void StartReading();
    const Region& Read(std::size_t index);
    /// The region of the item when it is to be drawn or pressed now, else none.
    const Region* ShownRegion(const Item& item) const;
    void Rebuild();
    void Collect(const SceneObject& object, Place place);
    void Draw(DrawList& list);
    static void Draw(DrawList& list, const Item& item, const Appearance& appearance, const Affine& toPixels);

    std::vector<Region> _regions;
    std::vector<Item> _items;
    /// The handlers and the graphics that take presses, front last: all that a hit test looks at.
    std::vector<std::size_t> _pressables;
    std::uint64_t _treeRevision = 0;
    std::uint64_t _reading = 0;
    Subscription _painter;
};

} // namespace Engine
