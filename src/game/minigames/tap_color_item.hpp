#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "game/minigames/color_tap_item_data.hpp"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
struct Pointer;
} // namespace Engine

namespace Game::MiniGames::ColorTapChallenge::Item {

/// One cell of the grid. It reports a tap only while it is lit.
class TapColorItem : public Engine::Component {
public:
    ColorType CurrentColor = ColorType::DEFAULT;

    /// Takes the type and paints the colour.
    virtual void SetColor(const ColorTapItemData& data);
    virtual Engine::Vec2 Size() const = 0;
    virtual void UpdateSizeByParent() = 0;
    virtual void SetRendererColor(const Engine::Color& color) = 0;
    /// Reports the cell when it is lit, and does nothing otherwise.
    virtual void TryToClick();
    virtual void UpdateSize(Engine::Vec2 size) = 0;

    bool IsPointer() const { return CurrentColor != ColorType::DEFAULT; }
    Observable<Ref<TapColorItem>> OnClick() const { return onClickSubject; }

protected:
    Subject<Ref<TapColorItem>> onClickSubject;
};

/// A cell drawn on the canvas: a round image that is tinted, under a button that is pressable only while it is lit. A
/// tap throws up its burst in the cell's colour, or a puff for a cell that is worth nothing.
class CanvasTapColorItem final : public TapColorItem {
public:
    void SetColor(const ColorTapItemData& data) override;
    void TryToClick() override;
    Engine::Vec2 Size() const override;
    void UpdateSizeByParent() override;
    void SetRendererColor(const Engine::Color& color) override;
    void UpdateSize(Engine::Vec2 size) override;
    /// A press straight on the cell counts as a tap. The cell takes no pointers of its own, so taps come through its
    /// button.
    void OnPointerDown(const Engine::Pointer& eventData);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Engine::SceneObject> _rectTransform;
    Ref<Engine::Button> _clickButton;
    Ref<Engine::Image> _circleImage;
    OptionalRef<Engine::ParticleSystem> _burst;
    OptionalRef<Engine::ParticleSystem> _missBurst;
    Subscription _clicks;

    ENGINE_FIELDS(CanvasTapColorItem, (), _rectTransform, _clickButton, _circleImage, _burst, _missBurst)
};

} // namespace Game::MiniGames::ColorTapChallenge::Item
