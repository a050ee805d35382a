/*
 * Flattens the loaded scenes into one list of items, sorted back to front, which serves both
 * painting and hit testing. Collect adds a region for a canvas or appearance modifier, and an item
 * names the innermost region around it. Both uses first rebuild the list if the tree revision has
 * changed, then start a new reading, in which Read works out a region from its outer one and keeps
 * the result. Painting reads all regions ahead, while a hit test reads only those it meets.
 */
#include "engine/ui/drawing/canvas_stack.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/unhandled.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/drawing/drop_shadow.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input/pointer_handler.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/viewport.hpp"

#include <algorithm>
#include <ranges>

namespace Engine {

// Region 0 is the whole canvas. It has no owner and is its own outer region, so Read must find it
// already marked by StartReading.
CanvasStack::CanvasStack() : _regions(1)
{
    if (auto* graphics = Runtime::Find<Graphics>()) {
        _painter = graphics->OnDraw([this](DrawList& list) { Draw(list); });
    }
}

Ref<SceneObject> CanvasStack::HitTest(Vec2 point)
{
    // Layout comes first, because the test below reads rectangles that pending layout work could
    // still change.
    Layout::ForceAll();
    RebuildIfStale();
    // Only the regions of what is looked at are read, front first, and the items of a hidden or unpressable region
    // cost nothing more.
    StartReading();
    const auto hit = std::ranges::find_if(_pressables | std::views::reverse, [&](std::size_t index) {
        const Item& item = _items[index];
        const Region& region = Read(item.place.region);
        if (!region.shown || !region.appearance.takesPresses || !region.appearance.clip.Contains(point)) {
            return false;
        }
        if (item.handler) {
            return item.handler->IsActiveAndEnabled() && item.handler->Covers(point);
        }
        // The point is taken into the graphic's own space, so a turned graphic is tested by its
        // real rectangle and not by its upright bounds.
        const Graphic& graphic = *item.graphic;
        return graphic.IsActiveAndEnabled() && graphic.TakesPresses() &&
               graphic.Area().Contains(graphic.Transform().WorldToLocal(point));
    });
    if (hit == _pressables.rend()) {
        return {};
    }
    const Item& item = _items[*hit];
    return item.handler ? item.handler->Object() : item.graphic->Object();
}

void CanvasStack::Refresh()
{
    RebuildIfStale();
    StartReading();
    // Region 0 was set by StartReading. Outer regions have lower indexes, so each one is ready by
    // the time an inner region asks for it.
    for (std::size_t index = 1; index < _regions.size(); ++index) {
        Read(index);
    }
}

void CanvasStack::RebuildIfStale()
{
    const std::uint64_t revision = Runtime::Get<SceneManager>().TreeRevision();
    if (std::exchange(_treeRevision, revision) != revision) {
        Rebuild();
    }
}

void CanvasStack::StartReading()
{
    // A new number makes the stored results of all regions stale at once, with nothing to clear.
    // The clip is taken from the viewport again, so a change of size counts from the next reading.
    ++_reading;
    Region& whole = _regions.front();
    whole.appearance.clip = {Vec2(0.0F), Runtime::Get<Viewport>().Size()};
    whole.reading = _reading;
}

const CanvasStack::Region& CanvasStack::Read(std::size_t index)
{
    Region& region = _regions[index];
    if (region.reading == _reading) {
        return region;
    }
    // An outer region comes first in the list, so that this ends at the whole canvas.
    const Region& outer = Read(region.outer);
    region.reading = _reading;
    region.appearance = outer.appearance;
    // Below an inactive object nothing is shown, and its items need not be looked at one by one.
    region.shown = outer.shown && region.owner->Object().IsActiveInHierarchy();
    // Without a modifier the region belongs to a canvas, and disabling that hides all inside it. A
    // disabled modifier hides nothing: its region just keeps the outer appearance.
    if (!region.modifier) {
        region.shown = region.shown && region.owner->IsEnabled();
    } else if (region.shown && region.owner->IsActiveAndEnabled()) {
        region.modifier->Modify(region.appearance);
    }
    return region;
}

const CanvasStack::Region* CanvasStack::ShownRegion(const Item& item) const
{
    // This uses the stored result without bringing it up to date, so Refresh has to run before.
    const Region& region = _regions[item.place.region];
    if (!region.shown) {
        return nullptr;
    }
    const Component& component = item.graphic ? static_cast<const Component&>(*item.graphic) : *item.handler;
    // The region knows only about its owner and the regions around it. An object further down, or
    // the component itself, may still be switched off.
    return component.IsActiveAndEnabled() ? &region : nullptr;
}

void CanvasStack::Rebuild()
{
    // Only the whole canvas stays, at index 0, where the empty Place given to Collect points.
    _regions.resize(1);
    _items.clear();
    for (const auto& scene : Runtime::Get<SceneManager>().Scenes()) {
        for (const auto& root : scene->roots) {
            Collect(*root, {});
        }
    }
    // The sequence is the place in tree order and settles ties. Items with sorting orders 0, 1, 0
    // and sequences 0, 1, 2 end up in the sequence 0, 2, 1.
    std::ranges::sort(_items, {}, [](const Item& item) { return std::pair(item.place.sortingOrder, item.sequence); });
    // These are indexes into `_items`, so they can be gathered only after the sort.
    _pressables.clear();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (_items[index].handler || _items[index].graphic->TakesPresses()) {
            _pressables.push_back(index);
        }
    }
}

