/*
 * Fills the offline-income popup with the amount, its currency icon and the time away, and holds
 * back the plain claim button for three seconds after the popup has been shown. The wait hangs on
 * a token that is renewed whenever the popup is disabled, so it belongs to a single showing.
 */
#include "game/economy/offline/daily_reward_popup.hpp"

#include "engine/scene/component_type.hpp"
#include "framework/util/countdown_text.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/economy/icons_constants.hpp"
#include "game/economy/money_container.hpp"

#include <array>
#include <limits>

namespace Quorbel::Rerudar {
namespace {

constexpr auto ClaimDelay = 3s;

std::string AmountText(float amount)
{
    using Util::NumbersFormater::FormatNumberNoAlloc;
    std::array<char, 64> buffer{};
    std::size_t length = 0;
    // A float of 2^64 or more does not fit the integer, and converting it would be undefined, so
    // the largest integer stands in. From 100 up the fraction is cut: 150.7 becomes 150.
    if (amount >= MoneyLimit) {
        length = FormatNumberNoAlloc(std::numeric_limits<std::uint64_t>::max(), buffer);
    } else if (amount >= 100.0F) {
        length = FormatNumberNoAlloc(static_cast<std::uint64_t>(amount), buffer);
    } else {
        length = FormatNumberNoAlloc(amount, buffer, {}, {}, amount < 10.0F ? 2 : 1);
    }
    return {buffer.end() - length, buffer.end()};
}

std::string_view IconOf(std::string_view moneyKey)
{
    if (moneyKey == "DozOduzi") {
        return IconsConstants::DozOduzi;
    }
    if (moneyKey == "ShitBucks") {
        return IconsConstants::ShitBucks;
    }
    // Any other key gets the coin icon.
    return moneyKey == "SmokeCoins" ? IconsConstants::SmokeCoins : IconsConstants::Coin;
}

} // namespace

ENGINE_REGISTER_COMPONENT(DailyRewardPopup);

Task<> DailyRewardPopup::Show()
{
    // Hidden before the base popup is shown, since an earlier showing may have left it visible.
    _calmButton->Object().SetActive(false);
    co_await ABasePopup::Show();
    // The popup may have been disabled during the await; a wait started now would miss that
    // cancellation.
    if (IsActiveAndEnabled()) {
        RevealClaim().Forget();
    }
}

void DailyRewardPopup::SetRewardText(float rewardValue, std::string_view coinsKey, TimeSpan offline,
                                     bool isMaxOfflineTime)
{
    _rewardText->SetText(AmountText(rewardValue).append(IconOf(coinsKey)));
    _offlineTimeText->SetText(Util::CountdownText(offline));
    _maximumOffline->SetActive(isMaxOfflineTime);
    Log::Info("rewardValue {}", rewardValue);
}

Task<> DailyRewardPopup::RevealClaim()
{
    co_await Delay(ClaimDelay, _claimWait.Token());
    _calmButton->Object().SetActive(true);
}

} // namespace Quorbel::Rerudar
