#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/ui_scenes/ui_screen_service.hpp"
#include "framework/zarnoc/typed_resource_provider.hpp"

#include <string>

namespace Engine {
class Container;
class Sprite;
} // namespace Engine

namespace Quorbel::Rerudar::TimerScreens {

/// One timer shown on the overlay: a time-service timer under a named set, with the icon it is shown with.
struct ScreenTimerData {
    std::string TimerSetId;
    std::string TimerId;
    std::string IconId;

    std::string ToString() const { return TimerSetId + "/" + TimerId + "(" + IconId + ")"; }

    ENGINE_FIELDS(ScreenTimerData, (), TimerSetId, TimerId, IconId)
};

/// One running timer on screen: a bar that fills during the span, then a full bar and the seconds left during the
/// cool-down.
class ITimerView {
public:
    virtual ~ITimerView() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual void SetIcon(const std::string& iconId) = 0;
    /// Kept between 0 and 1.
    virtual void SetProgress(float progress01) = 0;
    virtual void SetProgressSprite(const Engine::Sprite& sprite) = 0;
    virtual void StartTimer(DateTime startTime, DateTime endTime, bool coolDownMode) = 0;
};

/// The overlay itself. `SetUp` hands it the container that its views are injected from, before its first timer.
class ITimerScreen : public virtual UiScenes::IUiScreen {
public:
    virtual void AddTimer(const std::string& timerSetId, const std::string& timerId, const std::string& iconId) = 0;
    virtual void SetUp(Ref<Engine::Container> resolver) = 0;
    virtual void ShowTimerSet(const std::string& timerSetId, bool exclusively) = 0;
    virtual void HideTimerSet(const std::string& timerSetId) = 0;
};

class ITimerScreenProvider : public virtual Zarnoc::ITypedResourceProvider<UiScenes::IUiScreen> {};

/// Keeps the registered timers and the visible sets whether or not the overlay is shown, and hands them to each overlay
/// that is shown. Registrations of persistent timers are saved on quitting and when the focus goes, once the stored
/// list has been read, which happens when the overlay is first shown.
class ITimerScreenService : public virtual UiScenes::IUiScreenService<UiScenes::IUiScreen> {
public:
    /// A second registration of a timer in a set changes its icon.
    virtual void AddTimer(const std::string& timerSetId, const std::string& timerId, const std::string& iconId) = 0;
    /// Exclusively hides every other set.
    virtual void ShowTimerSet(const std::string& timerSetId, bool exclusively) = 0;
    virtual void HideTimerSet(const std::string& timerSetId) = 0;
    virtual void HideAllTimerSets() = 0;
};

} // namespace Quorbel::Rerudar::TimerScreens

namespace Quorbel {
using Rerudar::TimerScreens::ITimerScreen;
using Rerudar::TimerScreens::ITimerScreenService;
} // namespace Quorbel
