#pragma once

#include "engine/animation/ease.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Graphic;
class Image;
class Pressable;
} // namespace Engine

namespace Quorbel::Customization {

/// Shrinks its button while a finger is on it, then swells a little and settles when it is lifted.
class ButtonScaleAnimation final : public Engine::Component {
public:
    bool IsAnimating() const { return _isAnimating; }

private:
    void Awake() override;
    Task<> Press();
    Task<> Release();
    Task<> ScaleTo(Engine::Vec2 target);

    float pressScale = 0.9F;
    Engine::Seconds animationDuration{0.1};
    Engine::Vec2 _restingScale{1.0F};
    bool _isAnimating = false;

    ENGINE_FIELDS(ButtonScaleAnimation, (), pressScale, animationDuration)
};

/// The open and the closed look of a category button: a frame and a shadow, and an arrow that turns.
class ButtonViewStates final : public Engine::Component {
public:
    void Open();
    void Close();

private:
    Ref<Engine::Image> _frame;
    Ref<Engine::SceneObject> _arrow;
    OptionalRef<Engine::Graphic> _shadow;

    ENGINE_FIELDS(ButtonViewStates, (), _frame, _arrow, _shadow)
};

/// A category button that slides open to show what it holds.
class SlideMenuButton : public Engine::Component {
public:
    Observable<Ref<SlideMenuButton>> Clicked() const { return _clicked; }
    virtual void OpenMenu(std::function<void()> onComplete) = 0;
    virtual void CloseMenu(std::function<void()> onComplete) = 0;
    bool IsOpen() const { return _isOpen; }

protected:
    /// While it is enabled, its button's click raises `Clicked`.
    void OnEnable() override;
    void OnDisable() override;
    /// A token for a tween other than the length's, which the next stop drops where it stands.
    CancellationToken OtherTweens();
    /// Ends the running length tween where it was going, and drops any other where it stands.
    void StopTweens();
    Task<> TweenLength(Ref<Engine::SceneObject> target, int axis, float to, Engine::Seconds duration,
                       Engine::Ease ease);

    bool _isOpen = false;
    Engine::Seconds _animationDuration{0.5};
    Engine::Ease _easeType = Engine::Ease::Linear;

private:
    Ref<Engine::Button> _button;
    Subscription _clicks;
    Subject<Ref<SlideMenuButton>> _clicked;
    std::optional<CancellationTokenSource> _lengthTween;
    std::optional<CancellationTokenSource> _otherTweens;

    ENGINE_FIELDS(SlideMenuButton, (), _button, _animationDuration, _easeType)
};

/// Widens sideways to the width of its content.
class SlideMenuButtonAlbum final : public SlideMenuButton {
public:
    void OpenMenu(std::function<void()> onComplete) override;
    void CloseMenu(std::function<void()> onComplete) override;

private:
    void Awake() override;
    Task<> Close();

    Ref<Engine::SceneObject> _content;
    float _offset = 0.0F;
    Ref<Engine::Image> _containerBackground;
    Ref<Engine::Image> _backCircle;
    Engine::Color _selectColor;

    Engine::Color _defaultColor;
    float _closedSize = 0.0F;
    Engine::Vec2 _closedPosition{0.0F};

    ENGINE_FIELDS(SlideMenuButtonAlbum, (SlideMenuButton), _content, _offset, _containerBackground, _backCircle,
                  _selectColor)
};

/// Grows downwards to its open height, drawn above its neighbours.
class SlideMenuButtonPortret final : public SlideMenuButton {
public:
    void OpenMenu(std::function<void()> onComplete) override;
    void CloseMenu(std::function<void()> onComplete) override;

private:
    void Awake() override;

    Ref<Engine::SceneObject> _slide;
    float _openSize = 494.0F;
    Ref<ButtonViewStates> _viewStates;

    float _closedSize = 0.0F;

    ENGINE_FIELDS(SlideMenuButtonPortret, (SlideMenuButton), _slide, _openSize, _viewStates)
};

/// Keeps at most one of its category buttons open.
class SelectCategoryPanel final : public Engine::Component {
public:
    const Ref<SlideMenuButton>& Current() const { return _current; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked(const Ref<SlideMenuButton>& button);

    std::vector<Ref<SlideMenuButton>> _slideMenuButtons;
    Ref<SlideMenuButton> _current;
    std::vector<Subscription> _clicks;

    ENGINE_FIELDS(SelectCategoryPanel, (), _slideMenuButtons)
};

/// Paints a set of images in their selected or their own colours.
class ColorSelector final : public Engine::Component {
public:
    struct ColorData {
        Ref<Engine::Image> Image;
        Engine::Color SelectColor;
        Engine::Color DefaultColor;

        ENGINE_FIELDS(ColorData, (), Image, SelectColor)
    };

    void Init();
    void SetDefaultColor();
    void SetSelectColor();

private:
    std::vector<ColorData> _selectColors;

    ENGINE_FIELDS(ColorSelector, (), _selectColors)
};

/// A button that offers the choice of a colour.
class DefaultItemsButton final : public Engine::Component {
public:
    Observable<> OnChooseColor() const;

private:
    Ref<Engine::Button> _chooseColorButton;

    ENGINE_FIELDS(DefaultItemsButton, (), _chooseColorButton)
};

} // namespace Quorbel::Customization
