/*
 * Fills a row from a ShopBtnData snapshot and turns a press into an attempt to buy. ConfigureBtn
 * stores the shop and the sounds, subscribes, and hands over to UpdateBtn, which replaces the
 * snapshot and redraws the row. UpdateBuyState keeps the snapshot and only fits the row to a
 * balance.
 */
#include "game/rooms/shop/room_shop_btn.hpp"

#include "engine/localization/localization.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/economy/money_container.hpp"
#include "game/rooms/shop/local_room_shop.hpp"
#include "game/rooms/shop/price_text.hpp"
#include "game/rooms/shop/purchase_pop.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

/// "+{0}/s", with the unit of the language.
const Engine::Term IncomePerSecond("income_per_second");

} // namespace

ENGINE_REGISTER_COMPONENT(RoomShopBtn);

void RoomShopBtn::ConfigureBtn(ShopBtnData data, Ref<LocalRoomShop> shop, bool isActive,
                               Ref<AllSoundsService> soundService)
{
    // The shop has to be stored before UpdateBtn runs, since ShowOffer takes the money's emoji
    // from it.
    _shop = std::move(shop);
    _soundService = std::move(soundService);
    _notMoneyText->SetArguments(_shop->MoneyContainer().MoneyEmoji);
    // Each call adds another handler, so a row must be configured once and refreshed through
    // UpdateBtn; with two handlers, one press would try to buy twice.
    _upgrade->OnClick().Subscribe([this] { UpdateProp(); }).AddTo(*this);
    const auto& language = Engine::Runtime::Get<Engine::Localization>().Language();
    language.Changes().Subscribe([this](const auto&) { ShowLevel(); }).AddTo(*this);
    UpdateBtn(std::move(data), isActive);
}

void RoomShopBtn::UpdateBtn(ShopBtnData data, bool isActive)
{
    _cashedData = std::move(data);
    _isBlocked = !isActive;
    _upgrade->SetInteractable(isActive);
    _blockObject->SetActive(_isBlocked);
    _unblockedObject->SetActive(isActive);
    // A locked row keeps the background it had, and its grade is not looked up, so a grade without
    // a colour throws only for an unlocked row.
    if (isActive) {
        _bg->SetColor(ColorOf(_cashedData.Grade));
    }
    _name->SetTerm(_cashedData.Name);
    _preview->SetSprite(_cashedData.Icon);
    _preview->SetColor(isActive ? Engine::Color() : _blockedTint);
    _cPS->SetTerm(IncomePerSecond, Util::NumbersFormater::FormatNumber(_cashedData.CoinsPerSeconds));
    ShowLevel();
    ShowOffer();
}

void RoomShopBtn::UpdateBuyState(float amount)
{
    if (!_isBlocked) {
        // A balance equal to the price is enough: 50 against 50 hides the cover. At the last level
        // the price is negative, so a balance of 0 hides it too. The cover is set first because
        // ShowCaption reads its state.
        _notMoneybgImg->SetActive(amount < _cashedData.Price);
        ShowCaption();
    }
}

Engine::Color RoomShopBtn::ColorOf(int gradeNumber) const
{
    const auto found = std::ranges::find(_gradesColors, gradeNumber, &ColorGrades::GradeNumber);
    if (found == _gradesColors.end()) {
        throw std::out_of_range(fmt::format("the shop's row has no colour for grade {}", gradeNumber));
    }
    return found->GradeColor;
}

void RoomShopBtn::UpdateProp()
{
    // IsMax is tested first, so a finished row is refused without asking the shop.
    const bool isBought = !_cashedData.IsMax && _shop->UpgradeProp(*this);
    _soundService->PlaySound(isBought ? ESoundType::Buy : ESoundType::Deny);
    if (isBought) {
        _pop->Play();
    }
}

void RoomShopBtn::ShowLevel()
{
    const std::int64_t level = _cashedData.LevelInGrade();
    _grade->SetText(fmt::format("{} {}", _levelTerm.Translate(), level));
    // Both numbers become floats before the division, or level 5 of 20 would give 0 instead of
    // 0.25.
    _gradeFill->SetFillAmount(static_cast<float>(level) / static_cast<float>(_cashedData.LevelsInGrade));
}

void RoomShopBtn::ShowOffer()
{
    _maxObject->SetActive(_cashedData.IsMax);
    ShowCaption();
    if (_cashedData.IsMax) {
        _price->SetTerm(_maxTerm);
    } else {
        _price->SetText(PriceText(_cashedData.Price, _shop->MoneyContainer().MoneyEmoji));
    }
}

// Under a cover it would show through while the sheet fades.
void RoomShopBtn::ShowCaption()
{
    _caption->SetTerm(_cashedData.CurrentLevel == 0 ? _buyTerm : _upgradeTerm);
    _caption->Object().SetActive(!_cashedData.IsMax && !_notMoneybgImg->IsActiveSelf());
}

} // namespace Quorbel::Rerudar
