#pragma once

#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/navigation/little_popup_service.hpp"
#include "game/shop/big_shop_rewards_storage.hpp"
#include "game/shop/products/product.hpp"

#include <optional>
#include <vector>

namespace Quorbel::Rerudar {

/// A card that shows one product and takes it when one of its buttons is pressed: availability, payment, reward.
class ProductCardViewBase : public AShopProductComponent {
public:
    void Construct(Ref<Engine::Container> resolver) { _resolver = std::move(resolver); }

    Observable<> OnItemClicked() const override { return _onItemClicked; }
    /// Raised once a take is paid for, before its reward.
    Observable<> OnPurchaseSucceeded() const { return _onPurchaseSucceeded; }
    Observable<> OnPurchaseFailed() const { return _onPurchaseFailed; }
    /// What a payment had to tell the player.
    Observable<std::string> OnErrorMessage() const { return _onErrorMessage; }

    void Enable(bool enabled) override;
    void On() { Enable(true); }
    void Off() { Enable(false); }

    /// Shows the product, and follows its availability until the next set-up.
    virtual Task<> BaseSetUpAsync(Asset<ARerudarProduct> productCard, std::string name, Engine::Sprite image,
                                  std::string price, std::string unavailableText, Observable<bool> availability);

    const Asset<ARerudarProduct>& ProductData() const { return _productData; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The presses of all of the card's buttons, as one stream.
    Observable<> MergedButtons() const;
    /// Calls back on a press of any of the card's buttons, for as long as the card lives.
    void ListenToButtons(std::function<void()> onClick);
    /// Whether a set-up has given the card its product; logs a press that comes before.
    bool HasProduct() const;
    virtual void OnAvailabilityChanged(bool available) { Enable(available); }

    Ref<Engine::Container> Resolver() const { return _resolver; }
    Engine::CancellationToken NextRewardToken();
    const OptionalRef<Engine::Label>& PriceLabel() const { return Price; }
    const Ref<Engine::Label>& NameLabel() const { return Name; }
    void RaiseErrorMessage(const std::string& message) const { _onErrorMessage.Emit(message); }

    /// Asks the product whether it can be taken, has it paid for and grants it, each step only when the one before
    /// went through. `onPaid` runs between the payment and the reward. A refusal raises `OnTakeRefused`. The card may
    /// be gone by the time a step ends, such as when the shop closes during an advert: then nothing more is raised on
    /// it, but what was paid for is granted all the same. True when it was paid for.
    Task<bool> PayAndGrantAsync(std::function<void()> onPaid);
    /// Raises the failure that this kind of card reports.
    virtual void OnTakeRefused() { _onPurchaseFailed.Emit(); }

private:
    Task<> TakeAsync();

    Ref<Engine::Image> Image;
    Ref<Engine::Label> Name;
    OptionalRef<Engine::Label> Price;
    std::vector<Ref<Engine::Button>> GetButtons;
    OptionalRef<Engine::Image> InteractionProtectionImage;
    OptionalRef<Engine::Label> _unavailableText;

    Ref<Engine::Container> _resolver;
    Asset<ARerudarProduct> _productData;
    std::string _unavailableTextText;
    Subscription _availability;
    std::optional<CancellationTokenSource> _rewardCancellation;
    Subject<> _onItemClicked;
    Subject<> _onPurchaseSucceeded;
    Subject<> _onPurchaseFailed;
    Subject<std::string> _onErrorMessage;

    ENGINE_FIELDS(ProductCardViewBase, (), Image, Name, Price, GetButtons, InteractionProtectionImage, _unavailableText)
};

/// A big-shop card, which also needs its kind of reward to have takes left today, and shows how many.
class ProductCardRewardsBigShop final : public ProductCardViewBase {
public:
    void Construct(Ref<Engine::Container> resolver, Ref<IBigShopRewardsStorage> rewardsStorage)
    {
        ProductCardViewBase::Construct(std::move(resolver));
        _rewardsStorage = std::move(rewardsStorage);
    }

    ERewardType RewardType() const { return _rewardType; }

private:
    void Awake() override;
    void OnAvailabilityChanged(bool available) override;
    void Refresh();

    Ref<IBigShopRewardsStorage> _rewardsStorage;
    ERewardType _rewardType = ERewardType::None;
    Ref<Engine::Image> _notificationCircle;
    Ref<Engine::Label> _countRewards;

    bool _productAvailable = false;
    int _count = 0;

    ENGINE_FIELDS(ProductCardRewardsBigShop, (ProductCardViewBase), _rewardType, _notificationCircle, _countRewards)
};

/// A card for energy and player resources: a press opens the confirmation dialog, which also offers the product for an
/// advert.
class ProductViewGameResourceProduct final : public ProductCardViewBase {
public:
    Observable<> OnItemClicked() const override { return _onItemClicked; }
    Observable<> OnPurchaseSucceeded() const { return _onPurchaseSucceeded; }
    Observable<> OnPurchaseFailed() const { return _onPurchaseFailed; }
    Observable<> OnConfirmationCancelPressed() const { return _onCancelPressed; }

    void Enable(bool enabled) override;

    Task<> SetUp(Ref<Engine::Container> resolver, Ref<View::ILittlePopupService> littlePopupService,
                 std::string productDescription, bool showTimer);

private:
    void Awake() override;
    void OnTakeRefused() override { _onPurchaseFailed.Emit(); }
    void OpenConfirmation();
    Task<> ConfirmedTakeAsync();

    std::string _localizationTermCurrencyLimitReached = "Max";
    /// A text-sprite tag, such as "<sprite index=28>", that the dialog's price wears after the amount, since the
    /// dialog has no picture of the currency of its own. Empty for a card whose price is not an amount.
    std::string _priceIcon;

    Ref<Engine::Container> _setUpResolver;
    Ref<View::ILittlePopupService> _littlePopupService;
    std::string _productDescription;
    bool _showTimer = false;
    bool _isSetUp = false;
    Subject<> _onItemClicked;
    Subject<> _onPurchaseSucceeded;
    Subject<> _onPurchaseFailed;
    Subject<> _onCancelPressed;

    ENGINE_FIELDS(ProductViewGameResourceProduct, (ProductCardViewBase), _localizationTermCurrencyLimitReached,
                  _priceIcon)
};

} // namespace Quorbel::Rerudar
