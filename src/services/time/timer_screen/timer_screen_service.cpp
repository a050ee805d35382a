/*
 * Remembers which timers belong to which set and which sets are visible, whether or not an overlay
 * is on screen, and passes changes on to the current overlay. When an overlay is shown,
 * ShowScreenByType waits for the stored entries and then fills it from this memory. Hiding the
 * overlay clears the screen but not the memory, so the next one shows the same sets. On the last
 * chance to save, the entries of persistent timers are written back. The installer at the end
 * registers the service together with the provider of its scene.
 */
#include "services/time/timer_screen/timer_screen_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/assets/content_reference.hpp"
#include "framework/ui_scenes/screen_services.hpp"
#include "framework/zarnoc/addressable_scene_resource_provider.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/app_events/application_events_service.hpp"
#include "services/save/save_service.hpp"
#include "services/time/time_service.hpp"

#include <map>
#include <optional>
#include <set>

namespace Quorbel::Rerudar::TimerScreens {

// Adds no code of its own: it joins the scene provider to the interface under which
// TimerScreenService asks for it, which keeps it distinct from other screen providers in the
// container.
class TimerScreenProvider final : public Zarnoc::AddressableSceneResourceProvider<UiScenes::IUiScreen>,
                                  public ITimerScreenProvider {};

/// The overlay's own screen service, beside the main screens and the popups. The stored list is read when an overlay is
/// first shown, and nothing is written before, so a list that was never read is never overwritten.
class TimerScreenService final : public UiScenes::UiScreenService<UiScenes::IUiScreen>, public ITimerScreenService {
public:
    // Has to match the name in the constructor's Named parameter, since the installer supplies the
    // save file's name under it.
    static constexpr std::string_view ParamNameSaveFile = "saveFile";

    TimerScreenService(Ref<ITimerScreenProvider> resourceProvider, Ref<ITimeService> timeService,
                       Ref<ISaveService> saveService, Ref<App::IApplicationEventsService> appEventsService,
                       Named<"saveFile", std::string> saveFile)
        : UiScreenService(Ref<Zarnoc::ITypedResourceProvider<UiScenes::IUiScreen>>(resourceProvider)),
          _timeService(std::move(timeService)),
          _saveService(std::move(saveService)),
          _saveFile(std::move(saveFile.value)),
          _appEventsService(std::move(appEventsService))
    {
        _saveOnLeaving = App::OnLastChanceToSave(*_appEventsService, [this] {
            if (_initialized) {
                _saveService->SaveAsync(_saveFile, SavedEntries()).Forget();
            }
        });
    }

    Task<Ref<UiScenes::IUiScreen>> ShowScreenByType(std::type_index type,
                                                    Brindlework::Setup<UiScenes::IUiScreen> setup) override;
    Task<> HideCurrentScreen() override;

    void AddTimer(const std::string& timerSetId, const std::string& timerId, const std::string& iconId) override
    {
        auto& timers = _timerData[timerSetId];
        if (timers.contains(timerId)) {
            Log::Warning("Timer {} was already in the timer set {}. It's icon will be updated", timerId, timerSetId);
        }
        // A timer is held once per set, so adding it again replaces its entry; the same timer in
        // another set has an entry of its own.
        timers.insert_or_assign(timerId, ScreenTimerData{timerSetId, timerId, iconId});
        if (_currentTimerScreen) {
            _currentTimerScreen->AddTimer(timerSetId, timerId, iconId);
        }
    }

    void ShowTimerSet(const std::string& timerSetId, bool exclusively) override
    {
        if (exclusively) {
            for (const auto& [setId, timers] : _timerData) {
                if (setId != timerSetId) {
                    HideTimerSet(setId);
                }
            }
        }
        // Recorded without an overlay as well, so a set can be shown first and appears once an
        // overlay comes up.
        _visibleTimerSets.insert(timerSetId);
        if (_currentTimerScreen) {
            _currentTimerScreen->ShowTimerSet(timerSetId, exclusively);
        }
    }

    void HideTimerSet(const std::string& timerSetId) override
    {
        _visibleTimerSets.erase(timerSetId);
        if (_currentTimerScreen) {
            _currentTimerScreen->HideTimerSet(timerSetId);
        }
    }

    void HideAllTimerSets() override
    {
        // Walks a copy, because HideTimerSet erases from _visibleTimerSets and would invalidate
        // the loop's iterator.
        for (const std::string& setId : std::set(_visibleTimerSets)) {
            HideTimerSet(setId);
        }
        _visibleTimerSets.clear();
    }

private:
    Task<> ReadStoredEntries();
    std::vector<ScreenTimerData> SavedEntries() const;

