#pragma once

#include "framework/ui_scenes/ui_screen.hpp"
#include "game/navigation/move_behind_cloud.hpp"

namespace Quorbel::Rerudar {

/// Where the character is dressed. Whoever opens it decides where its close button leads.
class IPlayerCustomizationScreen : public virtual UiScenes::IUiScreen {
public:
    virtual Observable<> OnCloseButton() const = 0;
};

/// Makes the wardrobe's close button lead to `TBack`, behind the cloud. The screen that opened the wardrobe is gone
/// by then, so a fresh one is loaded; a press while the cloud moves does nothing.
template <std::derived_from<UiScenes::IUiScreen> TBack>
void CloseGoesBackTo(const Ref<View::IMainScreenService>& mainScreenService, IPlayerCustomizationScreen& screen)
{
    screen.Add(screen.OnCloseButton().Subscribe([mainScreenService] {
        if (!VisualCloudsBlocker::CloudsInProgress()) {
            MoveBehindCloud<TBack>(mainScreenService).Forget();
        }
    }));
}

} // namespace Quorbel::Rerudar
