#pragma once

#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/base_popup.hpp"

namespace Quorbel::Rerudar {

class IDailyRewardPopup : public virtual IPopup {
public:
    /// Clicks of the plain claim button.
    virtual Observable<> OnCalm() const = 0;
    /// Clicks of the advert button.
    virtual Observable<> OnReward() const = 0;
    /// Clicks of a spare button that stays hidden.
    virtual Observable<> OnFakeCalm() const = 0;

    virtual void SetRewardText(float rewardValue, std::string_view coinsKey, TimeSpan offline,
                               bool isMaxOfflineTime) = 0;
};

/// The offline-income popup. The plain claim appears a moment after the rest, so that the advert's offer is seen.
class DailyRewardPopup final : public ABasePopup, public IDailyRewardPopup {
public:
    DailyRewardPopup() : ABasePopup(PopupType::DAILY_REWARD) {}

    Task<> Show() override;

    Observable<> OnCalm() const override { return _calmButton->OnClick(); }
    Observable<> OnReward() const override { return _rewardButton->OnClick(); }
    Observable<> OnFakeCalm() const override { return _fakeCoinsAdd->OnClick(); }

    void SetRewardText(float rewardValue, std::string_view coinsKey, TimeSpan offline, bool isMaxOfflineTime) override;

private:
    void OnEnable() override { _fakeCoinsAdd->Object().SetActive(false); }
    void OnDisable() override { _claimWait.Restart(); }

    Task<> RevealClaim();

    Ref<Engine::Button> _calmButton;
    Ref<Engine::Button> _rewardButton;
    Ref<Engine::Button> _fakeCoinsAdd;
    Ref<Engine::Label> _rewardText;
    Ref<Engine::Label> _offlineTimeText;
    Ref<Engine::SceneObject> _maximumOffline;

    CancellationTokenSource _claimWait;

    ENGINE_FIELDS(DailyRewardPopup, (ABasePopup), _calmButton, _rewardButton, _fakeCoinsAdd, _rewardText,
                  _offlineTimeText, _maximumOffline)
};

} // namespace Quorbel::Rerudar
