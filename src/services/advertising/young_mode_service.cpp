/*
 * Loads and stores the player's age and derives young mode from it. Both the stored age and a
 * newly set one go through `Apply`, but only a new one fires `AgeApplied`.
 */
#include "services/advertising/young_mode_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::Rerudar::Advertisements {
namespace {

// Inclusive: 12 switches young mode on, 13 does not.
constexpr int OldestYoungAge = 12;

class YoungModeServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<YoungModeService>().As<IYoungModeService>().WithParameter("saveFileName", SaveFileName);
    }

private:
    std::string SaveFileName = "YoungMode";

    ENGINE_FIELDS(YoungModeServiceInstaller, (), SaveFileName)
};
ENGINE_REGISTER_ASSET(YoungModeServiceInstaller);

} // namespace

YoungModeService::YoungModeService(Ref<ISaveService> saveService, Named<"saveFileName", std::string> saveFileName)
    : _saveService(std::move(saveService)), _saveFileName(std::move(saveFileName.value))
{}

Task<> YoungModeService::InitializeAsync()
{
    if (_initialized) {
        co_return;
    }
    // With nothing stored, the age stays 0 and `IsAgeAsked` stays false.
    if (const auto stored = co_await _saveService->LoadAsync<Data>(_saveFileName); stored.Successful) {
        Apply(stored.ResultData.Age);
        _isAgeAsked = true;
    }
    _initialized = true;
}

Task<> YoungModeService::SetAgeAsync(int age)
{
    co_await NextFrame();
    // Saved before it is applied, so listeners hear of an age only once the save has finished.
    co_await _saveService->SaveAsync(_saveFileName, Data{age});
    Apply(age);
    _ageApplied.Emit();
    _isAgeAsked = true;
}

void YoungModeService::Apply(int age)
{
    // There is no branch that switches the mode off. It is set before the age, so that observers
    // of the age find the mode already up to date.
    if (age <= OldestYoungAge) {
        _youngModeEnabled.Set(true);
    }
    _age.Set(age);
}

} // namespace Quorbel::Rerudar::Advertisements
