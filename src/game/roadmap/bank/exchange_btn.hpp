#pragma once

#include "engine/core/math/color.hpp"
#include "engine/scene/component.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_container.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <functional>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar::View {

/// A button of a bank row that pays in one currency. It shows the price, with an arrow for the last change of rate,
/// and looks affordable while the balance covers the price and the bought currency has room. It takes every press:
/// one that cannot buy answers with the sound of a refusal, and the row decides what happens.
class ExchangeBtn final : public Engine::Component {
public:
    using OnClick = std::function<void(const Asset<MoneyContainer>&)>;

    void Construct(Ref<AllSoundsService> soundsService, Ref<IBusService> busService);

    /// The currency that pays and the one that is bought. The view is drawn by `UpdateBtnView`.
    void Configure(Asset<MoneyContainer> config, Asset<MoneyContainer> outConfig);
    void SetOnClick(OnClick onClick) { _onClick = std::move(onClick); }
    void SetInMoney(Asset<MoneyContainer> config) { _config = std::move(config); }

    void UpdateBtnView();

    bool IsEnable() const { return _isEnable; }
    const Asset<MoneyContainer>& Config() const { return _config; }

private:
    void Start() override;
    void OnDestroy() override { Disposed = true; }
    void Clicked();

    Ref<Engine::Button> _btn;
    Ref<Engine::Label> _text;
    Ref<Engine::Image> _image;
    Engine::Color _enableColor;
    Engine::Color _disableColor;

    Ref<AllSoundsService> _soundsService;
    Ref<IBusService> _busService;
    Asset<MoneyContainer> _config;
    Asset<MoneyContainer> _outConfig;
    OnClick _onClick;
    bool _isEnable = false;
    bool Disposed = false;

    ENGINE_FIELDS(ExchangeBtn, (), _btn, _text, _image, _enableColor, _disableColor)
};

} // namespace Quorbel::Rerudar::View
