#include "game/roadmap/bank/bank_ui_element.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/roadmap/bank/money_container_extentions.hpp"

#include <cmath>
#include <random>

namespace Quorbel::Rerudar::View {
namespace {

/// The drawn rate lies within this many times the income either way.
constexpr float RateSpread = 1.5F;

/// A number from [0, 1) that only the seed decides.
double SeededShare(int seed)
{
    std::mt19937_64 generator(static_cast<std::uint64_t>(seed));
    return static_cast<double>(generator() >> 11U) * 0x1p-53;
}

/// A whole amount without a point, as "90" rather than "90.0".
std::string AmountText(float amount)
{
    using namespace Util::NumbersFormater;
    return amount == std::trunc(amount) ? FormatNumberNoFractions(amount) : FormatNumber(amount);
}

} // namespace

ENGINE_REGISTER_COMPONENT(BankUIElement);

void BankUIElement::Configure(Ref<IBusService> service, Ref<AllSoundsService> soundService, std::function<void()> onBuy,
                              int seed)
{
    _service = std::move(service);
    _soundService = std::move(soundService);
    OnBuy = std::move(onBuy);
    MoneyAddCache(*_exchangeConfig, seed);
    SetInMoney();
}

void BankUIElement::ReConfigure(int seed)
{
    MoneyAddCache(*_exchangeConfig, seed);
}

void BankUIElement::Refresh()
{
    SetOutMoney();
    UpdateButtons();
}

void BankUIElement::MoneyAddCache(ExchangeConfig& config, int seed)
{
    MoneyContainer& out = *config.OutMoney;
    const float cps = _service->GetCurrentCPS(out.MoneyKey);
    const double share = SeededShare(seed);
    const float highest = RateSpread * cps;
    const float lowest = -RateSpread * cps;
    out.AdditionalRate = static_cast<float>(share * (static_cast<double>(highest) - static_cast<double>(lowest)) +
                                            static_cast<double>(lowest));
    out.CachedBankCPS = cps;
    out.CachedBankCount = _service->GetCurrentCoins(out.MoneyKey);
    Log::Info("Setting addrate = {0} to {1}", out.AdditionalRate, out.MoneyKey);
}

void BankUIElement::OnClicked(const Asset<MoneyContainer>& money)
{
    const MoneyContainer& out = *_exchangeConfig->OutMoney;
    ShowMax();
    if (MoneyContainerExtentions::CannotCredit(*_service, out)) {
        _soundService->PlaySound(ESoundType::Deny);
        return;
    }
    BankArrow arrow = BankArrow::Unchanged;
    const float price = MoneyContainerExtentions::GetBankPrice(*money, *_service, out, arrow);
    if (!_service->TrySellCoins(money->MoneyKey, price)) {
        _soundService->PlaySound(ESoundType::Deny);
        return;
    }
    const float received = MoneyContainerExtentions::GetBankBuy(*money, *_service, out);
    Log::Info("Bank exchange Cost: {0}; Receive: {1}", price, received);
    _service->AddCoins(out.MoneyKey, received);
    if (OnBuy) {
        OnBuy();
    }
    _service->OnUpdateMoneyValue();
    _soundService->PlaySound(ESoundType::Buy);
    ShowMax();
}

void BankUIElement::SetOutMoney()
{
    const MoneyContainer& out = *_exchangeConfig->OutMoney;
    _outMoney->SetText(AmountText(MoneyContainerExtentions::GetBankBuy(out, *_service, out)) + " " + out.MoneyEmoji);
    ShowMax();
}

void BankUIElement::SetInMoney()
{
    const auto& inMoney = _exchangeConfig->InMoney;
    const Ref<BankUIElement> row(*this);
    for (std::size_t i = 0; i < inMoney.size() && i < _exchangeBtns.size(); ++i) {
        _exchangeBtns[i]->Configure(inMoney[i], _exchangeConfig->OutMoney);
        _exchangeBtns[i]->SetOnClick([row](const Asset<MoneyContainer>& money) {
            if (row) {
                row->OnClicked(money);
            }
        });
    }
}

void BankUIElement::UpdateButtons()
{
    ShowMax();
    const auto& inMoney = _exchangeConfig->InMoney;
    for (std::size_t i = 0; i < inMoney.size() && i < _exchangeBtns.size(); ++i) {
        _exchangeBtns[i]->SetInMoney(inMoney[i]);
        _exchangeBtns[i]->UpdateBtnView();
    }
}

void BankUIElement::ShowMax()
{
    MAXLable->SetActive(_service->IsCoinsAtMax(_exchangeConfig->OutMoney->MoneyKey));
}

} // namespace Quorbel::Rerudar::View
