/*
 * Places a marker image on each grade of the props, then scales the room's root down once a frame
 * until the markers show. CreateObjects has to fill _renderers before the component is enabled,
 * since OnEnable starts Zoom only when that list has entries. Zoom copies the active markers into
 * _targetRenderers, and AllVisible tests that copy against the viewport.
 */
#include "game/shell/debug/test_new_zoomer.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/viewport.hpp"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(TestNewZoomer);

using namespace Engine::Prelude;

namespace {

// Taken off the scale in the first frame. Losing 1/500 per second, it reaches zero after 0.1 * 500
// = 50 seconds.
constexpr float FirstStep = 0.1F;
// The step shrinks by a frame's length over this many seconds.
constexpr float StepFade = 500;

Engine::Vec2 ViewCentre()
{
    return Engine::Runtime::Get<Engine::Viewport>().Size() * 0.5F;
}

} // namespace

void TestNewZoomer::CreateObjects()
{
    _renderers.clear();
    if (!_propsBrain) {
        return;
    }
    const Engine::Vec2 centre = ViewCentre();
    for (const Ref<Quorbel::Rerudar::PropView>& prop : _propsBrain->PropViews()) {
        for (const Quorbel::Rerudar::Grade& grade : prop->Grades) {
            Engine::SceneObject& parent = *grade.Obj;
            const Engine::Vec2 size = parent.Transform().Size();
            const Engine::Vec2 at = parent.Transform().WorldPosition();
            // The signs point away from the view's centre: a 100 by 40 grade with a larger x and a
            // smaller y than the centre gets its marker at (50, -20).
            const Engine::Vec2 away(at.x > centre.x ? 0.5F : -0.5F, at.y > centre.y ? 0.5F : -0.5F);
            const Ref<Engine::SceneObject> marker = Engine::Instantiate(_spriteMarkerTemplate, parent);
            marker->Transform().SetPosition(size * away);
            _renderers.push_back(marker->GetComponent<Engine::Image>());
        }
    }
}

void TestNewZoomer::OnEnable()
{
    if (!_renderers.empty()) {
        Zoom().Forget();
    }
}

Task<> TestNewZoomer::Zoom()
{
    _targetRenderers.clear();
    std::ranges::copy_if(_renderers, std::back_inserter(_targetRenderers),
                         [](const Ref<Engine::Image>& marker) { return marker->Object().IsActiveInHierarchy(); });
    float step = FirstStep;
    while (!AllVisible() && step > 0) {
        // StartScale is applied before it is lowered, and it keeps its value between runs, so a
        // later enable goes on from there.
        _targetRootScaler->Transform().SetScale(Engine::Vec2(StartScale));
        StartScale -= step;
        step = std::max(0.0F, step - Time::DeltaSeconds() / StepFade);
        co_await NextFrame(Lifetime());
    }
}

// Seen is anything of it inside the canvas.
bool TestNewZoomer::AllVisible() const
{
    const Engine::Rect view{Engine::Vec2(0.0F), Engine::Runtime::Get<Engine::Viewport>().Size()};
    // With no active markers this is true, so Zoom ends without touching the scale.
    return std::ranges::all_of(_targetRenderers, [&view](const Ref<Engine::Image>& marker) {
        return marker->Object().Transform().WorldBounds().Overlaps(view);
    });
}
