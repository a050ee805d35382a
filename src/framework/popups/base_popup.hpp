#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/popups/popup.hpp"
#include "framework/ui_scenes/base_screen.hpp"

namespace Quorbel::Rerudar {

/// The base of every popup, which only has to say of what type it is.
class ABasePopup : public UiScenes::ABaseScreen, public virtual IPopup {
public:
    Ref<Engine::SceneObject> PopupGO() const final { return Object(); }
    Rerudar::PopupType PopupType() const final { return _popupType; }
    const ReactiveProperty<bool>& OnScreen() const final { return ABaseScreen::OnScreen(); }

protected:
    explicit ABasePopup(Rerudar::PopupType popupType) : _popupType(popupType) {}

private:
    Rerudar::PopupType _popupType;

    ENGINE_FIELDS(ABasePopup, (UiScenes::ABaseScreen))
};

} // namespace Quorbel::Rerudar