    Ref<ITimeService> _timeService;
    Ref<ISaveService> _saveService;
    std::string _saveFile;
    Ref<App::IApplicationEventsService> _appEventsService;
    // Null while no overlay is shown; changes are then only remembered.
    Ref<ITimerScreen> _currentTimerScreen;
    std::set<std::string> _visibleTimerSets;
    std::map<std::string, std::map<std::string, ScreenTimerData>> _timerData;
    // Guards the save: while it is false, the callback in the constructor writes nothing.
    bool _initialized = false;
    // Empty until the first overlay is shown, then kept for good, so the list is read once and
    // later overlays await the finished read.
    std::optional<Task<>> _storedEntriesRead;
    // Declared last and therefore destroyed first, so the callback is gone before the members it
    // reads.
    Subscription _saveOnLeaving;
};

Task<Ref<UiScenes::IUiScreen>> TimerScreenService::ShowScreenByType(std::type_index type,
                                                                    Brindlework::Setup<UiScenes::IUiScreen> setup)
{
    Ref<UiScenes::IUiScreen> screen = co_await UiScreenService::ShowScreenByType(type, std::move(setup));
    // Other kinds of screen are returned as they are, without starting the read.
    if (const auto timerScreen = screen.As<ITimerScreen>()) {
        _currentTimerScreen = timerScreen;
        // A screen shown while the list is read waits for the same read, so that it gets the stored entries too.
        if (!_storedEntriesRead) {
            _storedEntriesRead = ReadStoredEntries();
        }
        co_await *_storedEntriesRead;
        // During the wait the overlay may have been hidden, or another may have taken its place;
        // the one that is no longer current is left unfilled.
        if (_currentTimerScreen == timerScreen) {
            // Both loops walk copies, since showing a timer may run a callback that registers
            // another timer or changes the visible sets.
            for (const std::string& setId : std::set(_visibleTimerSets)) {
                for (const auto& [timerId, entry] : std::map(_timerData[setId])) {
                    timerScreen->AddTimer(setId, timerId, entry.IconId);
                }
                // Not exclusive, as each set would otherwise hide those before it: with "boosts"
                // and "misc" visible, only "misc" would remain.
                timerScreen->ShowTimerSet(setId, false);
            }
        }
    }
    co_return screen;
}

Task<> TimerScreenService::HideCurrentScreen()
{
    // The field is cleared before the wait below, so calls that arrive while the screen is closing
    // are remembered but no longer sent to it. The sets are hidden on the screen itself, not
    // through HideTimerSet of this service, which would also forget that they are visible.
    if (const auto screen = std::exchange(_currentTimerScreen, nullptr)) {
        for (const auto& [setId, timers] : _timerData) {
            screen->HideTimerSet(setId);
        }
    }
    co_await UiScreenService::HideCurrentScreen();
}

Task<> TimerScreenService::ReadStoredEntries()
{
    const auto loaded = co_await _saveService->LoadAsync<std::vector<ScreenTimerData>>(_saveFile);
    if (!loaded.Successful) {
        Log::Warning("Screen timers were not loaded due to {}", loaded.ErrorMessage);
    } else {
        for (const ScreenTimerData& entry : loaded.ResultData) {
            auto& timers = _timerData[entry.TimerSetId];
            // What was added before or during the read wins over the stored entry: if "demo_boost"
            // was added with the icon "x2" and is stored with another, "x2" stays. Of two stored
            // entries for the same set and timer, the first is kept.
            if (const auto found = timers.find(entry.TimerId); found != timers.end()) {
                Log::Warning("Timer {} has already been added into {} with icon {}. Copy of it with icon {} is skipped "
                             "(not loaded)",
                             entry.TimerId, entry.TimerSetId, found->second.IconId, entry.IconId);
                continue;
            }
            timers.emplace(entry.TimerId, entry);
        }
    }
    // Set only after the stored entries are merged in, so a save that falls into the read cannot
    // write a partial list.
    _initialized = true;
}

std::vector<ScreenTimerData> TimerScreenService::SavedEntries() const
{
    std::vector<ScreenTimerData> entries;
    for (const auto& [setId, timers] : _timerData) {
        for (const auto& [timerId, entry] : timers) {
            // Asked at the moment of saving, so what counts is whether the timer is persistent
            // then, not when it was added. A timer in two sets gives two entries, each with its
            // own set id.
            if (_timeService->IsPersistent(timerId)) {
                entries.push_back(entry);
            }
        }
    }
    return entries;
}

namespace Config {

class TimerScreenServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.RegisterInstance(CreateTimerScreenProvider()).As<ITimerScreenProvider>();
        builder.Register<TimerScreenService>().As<ITimerScreenService>().WithParameter(
            std::string(TimerScreenService::ParamNameSaveFile), _saveFile);
    }

private:
    std::shared_ptr<TimerScreenProvider> CreateTimerScreenProvider() const
    {
        auto provider = std::make_shared<TimerScreenProvider>();
        // Registered under the screen's interface, the type by which callers name the overlay in
        // ShowScreen.
        provider->RegisterScene<ITimerScreen>(_timersScreen);
        return provider;
    }

    Engine::SceneReference _timersScreen;
    // Applies unless the installer's asset sets another name, as the field is one of its
    // serialized ones.
    std::string _saveFile = "GlobalScreenTimers";

    ENGINE_FIELDS(TimerScreenServiceInstaller, (), _timersScreen, _saveFile)
};
ENGINE_REGISTER_ASSET(TimerScreenServiceInstaller);

} // namespace Config
} // namespace Quorbel::Rerudar::TimerScreens
