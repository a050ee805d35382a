/*
 * Animates the controls of the dressing menu and switches their looks. A click goes from a button
 * through SlideMenuButton's Clicked to SelectCategoryPanel, which closes the menu that was open
 * and opens the clicked one. Both kinds of sliding button call StopTweens before they start a new
 * tween, so an older animation does not work against the new one. ButtonScaleAnimation runs apart
 * from this, driven by presses alone, and ColorSelector relies on Init having recorded the images'
 * own colours.
 */
#include "framework/customization/menu_widgets.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(ButtonScaleAnimation);
ENGINE_REGISTER_COMPONENT(ButtonViewStates);
ENGINE_REGISTER_COMPONENT(SlideMenuButtonAlbum);
ENGINE_REGISTER_COMPONENT(SlideMenuButtonPortret);
ENGINE_REGISTER_COMPONENT(SelectCategoryPanel);
ENGINE_REGISTER_COMPONENT(ColorSelector);
ENGINE_REGISTER_COMPONENT(DefaultItemsButton);

using namespace std::chrono_literals;

// Pressed and lifted.

void ButtonScaleAnimation::Awake()
{
    // Each target is computed from this scale and not from the current one, so quick repeated
    // presses do not add up. With a resting scale of 1 and the default pressScale, the button goes
    // to 0.9, then 1.05, then back to 1.
    _restingScale = Object().Transform().Scale();
    if (const auto pressable = Object().GetComponent<Engine::Pressable>()) {
        pressable->OnPressedChanged()
            .Subscribe([this](bool pressed) { (pressed ? Press() : Release()).Forget(); })
            .AddTo(*this);
    }
}

Task<> ButtonScaleAnimation::Press()
{
    // The flag stays set from the press until Release has settled, so a press that arrives during
    // the settling is ignored.
    if (_isAnimating) {
        co_return;
    }
    _isAnimating = true;
    co_await ScaleTo(_restingScale * pressScale);
}

Task<> ButtonScaleAnimation::Release()
{
    if (!_isAnimating) {
        co_return;
    }
    co_await ScaleTo(_restingScale * 1.05F);
    co_await ScaleTo(_restingScale);
    _isAnimating = false;
}

// A later scale takes over from one still running, from where it stands. A button that goes, as a menu's cells do
// when the menu is built again, ends the whole press with it.
Task<> ButtonScaleAnimation::ScaleTo(Engine::Vec2 target)
{
    try {
        co_await Engine::TweenScale(Object(), target, {.duration = animationDuration, .ease = Engine::Ease::Linear});
    } catch (const Engine::OperationCanceled&) {
        // While the button still exists the cancellation is swallowed, which lets Release go on
        // from the swell to the settling.
        if (IsDestroyed()) {
            throw;
        }
    }
}

// Open and closed looks.

void ButtonViewStates::Open()
{
    _frame->SetEnabled(true);
    if (_shadow) {
        _shadow->SetEnabled(true);
    }
    // Counts on from the 0 that Close sets, so the arrow ends at 180. Open therefore expects a
    // closed button, while Close may be repeated.
    _arrow->Transform().SetRotation(_arrow->Transform().Rotation() + 180.0F);
}

void ButtonViewStates::Close()
{
    _frame->SetEnabled(false);
    if (_shadow) {
        _shadow->SetEnabled(false);
    }
    _arrow->Transform().SetRotation(0.0F);
}

// Sliding buttons.

void SlideMenuButton::OnEnable()
{
    _clicks = _button->OnClick().Subscribe([this] { _clicked.Emit(Ref<SlideMenuButton>(*this)); });
}

void SlideMenuButton::OnDisable()
{
    _clicks.Dispose();
}

CancellationToken SlideMenuButton::OtherTweens()
{
    // Replaces the source, after which StopTweens no longer reaches a token given out earlier.
    // Call StopTweens first, as CloseMenu does.
    _otherTweens.emplace();
    return _otherTweens->Token();
}

void SlideMenuButton::StopTweens()
{
    // The member is emptied before Cancel, so code that resumes from the cancellation finds no
    // source left here.
    if (auto length = std::exchange(_lengthTween, std::nullopt)) {
        length->Cancel();
    }
    if (auto others = std::exchange(_otherTweens, std::nullopt)) {
        others->Cancel();
    }
}

Task<> SlideMenuButton::TweenLength(Ref<Engine::SceneObject> target, int axis, float to, Engine::Seconds duration,
                                    Engine::Ease ease)
{
    _lengthTween.emplace();
    Engine::SceneObject& object = *target;
    const float from = object.Transform().Size()[axis];
    try {
        // Cancelling completes this tween, so an interrupted slide lands on its target length and
        // not somewhere between: a portrait slide stopped while opening ends at _openSize, 494 by
        // default.
        co_await Engine::TweenFloat(object, axis == 0 ? "width" : "height", from, to,
                                    [&object, axis](float length) { object.Transform().SetLength(axis, length); },
                                    {.duration = duration,
                                     .ease = ease,
                                     .token = _lengthTween->Token(),
                                     .onCancel = Engine::OnCancel::Complete});
    } catch (const Engine::OperationCanceled&) {
    }
}

