/*
 * Turns saved prop levels into what the room shows. UpdateProps compares them with the grades on
 * show and fills _queueElements, which QueuepropsUpgrade empties before it zooms. Configure runs
 * both for the first showing; after a purchase only the queue is refilled, and the shop starts the
 * showing once its panel has closed.
 */
#include "game/rooms/props/props_brain.hpp"

#include "engine/animation/particle_system.hpp"
#include "engine/reactive/interval.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/rooms/brain/room_brain.hpp"
#include "game/rooms/characters/character_animation_handler.hpp"
#include "game/rooms/effects/vfx_view.hpp"
#include "game/rooms/shop/local_room_shop.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

/// The width of a prop over which the upgrade effect plays at the size it was authored.
constexpr float UsualPropWidth = 300.0F;

void PlayOver(Engine::SceneObject& prop, const Engine::Prefab& effect)
{
    const Engine::Vec2 size = prop.Transform().Size();
    Engine::Instantiate(effect, prop, [&](Engine::SceneObject& copy) {
        copy.Transform().SetSize(size);
        if (const auto particles = copy.GetComponent<Engine::ParticleSystem>()) {
            // Particles scale by width alone: a prop 450 wide gives 450 / 300 = 1.5.
            particles->SetParticleScale(size.x / UsualPropWidth);
        }
    });
}

} // namespace

ENGINE_REGISTER_COMPONENT(PropsBrain);

void PropsBrain::Configure(ConfigureRoomData data, Ref<IBusService> busService)
{
    _busService = std::move(busService);
    _balancer = std::move(data.balancer);
    for (const auto& view : _charactersViews) {
        view->Configure(_balancer);
    }

    // UpdateProps reads with at(), which throws on a missing key, and the shop makes its rows from
    // these entries, so the gaps are filled before both.
    AddUnsavedProps(*data.saveData);
    UpdateProps(*data.saveData, true);
    QueuepropsUpgrade().Forget();

    _shop = std::move(data.localRoomShop);
    _shop->Configure(data.saveData, *this, _balancer);
    SubscribeToShop();

    Engine::Interval(std::chrono::milliseconds(_helpersFramesRate)).Subscribe([this] { StepHelpers(); }).AddTo(*this);
}

void PropsBrain::SubscribeToShop()
{
    if (!_shop || !IsActiveAndEnabled()) {
        return;
    }
    // Configure and OnEnable both come here; dropping the old subscriptions keeps a tap from being
    // handled twice.
    _handlers.clear();
    _handlers.push_back(_shop->Room()->OnClicked().Subscribe([this] { ClickHandler(); }));
    _handlers.push_back(_shop->Room()->OnWorckload().Subscribe([this](float velocity) { WorkloadHandler(velocity); }));
    _handlers.push_back(_shop->OnPropsUpgraded().Subscribe(
        [this](const RoomProps& props, bool isFirst) { UpdateProps(props, isFirst); }));
}

Ref<PropView> PropsBrain::FindProp(const std::string& key) const
{
    const auto found = std::ranges::find(_propsViews, key, [](const Ref<PropView>& view) { return view->Key; });
    return found == _propsViews.end() ? nullptr : *found;
}

Task<> PropsBrain::QueuepropsUpgrade()
{
    // A purchase may replace the queue between two frames.
    for (auto left = _queueElements.size(); left > 0 && !_queueElements.empty(); --left) {
        ShowGrade(_queueElements.front());
        // Popped before the wait: if UpdateProps refills the queue meanwhile, a later pop would
        // discard a new change.
        _queueElements.pop_front();
        co_await NextFrame(Lifetime());
    }
    // The zoom counts only the markers that are switched on when it is made, so the new looks must
    // be in place first.
    co_await Zoom();
}

void PropsBrain::Validate()
{
    for (const auto& view : _propsViews) {
        if (FindProp(view->Key) != view) {
            throw std::invalid_argument(fmt::format("two props have the key '{}'", view->Key));
        }
    }
}

void PropsBrain::AddUnsavedProps(RoomProps& data) const
{
    for (int id = 0; const auto& view : _propsViews) {
        // The id counts views, not insertions: with B alone saved out of A, B and C, A gets 0 and
        // C gets 2. A saved entry is left as it is.
        data.try_emplace(view->Key, PropData{.CurrentID = id++, .StartGrade = view->StartGrade});
    }
}

void PropsBrain::UpdateProps(const RoomProps& data, bool isFirst)
{
    const int buildId = _busService->GetRoomBuildId(_balancer->_moneyKey(), _balancer->RoomName()).value_or(0);

    // Clearing loses no change: one that was still waiting differs from the grade on show, so the
    // loop queues it again.
    _queueElements.clear();
    for (const auto& view : _propsViews) {
        const int level = data.at(view->Key).CurrentLevel;
        if (level == 0 && !view->IsExistInStart) {
            view->SetDisable();
            continue;
        }
        view->ShowDetails(level);
        // A hidden prop also reads as grade 0, so one at that grade is always shown again.
        const Grade& grade = view->GetCurrentGrade(level, _balancer->GetGradeSwichLevel(buildId));
        if (isFirst || grade.GradeNumber == 0 || grade.GradeNumber != view->CurrentGradeNumber()) {
            _queueElements.push_back({view, grade});
        }
    }
}

void PropsBrain::ShowGrade(const QueueElement& change) const
{
    const auto& [view, grade] = change;
    // Read before SeetGradeStetes moves the shown number on. A hidden prop reads as 0, so one
    // bought at grade 0 appears without the effect.
    const bool isNew = grade.GradeNumber != view->CurrentGradeNumber();
    view->SeetGradeStetes(grade.GradeNumber);
    if (isNew && UpgradeVFX) {
        PlayOver(*grade.Obj, UpgradeVFX);
    }
}

Task<> PropsBrain::Zoom()
{
    // Ends the loop of an earlier call, so that two loops do not shrink the room together.
    const CancellationToken replaced = _zooming.Restart();
    RoomZoom zoom = NewZoom();
    while (!replaced.IsCancellationRequested() && zoom.Step(Time::Delta())) {
        co_await NextFrame(Lifetime());
    }
}

void PropsBrain::ClickHandler() const
{
    _originAnimator->OnNextFrameTrigger();
}

void PropsBrain::WorkloadHandler(float clickVelocity) const
{
    // States come in rising order, and the last threshold exceeded wins. By default 20 exceeds 5
    // and 15 but not 25, giving 1; exactly 5 exceeds none and leaves -1.
    int workload = -1;
    for (const auto& [state, threshold] : _workloadStates) {
        if (clickVelocity > static_cast<float>(threshold)) {
            workload = state;
        }
    }
    _originAnimator->SetWorkloadValue(static_cast<float>(workload));
}

void PropsBrain::StepHelpers() const
{
    for (const Character& helper : _helpersAnimators) {
        helper->OnNextFrameTrigger();
    }
}

} // namespace Quorbel::Rerudar
