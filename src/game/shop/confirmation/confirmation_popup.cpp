/*
 * Shows the confirmation dialog for one product and routes its three buttons. Buying and closing
 * are passed on to callbacks from the caller, while the advert path shows the advert and grants
 * the reward from here. The buttons are connected at initialization and the callbacks are read at
 * each press, so the set-up can fill them in afterwards. A paying flag blocks all three buttons
 * while an advert's reward is being granted, because hiding the dialog would take away the scope
 * that the reward works in.
 */
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/little_popup_service.hpp"
#include "services/advertising/advertisement_service.hpp"

#include <list>

namespace Quorbel::Rerudar::View::UiScreens {
namespace {

constexpr std::string_view AdvertTagPrefix = "ConfirmationPopup Header : ";

/// One product, with three ways out: take it as the caller means, watch an advert for it, or close. The advert is the
/// whole price: its path grants the product without asking anything else.
class ConfirmationPopup final : public UiScenes::ABaseScreen, public IConfirmationPopup {
public:
    void Construct(Ref<IAdvertisementService> advertisementService, Ref<ILittlePopupService> littlePopupService,
                   Ref<Engine::Container> resolver)
    {
        _advertisementService = std::move(advertisementService);
        _littlePopupService = std::move(littlePopupService);
        _resolver = std::move(resolver);
    }

    Task<> InitializeAsync() override
    {
        if (_getRewardByViewADSButton) {
            _getRewardByViewADSButton->OnClick().Subscribe([this] { OnAdvertPressed(); }).AddTo(*this);
        }
        if (_closeButton) {
            _closeButton->OnClick().Subscribe([this] { OnClosePressed(); }).AddTo(*this);
        }
        if (_buyButton) {
            _buyButton->OnClick().Subscribe([this] { OnBuyPressed(); }).AddTo(*this);
        }
        return ABaseScreen::InitializeAsync();
    }

    // Replaces every text, picture and callback together, so nothing of a previously shown product
    // remains.
    void SetupPopup(ProductReward productReward, std::string header, std::string description, Engine::Sprite icon,
                    std::string price, bool showEnergyTimer, std::function<void()> onOkPressed,
                    std::function<void()> onGetForAdsPressed, std::function<void()> onCancelPressed) override
    {
        _rewardForPlayer = std::move(productReward);
        _header->SetText(header);
        _descriptionText->SetText(description);
        _image->SetSprite(std::move(icon));
        _priceText->SetText(price);
        _onBuyPressed = std::move(onOkPressed);
        _onGetForAdsPressed = std::move(onGetForAdsPressed);
        _onCancelPressed = std::move(onCancelPressed);
        _timerEnergy->SetActive(showEnergyTimer);
    }

private:
    void OnDestroy() override
    {
        // A reward still being paid resolves from this scope, which is going now.
        for (CancellationTokenSource& source : _rewardCancellations) {
            source.Cancel();
        }
    }

    // The hide is started first and not waited for, so the cancel callback may run while the
    // dialog is still on screen.
    void OnClosePressed()
    {
        if (_isPaying) {
            return;
        }
        _littlePopupService->HideCurrentScreen().Forget();
        if (_onCancelPressed) {
            _onCancelPressed();
        }
    }

    // The dialog does not hide itself here. The caller's callback pays, and hides the dialog if
    // the payment succeeds, so a refused payment leaves it open.
    void OnBuyPressed()
    {
        if (!_isPaying && _onBuyPressed) {
            _onBuyPressed();
        }
    }

    // The callback reports the press and not the result: it runs without waiting for the advert to
    // be watched or the reward to be granted.
    void OnAdvertPressed()
    {
        if (_isPaying) {
            return;
        }
        GetRewardByAdvert().Forget();
        if (_onGetForAdsPressed) {
            _onGetForAdsPressed();
        }
    }

    // The coroutine keeps the dialog, and the hide waits for the payment, so the scope that the reward resolves from
    // stays until it has paid.
    Task<> GetRewardByAdvert()
    {
        // The header becomes part of the tag, so a dialog titled "Coins" asks for an advert tagged
        // "ConfirmationPopup Header : Coins".
        const AdvertisementStatus status =
            co_await _advertisementService->ShowRewardedAsync(std::string(AdvertTagPrefix) + _header->Text());
        // Only a completed advert earns the reward; any other status leaves the dialog open and
        // usable.
        if (status != AdvertisementStatus::Completed || _isPaying) {
            co_return;
        }
        // Set before the wait below, so that no press can hide the dialog while the reward is
        // being granted.
        _isPaying = true;
        CancellationTokenSource& cancellation = _rewardCancellations.emplace_back();
        if (_rewardForPlayer) {
            try {
                co_await _rewardForPlayer(_resolver, cancellation.Token());
            } catch (const Engine::OperationCanceled&) {
                // The dialog's tokens are cancelled only when it is destroyed, so there is nothing
                // left to unlock or hide.
                co_return;
            } catch (const std::exception& error) {
                // A failed reward is logged and then treated as finished: the dialog unlocks and
                // hides as it does after a success.
                Log::Error("[ConfirmationPopup]: the reward of '{}' failed: {}", _header->Text(), error.what());
            }
        }
        _isPaying = false;
        // The dialog may have ended during the grant, and hiding the current screen then could
        // close a different one.
        if (!Lifetime().IsCancellationRequested()) {
            _littlePopupService->HideCurrentScreen().Forget();
        }
    }

    Ref<Engine::Label> _header;
    Ref<Engine::Label> _priceText;
    Ref<Engine::Label> _descriptionText;
    Ref<Engine::Image> _image;
    Ref<Engine::Button> _getRewardByViewADSButton;
    OptionalRef<Engine::Button> _buyButton;
    OptionalRef<Engine::Button> _closeButton;
    Ref<Engine::SceneObject> _timerEnergy;

    Ref<IAdvertisementService> _advertisementService;
    Ref<ILittlePopupService> _littlePopupService;
    Ref<Engine::Container> _resolver;

    ProductReward _rewardForPlayer;
    std::function<void()> _onBuyPressed;
    std::function<void()> _onGetForAdsPressed;
    std::function<void()> _onCancelPressed;
    // A list, because the running coroutine keeps a reference to its entry across a wait, and
    // adding to a list leaves references to the other entries valid. Entries stay until the dialog
    // goes.
    std::list<CancellationTokenSource> _rewardCancellations;
    // True from a completed advert until its reward has finished or failed, and not while the
    // advert itself is showing.
    bool _isPaying = false;

    ENGINE_FIELDS(ConfirmationPopup, (ABaseScreen), _header, _priceText, _descriptionText, _image,
                  _getRewardByViewADSButton, _buyButton, _closeButton, _timerEnergy)
};
ENGINE_REGISTER_COMPONENT(ConfirmationPopup);

} // namespace
} // namespace Quorbel::Rerudar::View::UiScreens
