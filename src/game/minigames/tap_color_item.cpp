/*
 * Keeps a cell's type, colour and ability to be pressed in step, and turns presses into tap
 * events. SetColor is the way in for the game, and TryToClick the way out: the canvas cell plays
 * its burst and then lets the base class emit the cell itself to subscribers.
 */
#include "game/minigames/tap_color_item.hpp"

#include "engine/animation/particle_system.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"

namespace Game::MiniGames::ColorTapChallenge::Item {

ENGINE_REGISTER_COMPONENT(CanvasTapColorItem);

void TapColorItem::SetColor(const ColorTapItemData& data)
{
    CurrentColor = data.ColorType;
    SetRendererColor(data.Color);
}

void TapColorItem::TryToClick()
{
    if (IsPointer()) {
        onClickSubject.Emit(Ref<TapColorItem>(*this));
    }
}

void CanvasTapColorItem::SetColor(const ColorTapItemData& data)
{
    TapColorItem::SetColor(data);
    // The base call has to come first, because IsPointer reads the type it has just stored.
    _clickButton->SetInteractable(IsPointer());
}

// The burst takes its colour before the tap is reported, since the game then clears the grid.
void CanvasTapColorItem::OnPointerDown(const Engine::Pointer& /*eventData*/)
{
    TryToClick();
}

void CanvasTapColorItem::TryToClick()
{
    // A negative cell without a miss burst of its own falls back to the ordinary one.
    const OptionalRef<Engine::ParticleSystem>& burst =
        CurrentColor == ColorType::NEGATIVE_POINT && _missBurst ? _missBurst : _burst;
    if (IsPointer() && burst) {
        burst->SetColor(_circleImage->GetColor());
        burst->Play();
    }
    TapColorItem::TryToClick();
}

Engine::Vec2 CanvasTapColorItem::Size() const
{
    return _rectTransform->Transform().Size();
}

void CanvasTapColorItem::UpdateSizeByParent()
{
    // Only puts the scale back to 1; the size is set by UpdateSize.
    _rectTransform->Transform().SetScale(1.0F);
}

void CanvasTapColorItem::SetRendererColor(const Engine::Color& color)
{
    _circleImage->SetColor(color);
}

void CanvasTapColorItem::UpdateSize(Engine::Vec2 size)
{
    _rectTransform->Transform().SetSize(size);
}

void CanvasTapColorItem::OnEnable()
{
    // The subscription lasts only while the cell is enabled, and OnDisable gives it up.
    _clicks = _clickButton->OnClick().Subscribe([this] { TryToClick(); });
}

void CanvasTapColorItem::OnDisable()
{
    _clicks = {};
}

} // namespace Game::MiniGames::ColorTapChallenge::Item
