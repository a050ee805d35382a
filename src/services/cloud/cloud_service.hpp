#pragma once

#include "engine/ports/game_services.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar {

class ICloudService {
public:
    virtual ~ICloudService() = default;

    /// The game services have answered a sign-in, whatever they said.
    virtual bool IsConnected() const = 0;
};

/// The first step of boot: tries to sign the player in, then has the save service read the saves.
class CludService final : public ICloudService, public ICustomBootInitializable {
public:
    CludService(Ref<ISaveService> saveService, Ref<Engine::IGameServices> gameServices);

    bool IsConnected() const override { return ConnectCompleted; }

    Task<> BootInitializeAsync() override;

private:
    Task<> TryAuth();
    Task<> OnAuthStatusChange(Engine::AuthStatusChange change);

    Ref<ISaveService> _saveService;
    Ref<Engine::IGameServices> _gameServices;
    Subscription _statusChanges;
    TaskCompletionSource<> _answered;
    bool ConnectCompleted = false;
};

} // namespace Quorbel::Rerudar
