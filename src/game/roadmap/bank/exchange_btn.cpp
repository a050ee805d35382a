#include "game/roadmap/bank/exchange_btn.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/roadmap/bank/money_container_extentions.hpp"
#include "game/rooms/shop/price_text.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// The text sprite of a level rate; the next two are those of a lowered and a raised one.
constexpr int FirstArrowSprite = 17;

} // namespace

ENGINE_REGISTER_COMPONENT(ExchangeBtn);

void ExchangeBtn::Construct(Ref<AllSoundsService> soundsService, Ref<IBusService> busService)
{
    _soundsService = std::move(soundsService);
    _busService = std::move(busService);
}

void ExchangeBtn::Configure(Asset<MoneyContainer> config, Asset<MoneyContainer> outConfig)
{
    _config = std::move(config);
    _outConfig = std::move(outConfig);
}

void ExchangeBtn::UpdateBtnView()
{
    if (Disposed || !_config || !_outConfig) {
        return;
    }
    BankArrow arrow = BankArrow::Unchanged;
    const float price = MoneyContainerExtentions::GetBankPrice(*_config, *_busService, *_outConfig, arrow);
    _text->SetText(fmt::format("{0} <sprite index={1}>", PriceText(price, _config->MoneyEmoji),
                               FirstArrowSprite + static_cast<int>(arrow)));
    // The exchange goes through when the price takes the whole balance, so such a button looks affordable too.
    _isEnable = price <= _busService->GetCurrentCoins(_config->MoneyKey) &&
                !MoneyContainerExtentions::CannotCredit(*_busService, *_outConfig);
    _image->SetColor(_isEnable ? _enableColor : _disableColor);
}

void ExchangeBtn::Start()
{
    _btn->OnClick().Subscribe([this] { Clicked(); }).AddTo(*this);
    _busService->OnUpdateMoney().Subscribe([this] { UpdateBtnView(); }).AddTo(*this);
}

void ExchangeBtn::Clicked()
{
    _soundsService->PlaySound(_isEnable ? ESoundType::ClinkingOfCoins : ESoundType::Deny);
    if (_onClick && _config) {
        _onClick(_config);
    }
}

} // namespace Quorbel::Rerudar::View
