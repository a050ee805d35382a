/*
 * Keeps the registered timers of each set and turns those of visible sets into views on the
 * screen. Showing a set tracks its timers: Track subscribes to their starts and time-outs, and
 * ShowView takes a pooled view whenever one of them runs. Time-outs, hiding and a periodic check
 * give the view back through ReturnView. Views and subscriptions are keyed by set and timer
 * together, so one set can be hidden without touching another that holds the same timer. SetUp has
 * to come before a timer is tracked, since the time service is found through the resolver.
 */
#include "services/time/timer_screen/timer_screen.hpp"

#include "engine/assets/content_reference.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "services/time/timer_screen/timer_view.hpp"

namespace Quorbel::Rerudar::TimerScreens {
namespace {

// Limits the idle views that are kept, not the views on show.
constexpr std::size_t PoolCapacity = 10'000;

} // namespace

Task<> TimerScreen::InitializeAsync()
{
    co_await ABaseScreen::InitializeAsync();
    // Checked once here, because the pool and ShowView dereference the default parent without a
    // test of their own.
    if (!_defaultTimersParent) {
        throw std::runtime_error("Default container for timer views is undefined!");
    }
    for (const TimerSetParent& row : _timerSetContainers) {
        // If a set id is listed twice, the later row wins. A row without a container is accepted,
        // and ShowView then uses the default parent.
        _timerSetParents[row.TimerSetId] = row.TimersContainer;
    }
}

void TimerScreen::AddTimer(const std::string& timerSetId, const std::string& timerId, const std::string& iconId)
{
    // Registered even while the set is hidden, so that showing the set later finds it. Adding a
    // known timer again replaces its icon.
    _timerSets[timerSetId][timerId] = iconId;
    if (_visibleTimerSets.contains(timerSetId)) {
        Track(timerSetId, timerId, iconId);
    }
}

void TimerScreen::ShowTimerSet(const std::string& timerSetId, bool exclusively)
{
    if (timerSetId.empty()) {
        Log::Warning("timerSetId is null! Operation failed. No timer set is shown");
        return;
    }
    if (exclusively) {
        for (const auto& [setId, timers] : _timerSets) {
            if (setId != timerSetId) {
                HideTimerSet(setId);
            }
        }
    }
    // A set that is already visible needs nothing more, as AddTimer has tracked its later timers.
    // This comes after the exclusive hiding, which must happen even then.
    if (!_visibleTimerSets.insert(timerSetId).second) {
        return;
    }
    // A copy, since a view shown now may run a callback that registers another timer.
    const auto timers = _timerSets[timerSetId];
    for (const auto& [timerId, iconId] : timers) {
        Track(timerSetId, timerId, iconId);
    }
}

void TimerScreen::HideTimerSet(const std::string& timerSetId)
{
    if (_visibleTimerSets.erase(timerSetId) == 0) {
        return;
    }
    // The registrations in _timerSets stay, so the set can be shown again. The subscriptions go
    // before the view, so that no later start brings it back.
    for (const auto& [timerId, iconId] : _timerSets[timerSetId]) {
        const CombinedId id{timerSetId, timerId};
        _startSubscriptions.erase(id);
        _timeOutSubscriptions.erase(id);
        ReturnView(id);
    }
}

void TimerScreen::OnDestroy()
{
    // The callbacks capture this screen, so they are dropped before the base class tears it down.
    _startSubscriptions.clear();
    _timeOutSubscriptions.clear();
    _stopCheck = {};
    ABaseScreen::OnDestroy();
}

ITimeService& TimerScreen::TimeService() const
{
    if (!_containerResolver) {
        throw std::logic_error("The timer screen tracks timers only once it has been set up with a resolver");
    }
    return *_containerResolver->Resolve<ITimeService>();
}

void TimerScreen::Track(const std::string& setId, const std::string& timerId, const std::string& iconId)
{
    const CombinedId id{setId, timerId};
    // A view exists only after both subscriptions were made, so a timer that has one needs no more
    // than the new icon.
    if (const auto found = _timerViews.find(id); found != _timerViews.end()) {
        found->second->SetIcon(iconId);
        return;
    }
    ITimeService& time = TimeService();
    // The first timer of a sequence is shown as the timer proper and any later one as a cool-down:
    // of a 10 s boost followed by 5 s, index 0 is Timer and index 1 is Cooldown.
    const auto modeOf = [](int timerIndex) { return timerIndex != 0 ? ETimerMode::Cooldown : ETimerMode::Timer; };
    if (!_startSubscriptions.contains(id)) {
        _startSubscriptions[id] = time.SubscribeOnStart(timerId, [this, id, modeOf](int timerIndex, DateTime) {
            // The icon is looked up when the timer starts, not captured, so a change made by
            // AddTimer in the meantime is seen.
            ShowView(id, _timerSets[id.SetId][id.TimerId], modeOf(timerIndex));
        });
    }
    if (!_timeOutSubscriptions.contains(id)) {
        _timeOutSubscriptions[id] = time.SubscribeOnTimeOut(timerId, [this, id](int timerIndex, TimeSpan, int count) {
            // Of two timers, the end of index 0 only halts the view, and the end of index 1 gives
            // it back, since 1 + 1 equals the count.
            if (timerIndex + 1 == count) {
                ReturnView(id);
            } else if (const auto found = _timerViews.find(id); found != _timerViews.end()) {
                // The next timer's start shows it again.
                found->second->Stop();
            }
        });
    }
    // A timer that started before it was tracked will not announce that start again, so its view
    // is shown at once.
    if (const int timerIndex = time.GetActiveTimerIndex(timerId); timerIndex != -1) {
        ShowView(id, iconId, modeOf(timerIndex));
    }
}

void TimerScreen::ShowView(const CombinedId& id, const std::string& iconId, ETimerMode mode)
{
    const auto data = TimeService().GetTimerData(id.TimerId);
    if (!data) {
        Log::Error("Timer {} was not found! No timer view is shown!", id.TimerId);
        return;
    }
    const auto endTime = data->EndTime();
    if (!endTime) {
        Log::Error("The timer {} has no duration! No timer view created!", id.TimerId);
        return;
    }
    // The next timer of a sequence takes over the view of the one before, so a sequence never has
    // two views in one set.
    const auto found = _timerViews.find(id);
    const Ref<TimerView> view = found != _timerViews.end() ? found->second : GetPooledView();
    view->SetIcon(iconId);
    const auto parent = _timerSetParents.find(id.SetId);
    view->Object().SetParent(parent != _timerSetParents.end() && parent->second ? *parent->second
                                                                                : *_defaultTimersParent);
    view->StartTimer(data->StartTime, *endTime, mode == ETimerMode::Cooldown);
    _timerViews[id] = view;
    // Set up with the first view and kept until the screen is destroyed; one check serves all
    // views.
    if (!_stopCheck) {
        _stopCheck = TimeService().DoEachTime([this](int, TimeSpan) { ReturnViewsOfStoppedTimers(); }, 1s, false);
    }
}

// A stopped timer tells nobody, so its view would stay for good.
void TimerScreen::ReturnViewsOfStoppedTimers()
{
    const ITimeService& time = TimeService();
    // Collected first, because ReturnView erases from the map that is being walked.
    std::vector<CombinedId> stopped;
    for (const auto& [id, view] : _timerViews) {
        if (!time.IsActive(id.TimerId)) {
            stopped.push_back(id);
        }
    }
    for (const CombinedId& id : stopped) {
        ReturnView(id);
    }
}

void TimerScreen::ReturnView(const CombinedId& id)
{
    if (const auto found = _timerViews.find(id); found != _timerViews.end()) {
        // Held by a reference of its own, since erasing the entry destroys the one in the map. An
        // id without a view is ignored, so a time-out, a hide and the periodic check may each ask
        // for the same return.
        const Ref<TimerView> view = found->second;
        _timerViews.erase(found);
        ReleaseToPool(view);
    }
}

Ref<TimerView> TimerScreen::GetPooledView()
{
    Ref<TimerView> view;
    // Empty references in the pool are dropped along the way; a new view is made only when no
    // usable one is left.
    while (!view && !_timersPool.empty()) {
        view = _timersPool.back();
        _timersPool.pop_back();
    }
    if (!view) {
        const auto copy =
            Engine::Instantiate(_timerViewTemplate, *_defaultTimersParent, [this](Engine::SceneObject& made) {
                if (_containerResolver) {
                    Engine::InjectTree(*_containerResolver, made);
                }
            });
        view = copy->GetComponent<TimerView>();
        if (!view) {
            // The copy is already in the scene, so it is removed before the error is raised.
            copy->Destroy();
            throw std::runtime_error("The timer view template has no TimerView on its root");
        }
    }
    // Cleared before the object is activated, so that the icon, progress and text of its last
    // timer do not show.
    view->SetIcon("");
    view->SetProgress(0);
    view->SetText("");
    view->Object().SetParent(*_defaultTimersParent);
    view->Object().SetActive(true);
    return view;
}

void TimerScreen::ReleaseToPool(const Ref<TimerView>& view)
{
    // A view held twice in the pool would be handed to two timers at once, and each would
    // overwrite the other's display.
    if (std::ranges::find(_timersPool, view) != _timersPool.end()) {
        Log::Error("The timer view {} was returned to the pool twice", view->Object().Name());
        return;
    }
    view->Stop();
    view->Object().SetParent(*_defaultTimersParent);
    view->Object().SetActive(false);
    if (_timersPool.size() < PoolCapacity) {
        _timersPool.push_back(view);
    } else {
        view->Object().Destroy();
    }
}

ENGINE_REGISTER_COMPONENT(TimerScreen);

} // namespace Quorbel::Rerudar::TimerScreens
