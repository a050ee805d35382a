/*
 * Updates stale object trees, widths first and then heights. `Settle` repeats that pair of passes
 * while the object stays stale, up to a limit, and `RunPass` fits one object, places its children
 * and goes down into the stale ones. Groups and fitters call `FittedSize` and `PreferredSize`
 * during a pass to learn lengths from below.
 */
#include "engine/ui/layout/layout.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/core/unhandled.hpp"
#include "engine/scene/scene_manager.hpp"

namespace Engine {
namespace {

/// A width that follows a height takes a second round. Rules that contradict each other get no more than this a frame.
constexpr int MostRounds = 4;

void FitSelf(const SceneObject& object, Axis axis)
{
    object.ForEachEnabled<LayoutParticipant>([axis](const auto& participant) { participant->FitSelf(axis); });
}

std::optional<float> FirstAnswer(const SceneObject& object, std::optional<float> (LayoutParticipant::*ask)(Axis),
                                 Axis axis)
{
    std::optional<float> answer;
    // Once one participant has answered, the rest are not asked.
    object.ForEachEnabled<LayoutParticipant>(
        [&](const auto& participant) { answer = answer ? answer : ((*participant).*ask)(axis); });
    return answer;
}

} // namespace

Layout::Layout() : _phase(Runtime::Get<FrameLoop>().On(Phase::Layout, &Layout::ForceAll)) {}

void Layout::ForceAll()
{
    for (const auto& scene : Runtime::Get<SceneManager>().Scenes()) {
        for (const auto& root : scene->roots) {
            // One tree whose layout fails leaves the others laid out.
            if (root->IsActiveSelf()) {
                Guarded([&] { Settle(*root); });
            }
        }
    }
}

void Layout::Force(SceneObject& object)
{
    // Ancestors go first, because they may set this object's size. Its own `Settle` is still
    // needed, since a pass skips inactive children.
    if (object.Parent()) {
        Force(*object.Parent());
    }
    Settle(object);
}

float Layout::PreferredSize(const SceneObject& object, Axis axis)
{
    const std::optional<float> children = FirstAnswer(object, &LayoutParticipant::ChildrenSize, axis);
    // A children's size of 0 is an answer too, and keeps the content from being asked.
    return children ? *children : FirstAnswer(object, &LayoutParticipant::ContentSize, axis).value_or(0.0F);
}

float Layout::FittedSize(SceneObject& object, Axis axis)
{
    // A parent measures its children before the pass reaches them, so a stale child has to fit
    // itself now.
    if (object.Transform().IsLayoutStale()) {
        FitSelf(object, axis);
    }
    return object.Transform().Size()[axis];
}

void Layout::Settle(SceneObject& object)
{
    for (int round = 0; round < MostRounds && object.Transform().IsLayoutStale(); ++round) {
        RunPass(object, Horizontal);
        RunPass(object, Vertical);
    }
}

void Layout::RunPass(SceneObject& object, Axis axis)
{
    RectTransform& rect = object.Transform();
    // Fitting comes before placing, which reads the object's size.
    FitSelf(object, axis);
    object.ForEachEnabled<LayoutParticipant>([axis](const auto& participant) { participant->PlaceChildren(axis); });
    const float length = rect.Size()[axis];
    const bool resized = std::exchange(rect._laidOutSize[axis], length) != length;

    bool isChildStale = false;
    for (const auto& child : object.Children()) {
        // Inactive children are marked as well, so they remember the change until they are active.
        child->Transform()._layoutStale |= resized;
        if (child->IsActiveSelf() && child->Transform().IsLayoutStale()) {
            RunPass(*child, axis);
            isChildStale = isChildStale || child->Transform().IsLayoutStale();
        }
    }
    // The horizontal pass leaves everything it visits stale, or the vertical pass would not go
    // down to it. After the vertical one, a child that is still stale keeps its ancestors stale,
    // which gives `Settle` a reason for another round.
    rect._layoutStale = axis == Horizontal || isChildStale;
}

} // namespace Engine
