#pragma once

#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar::Advertisements {

/// Knows the player's age, which is asked once, and whether that makes them a child to advertisers.
class IYoungModeService {
public:
    virtual ~IYoungModeService() = default;

    /// Within a run it is only ever switched on.
    virtual const ReactiveProperty<bool>& YoungModeEnabled() const = 0;
    virtual bool IsAgeAsked() const = 0;

    /// 0 until it has been asked.
    virtual const ReactiveProperty<int>& Age() const = 0;

    /// Stores the age and applies it, a frame later.
    virtual Task<> SetAgeAsync(int age) = 0;

    /// Fires when an age that was set has been stored, and `Age` holds it.
    virtual Observable<> AgeApplied() const = 0;

    /// Reads the stored age. Only the first call does anything.
    virtual Task<> InitializeAsync() = 0;
};

class YoungModeService final : public IYoungModeService {
public:
    struct Data {
        int Age = 0;

        ENGINE_FIELDS(Data, (), Age)
    };

    YoungModeService(Ref<ISaveService> saveService, Named<"saveFileName", std::string> saveFileName);

    const ReactiveProperty<bool>& YoungModeEnabled() const override { return _youngModeEnabled; }
    bool IsAgeAsked() const override { return _isAgeAsked; }
    const ReactiveProperty<int>& Age() const override { return _age; }
    Task<> SetAgeAsync(int age) override;
    Observable<> AgeApplied() const override { return _ageApplied; }
    Task<> InitializeAsync() override;

private:
    void Apply(int age);

    Ref<ISaveService> _saveService;
    std::string _saveFileName;
    ReactiveProperty<bool> _youngModeEnabled;
    ReactiveProperty<int> _age;
    Subject<> _ageApplied;
    bool _isAgeAsked = false;
    bool _initialized = false;
};

} // namespace Quorbel::Rerudar::Advertisements
