#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/di/container.hpp"
#include "engine/graphics/sprite.hpp"
#include "framework/ui_scenes/ui_screen_service.hpp"

#include <functional>
#include <string>

namespace Quorbel::Rerudar::View {

/// Shows a small dialog over whatever screen and popup are open. It has no queue.
class ILittlePopupService : public virtual UiScenes::IUiScreenService<UiScenes::IUiScreen> {};

/// What a product grants, given the scope that shows it; it may be cancelled.
using ProductReward = std::function<Task<>(Ref<Engine::Container> resolver, Engine::CancellationToken cancellation)>;

/// The dialog that asks the player to confirm a purchase; it closes itself through the little-popup service.
class IConfirmationPopup : public virtual UiScenes::IUiScreen {
public:
    /// Shows one product and keeps what its three buttons do; a later call replaces an earlier one. The advert button
    /// grants `productReward` by itself once the advert has been watched to its end.
    virtual void SetupPopup(ProductReward productReward, std::string header, std::string description,
                            Engine::Sprite icon, std::string price, bool showEnergyTimer,
                            std::function<void()> onOkPressed, std::function<void()> onGetForAdsPressed,
                            std::function<void()> onCancelPressed) = 0;
};

} // namespace Quorbel::Rerudar::View
