/*
 * Shows one room for sale and hands a press to the callback given in Configure, together with the
 * price last set by UpdatePrice, so the buyer is asked for the amount on the label.
 */
#include "game/roadmap/incorporated_chose_btn.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(IncorporatedChoseBtn);

void IncorporatedChoseBtn::Configure(BuyRoom buyAction, Asset<Balancer> balancer)
{
    OnBuy = std::move(buyAction);
    _balancer = std::move(balancer);
    _icon->SetSprite(_balancer->RoadmapBuilding.Load());
    _nameText->SetTerm(Engine::Term(_balancer->RoomName()));
    _btn->OnClick().Subscribe([this] { OnBuy(_balancer, *this, _price); }).AddTo(*this);
}

void IncorporatedChoseBtn::UpdatePrice(float price)
{
    _price = price;
    _priceText->SetText(
        fmt::format("{} {}", Util::NumbersFormater::FormatNumber(price), _balancer->MoneyContainer->MoneyEmoji));
}

// Ends the sale on this button: UpdatePrice must not follow, as it would put a price over the
// label set here.
void IncorporatedChoseBtn::SetBuyed()
{
    _btn->SetInteractable(false);
    _priceText->SetTerm(Engine::Term("buyed"));
    _isPurchased = true;
}

} // namespace Quorbel::Rerudar