void SlideMenuButtonAlbum::Awake()
{
    Engine::Layout::Force(*_content);
    // The closed measures are taken here, before a first opening can widen the button; CloseMenu
    // returns to them.
    _closedSize = Object().Transform().Size().x;
    _closedPosition = Object().Transform().Position();
    _defaultColor = _backCircle->GetColor();
    _containerBackground->Object().SetActive(false);
}

void SlideMenuButtonAlbum::OpenMenu(std::function<void()> /*onComplete*/)
{
    Log::Info("OpenMenu");
    _backCircle->SetColor(_selectColor);
    _isOpen = true;
    // A Close still running would switch the background off at its end. Stopping it before the
    // background is shown keeps it visible for the opened menu.
    StopTweens();
    _containerBackground->Object().SetActive(true);
    // Measured at each opening, so it follows the content's present size: a fitted width of 300
    // with an offset of 20 opens to 320.
    const float width = Engine::Layout::FittedSize(*_content, Engine::Horizontal) + _offset;
    TweenLength(Ref<Engine::SceneObject>(Object()), 0, width, _animationDuration, _easeType).Forget();
}

void SlideMenuButtonAlbum::CloseMenu(std::function<void()> /*onComplete*/)
{
    _backCircle->SetColor(_defaultColor);
    _isOpen = false;
    StopTweens();
    TweenLength(Ref<Engine::SceneObject>(Object()), 0, _closedSize, _animationDuration, _easeType).Forget();
    // Runs beside the length tween with the same duration and ease, so the button narrows while it
    // moves back.
    Close().Forget();
}

// The background goes once the button is back in its place.
Task<> SlideMenuButtonAlbum::Close()
{
    try {
        co_await Engine::TweenPosition(Object(), _closedPosition,
                                       {.duration = _animationDuration, .ease = _easeType, .token = OtherTweens()});
        _containerBackground->Object().SetActive(false);
    } catch (const Engine::OperationCanceled&) {
    }
}

void SlideMenuButtonPortret::Awake()
{
    _closedSize = _slide->Transform().Size().y;
    _viewStates->Close();
}

void SlideMenuButtonPortret::OpenMenu(std::function<void()> /*onComplete*/)
{
    if (const auto& parent = _slide->Parent()) {
        if (const auto& grandparent = parent->Parent()) {
            // The last sibling is drawn on top: among five children the parent moves to index 4. A
            // slide without a parent or grandparent keeps its order.
            parent->SetSiblingIndex(grandparent->Children().size() - 1);
        }
    }
    _isOpen = true;
    _viewStates->Open();
    StopTweens();
    TweenLength(_slide, 1, _openSize, _animationDuration, _easeType).Forget();
}

void SlideMenuButtonPortret::CloseMenu(std::function<void()> /*onComplete*/)
{
    _isOpen = false;
    _viewStates->Close();
    StopTweens();
    TweenLength(_slide, 1, _closedSize, _animationDuration, _easeType).Forget();
}

// One open at a time.

void SelectCategoryPanel::OnEnable()
{
    for (const auto& button : _slideMenuButtons) {
        _clicks.push_back(
            button->Clicked().Subscribe([this](const Ref<SlideMenuButton>& clicked) { OnClicked(clicked); }));
    }
}

void SelectCategoryPanel::OnDisable()
{
    for (auto& click : _clicks) {
        click.Dispose();
    }
    // Emptied so that the next OnEnable starts a fresh list. _current is kept, so the panel still
    // knows its open button when it is enabled again.
    _clicks.clear();
}

void SelectCategoryPanel::OnClicked(const Ref<SlideMenuButton>& button)
{
    // A click on the open button closes it. Clicking A, B and B again opens A, then closes A and
    // opens B, then closes B and leaves none open.
    if (_current && _current == button) {
        _current->CloseMenu({});
        _current = nullptr;
        return;
    }
    if (_current) {
        _current->CloseMenu({});
    }
    _current = button;
    _current->OpenMenu({});
}

// Colours of a set of images.

void ColorSelector::Init()
{
    // Must run before SetDefaultColor and while the images still show their own colours, because
    // whatever they show now becomes the default.
    for (auto& entry : _selectColors) {
        entry.DefaultColor = entry.Image->GetColor();
    }
}

void ColorSelector::SetDefaultColor()
{
    for (const auto& entry : _selectColors) {
        entry.Image->SetColor(entry.DefaultColor);
    }
}

void ColorSelector::SetSelectColor()
{
    for (const auto& entry : _selectColors) {
        entry.Image->SetColor(entry.SelectColor);
    }
}

Observable<> DefaultItemsButton::OnChooseColor() const
{
    return _chooseColorButton->OnClick();
}

} // namespace Quorbel::Customization