// The place is a copy, so what an object's canvas or modifier changes reaches its children but not
// its siblings. Regions are made in a pass of their own, so a mask also holds for graphics listed
// before it on the same object. Handlers follow graphics, which puts them in front of their own
// object's pictures, and children come later still.
void CanvasStack::Collect(const SceneObject& object, Place place)
{
    for (const auto& component : object.Components()) {
        const Ref<Component> owner(component.get(), component->Life());
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            place.sortingOrder = canvas->SortingOrder();
            _regions.push_back({.owner = owner, .outer = place.region});
            place.region = _regions.size() - 1;
        } else if (auto* modifier = dynamic_cast<IAppearanceModifier*>(component.get())) {
            _regions.push_back({.owner = owner, .modifier = {modifier, component->Life()}, .outer = place.region});
            place.region = _regions.size() - 1;
        }
    }
    const Ref<DropShadow> shadow = object.GetComponent<DropShadow>();
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _items.push_back({place, _items.size(), {graphic, component->Life()}, shadow});
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
            _items.push_back({.place = place, .sequence = _items.size(), .handler = {handler, component->Life()}});
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, place);
    }
}

void CanvasStack::Draw(DrawList& list)
{
    Refresh();
    const Affine& toPixels = Runtime::Get<Viewport>().CanvasToPixels();
    list.SetCanvasScale(toPixels.xAxis.x);
    for (const Item& item : _items) {
        const Region* region = item.graphic ? ShownRegion(item) : nullptr;
        if (region && region->appearance.tint.a > 0.0F && !region->appearance.clip.IsEmpty()) {
            list.SetSortingOrder(item.place.sortingOrder);
            list.PushClip(toPixels.Bounds(region->appearance.clip));
            Guarded([&] { Draw(list, item, region->appearance, toPixels); });
            list.PopClip();
        }
    }
    list.SetSortingOrder(DrawList::Front);
}

// Works from the objects themselves and not from the item list, so it needs no rebuild and sorting
// orders play no part. The appearance is a copy for each call, which keeps one child's modifiers
// from affecting the next child.
void CanvasStack::DrawTree(DrawList& list, const SceneObject& root, Appearance appearance, const Affine& toPixels)
{
    if (!root.IsActiveInHierarchy()) {
        return;
    }
    // Modifiers run before the clip is pushed, since they may narrow it.
    root.ForEachEnabled<IAppearanceModifier>([&](const auto& modifier) { modifier->Modify(appearance); });
    list.PushClip(toPixels.Bounds(appearance.clip));
    root.ForEachEnabled<Graphic>([&](Ref<Graphic> graphic) {
        const Item item{.place = {}, .graphic = std::move(graphic), .shadow = root.GetComponent<DropShadow>()};
        Guarded([&] { Draw(list, item, appearance, toPixels); });
    });
    // The children need no enclosing clip: they start from this appearance, whose clip already
    // holds the limit, and push their own.
    list.PopClip();
    for (const auto& child : root.Children()) {
        DrawTree(list, *child, appearance, toPixels);
    }
}

void CanvasStack::Draw(DrawList& list, const Item& item, const Appearance& appearance, const Affine& toPixels)
{
    Graphic& graphic = *item.graphic;
    // The product applies from right to left: own space to canvas, then the distortion, then
    // pixels.
    const Brush brush{toPixels * appearance.distortion * graphic.Transform().LocalToWorld(),
                      appearance.tint * graphic.Tint()};
    if (brush.color.a <= 0.0F) {
        return;
    }
    // Whether the shadow is enabled is asked at drawing time, because switching it does not make
    // the list anew.
    if (item.shadow && item.shadow->IsEnabled()) {
        Brush shadow{brush.transform, item.shadow->GetColor()};
        // The offset is added after the object's own transform, so the shadow of a turned object
        // still falls the same way. As a vector, it takes the canvas scale but not its shift.
        shadow.transform.origin += toPixels.ApplyToVector(item.shadow->Offset());
        // The shadow fades with its graphic: an alpha of 0.35 under a graphic at 0.5 becomes
        // 0.175.
        shadow.color.a *= brush.color.a;
        graphic.Draw(list, shadow);
    }
    graphic.Draw(list, brush);
}

} // namespace Engine
