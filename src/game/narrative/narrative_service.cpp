/*
 * Queues narratives as popups and keeps navigation held from the request until the popup takes
 * over. Both Play overloads wrap their arguments in a function and pass it to Enqueue, which runs
 * it once the queue delivers the popup. When the popup reports that it has played to its end,
 * Complete runs the caller's callback and hides the popup. The installer at the end registers the
 * service and the two record players.
 */
#include "game/narrative/narrative_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/unhandled.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/narrative/narrative_screen.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/navigation/main_screen_service.hpp"

#include <utility>

namespace Quorbel::Rerudar {
namespace {

constexpr int BootPriority = 100;

/// Holds navigation for a request that waits in the queue, until the popup has taken a hold of its own. If the popup
/// never takes over, because the queue was emptied or its scene failed to load, the hold goes with the request.
class QueuedFlag final {
public:
    explicit QueuedFlag(Ref<View::IMainScreenService> mainScreenService)
        : _mainScreenService(std::move(mainScreenService))
    {
        _mainScreenService->SetNarrative(true);
    }

    QueuedFlag(const QueuedFlag&) = delete;

    ~QueuedFlag() { Release(); }

    void Release()
    {
        // The exchange empties the reference, so the destructor after an explicit Release does not
        // lift the hold twice.
        if (const auto mainScreenService = std::exchange(_mainScreenService, nullptr)) {
            mainScreenService->SetNarrative(false);
        }
    }

private:
    Ref<View::IMainScreenService> _mainScreenService;
};

class NarrativeService final : public INarrativeService, public ICustomBootInitializable {
public:
    NarrativeService(Ref<IPopupService> popupService, Ref<View::IMainScreenService> mainScreenService)
        : ICustomBootInitializable(BootPriority),
          _popupService(std::move(popupService)),
          _mainScreenService(std::move(mainScreenService))
    {}

    Task<> BootInitializeAsync() override { return CompletedTask(); }

    void Play(NarrativeType type) override
    {
        Enqueue([type](INarrativeScreen& popup) { return popup.Play(type); }, {});
    }

    void Play(std::string key, int id, std::function<void()> onCompleted) override
    {
        const auto play = [this, key = std::move(key), id](INarrativeScreen& popup) {
            // The mask is read when the popup is ready, not when Play is called, so one set while
            // the request waits is the one used. The overload that takes a type passes no mask.
            popup.SetBlackEffectRect(_maskRect);
            return popup.Play(key, id);
        };
        Enqueue(play, std::move(onCompleted));
    }

    void SetBlackEffectRect(Ref<Engine::SceneObject> maskRect) override { _maskRect = std::move(maskRect); }

private:
    void Enqueue(std::function<Task<>(INarrativeScreen&)> play, std::function<void()> onCompleted)
    {
        // Shared ownership lets the copyable queue callback carry a flag that cannot itself be
        // copied; the hold ends at Release or with the last copy of the callback.
        const auto flag = std::make_shared<QueuedFlag>(_mainScreenService);
        _popupService->AddForcePopupToQueue<INarrativeScreen>([=, this](INarrativeScreen& popup) {
            // Subscribed before play starts, so an end reported during the first steps of play is
            // not missed.
            popup.OnHideScreen().Subscribe([=, this] { Complete(onCompleted); }).AddTo(popup);
            // The popup holds navigation from the start of its play.
            play(popup).Forget();
            // Comes after play has begun, so the two holds overlap and navigation is not freed in
            // between.
            flag->Release();
        });
    }

    void Complete(const std::function<void()>& onCompleted)
    {
        // The callback is optional, and the overload that takes a type passes an empty one. It
        // runs before the popup is told to hide.
        if (onCompleted) {
            Engine::Guarded(onCompleted);
        }
        _popupService->HideCurrentScreen().Forget();
    }

    Ref<IPopupService> _popupService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<Engine::SceneObject> _maskRect;
};

class NarrativeServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Registered under both interfaces, so the service can be found by features and by the
        // boot sequence.
        builder.Register<NarrativeService>().As<INarrativeService, ICustomBootInitializable>();
        builder.Register<RoomNarrativeRecordPlayer>();
        builder.Register<RoadmapNarrativeRecordPlayer>();
    }

    ENGINE_FIELDS(NarrativeServiceInstaller, ())
};
ENGINE_REGISTER_ASSET(NarrativeServiceInstaller);

} // namespace
} // namespace Quorbel::Rerudar
