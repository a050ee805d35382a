#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/balance/balancer.hpp"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class IncorporatedChoseBtn;

/// The room of one button, the button and the price it shows.
using BuyRoom = std::function<void(Asset<Balancer>, Ref<IncorporatedChoseBtn>, float)>;

/// One room in the room-choice popup: its building, name and price, or that it has been bought.
class IncorporatedChoseBtn final : public Engine::Component {
public:
    void Configure(BuyRoom buyAction, Asset<Balancer> balancer);
    void UpdatePrice(float price);
    void SetBuyed();

    const Asset<Balancer>& Room() const { return _balancer; }
    float Price() const { return _price; }
    bool IsPurchased() const { return _isPurchased; }

private:
    Ref<Engine::Button> _btn;
    Ref<Engine::Label> _priceText;
    Ref<Engine::Label> _nameText;
    Ref<Engine::Image> _icon;

    BuyRoom OnBuy;
    Asset<Balancer> _balancer;
    float _price = 0.0F;
    bool _isPurchased = false;

    ENGINE_FIELDS(IncorporatedChoseBtn, (), _btn, _priceText, _nameText, _icon)
};

} // namespace Quorbel::Rerudar
