/*
 * Asks for a sign-in at boot and then has the save service read the saves. An answer completes
 * _answered at once and sets ConnectCompleted a little later, and TryAuth waits for both. A
 * refused or unanswered sign-in does not stop boot, which goes on to ActualizeData.
 */
#include "services/cloud/cloud_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/async/time_limit.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/cloud/cloud_copy.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr auto WaitAfterAnswer = 1000ms;

} // namespace

CludService::CludService(Ref<ISaveService> saveService, Ref<Engine::IGameServices> gameServices)
    : _saveService(std::move(saveService)), _gameServices(std::move(gameServices))
{}

Task<> CludService::BootInitializeAsync()
{
    // Subscribed before TryAuth sends its request, so that a quick answer is not missed.
    _statusChanges =
        _gameServices->OnAuthStatusChange([this](const auto& change) { OnAuthStatusChange(change).Forget(); });
    if (_gameServices->IsSignedIn()) {
        Log::Info("DEBUG_TEST: Alredy authenticated");
    } else {
        Log::Info("DEBUG_TEST: TryAuth");
        co_await TryAuth();
    }
    Log::Info("DEBUG_TEST: Await ActualizeData()");
    co_await _saveService->ActualizeData();
    Log::Info("DEBUG_TEST: Await Completed");
}

Task<> CludService::TryAuth()
{
    if (!_gameServices->IsAvailable()) {
        co_return;
    }
    co_await NextFrame();
    _gameServices->RequestSignIn();
    // Only the answer is held to the time limit of 10 s; waiting for ConnectCompleted then adds
    // about 1 s.
    if (co_await Engine::EndsWithin(_answered.GetTask(), Peristence::GameServicesTimeLimit)) {
        co_await WaitUntil([this] { return ConnectCompleted; });
    } else {
        // With the subscription gone, a late answer can no longer set ConnectCompleted while the
        // game runs.
        _statusChanges.Dispose();
        Log::Warning("[Cloud]: The sign-in was not answered; going on without it");
    }
}

// Takes the change by value, since the coroutine outlives the call that brought it. Only the first
// change counts, as the subscription ends here.
Task<> CludService::OnAuthStatusChange(Engine::AuthStatusChange change)
{
    _statusChanges.Dispose();
    _answered.TrySetResult();
    Log::Error("DEBUG_TEST: Call auth status change event");
    if (!change.error) {
        Log::Info("\nDEBUG_TEST: Received auth status change event\nDEBUG_TEST: Auth status: {}\nDEBUG_TEST: Local "
                  "player: {}",
                  Engine::EnumName(change.status), change.player.value_or(""));
    }
    co_await Delay(WaitAfterAnswer);
    ConnectCompleted = true;
}

namespace Config {

class CloudServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<CludService>().As<ICloudService, ICustomBootInitializable>();
    }
};
ENGINE_REGISTER_ASSET(CloudServiceInstaller);

} // namespace Config
} // namespace Quorbel::Rerudar
