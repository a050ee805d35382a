#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "services/time/time_service.hpp"
#include "services/time/timer_screen/timer_screen_service.hpp"

#include <map>
#include <set>

namespace Engine {
class Container;
}

namespace Quorbel::Rerudar::TimerScreens {

class TimerView;

enum class ETimerMode { Timer = 0, Cooldown = 1 };

/// The overlay: a view for each running timer of its visible sets, in the set's own container or the default one. A
/// timer may be in several sets, each with its own view. Views come from a pool and go back to it when the last timer
/// of their sequence ends or their set is hidden.
class TimerScreen final : public UiScenes::ABaseScreen, public ITimerScreen {
public:
    struct TimerSetParent {
        std::string TimerSetId;
        Ref<Engine::SceneObject> TimersContainer;

        ENGINE_FIELDS(TimerSetParent, (), TimerSetId, TimersContainer)
    };

    Task<> InitializeAsync() override;

    void AddTimer(const std::string& timerSetId, const std::string& timerId, const std::string& iconId) override;
    void SetUp(Ref<Engine::Container> resolver) override { _containerResolver = std::move(resolver); }
    void ShowTimerSet(const std::string& timerSetId, bool exclusively) override;
    void HideTimerSet(const std::string& timerSetId) override;

private:
    struct CombinedId {
        std::string SetId;
        std::string TimerId;

        auto operator<=>(const CombinedId&) const = default;
    };

    void OnDestroy() override;
    void Track(const std::string& setId, const std::string& timerId, const std::string& iconId);
    void ShowView(const CombinedId& id, const std::string& iconId, ETimerMode mode);
    void ReturnView(const CombinedId& id);
    void ReturnViewsOfStoppedTimers();
    Ref<TimerView> GetPooledView();
    void ReleaseToPool(const Ref<TimerView>& view);
    ITimeService& TimeService() const;

    Engine::Prefab _timerViewTemplate;
    Ref<Engine::SceneObject> _defaultTimersParent;
    std::vector<TimerSetParent> _timerSetContainers;

    Ref<Engine::Container> _containerResolver;
    std::vector<Ref<TimerView>> _timersPool;
    std::map<std::string, std::map<std::string, std::string>> _timerSets;
    std::map<std::string, Ref<Engine::SceneObject>> _timerSetParents;
    std::map<CombinedId, Ref<TimerView>> _timerViews;
    std::set<std::string> _visibleTimerSets;
    std::map<CombinedId, Subscription> _startSubscriptions;
    std::map<CombinedId, Subscription> _timeOutSubscriptions;
    Subscription _stopCheck;

    ENGINE_FIELDS(TimerScreen, (UiScenes::ABaseScreen), _timerViewTemplate, _defaultTimersParent, _timerSetContainers)
};

} // namespace Quorbel::Rerudar::TimerScreens
