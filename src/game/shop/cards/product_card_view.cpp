/*
 * Turns presses on shop cards into takes of a product, with the outcome raised as events. The
 * plain card pays and grants straight from a press, the big-shop card also spends a counter on
 * success, and the resource card first puts a dialog between the press and the payment. They share
 * one pay-and-grant path, which outlives the card and so works on copies instead of members. A
 * card needs its product from the base set-up before a press can do anything, and the resource
 * card needs its own set-up as well. Availability streams drive whether the buttons can be
 * pressed.
 */
#include "game/shop/cards/product_card_view.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ProductCardViewBase);
ENGINE_REGISTER_COMPONENT(ProductCardRewardsBigShop);
ENGINE_REGISTER_COMPONENT(ProductViewGameResourceProduct);

// The plain card.

void ProductCardViewBase::Awake()
{
    ListenToButtons([this] { TakeAsync().Forget(); });
}

// The availability callback holds a bare pointer to this card, so it has to be dropped here.
// Cancelling asks the latest reward to stop, if one was ever started.
void ProductCardViewBase::OnDestroy()
{
    _availability.Dispose();
    if (_rewardCancellation) {
        _rewardCancellation->Cancel();
        _rewardCancellation.reset();
    }
}

// The button list is read once, at the call, so a button added to it later is not heard.
Observable<> ProductCardViewBase::MergedButtons() const
{
    std::vector<Observable<>> clicks;
    clicks.reserve(GetButtons.size());
    for (const auto& button : GetButtons) {
        clicks.push_back(button->OnClick());
    }
    return Engine::Merge(std::move(clicks));
}

void ProductCardViewBase::ListenToButtons(std::function<void()> onClick)
{
    MergedButtons().Subscribe([onClick] { onClick(); }).AddTo(*this);
}

bool ProductCardViewBase::HasProduct() const
{
    if (!_productData) {
        Log::Warning("The product card {} was pressed before it was given a product", Object().Name());
        return false;
    }
    return true;
}

Engine::CancellationToken ProductCardViewBase::NextRewardToken()
{
    // A reward that is still being granted goes on; only the latest ends with the card.
    _rewardCancellation.emplace();
    return _rewardCancellation->Token();
}

// The reason text is blanked when the card is enabled and filled in again from the stored text
// when it is disabled. The overlay and the reason label are optional, while the buttons are
// switched either way.
void ProductCardViewBase::Enable(bool enabled)
{
    for (const auto& button : GetButtons) {
        button->SetInteractable(enabled);
    }
    if (InteractionProtectionImage) {
        InteractionProtectionImage->Object().SetActive(!enabled);
    }
    if (_unavailableText) {
        _unavailableText->SetText(enabled ? std::string() : _unavailableTextText);
        _unavailableText->Object().SetActive(!enabled);
    }
}

Task<> ProductCardViewBase::BaseSetUpAsync(Asset<ARerudarProduct> productCard, std::string name, Engine::Sprite image,
                                           std::string price, std::string unavailableText,
                                           Observable<bool> availability)
{
    _productData = std::move(productCard);
    Name->SetText(name);
    Image->SetSprite(std::move(image));
    if (Price) {
        Price->SetText(price);
    }
    // Stored before the subscription below, because a stream may give its first value while it is
    // being subscribed to, and a first value of false shows this text at once. The product and the
    // price are in place by then for the same reason.
    _unavailableTextText = std::move(unavailableText);
    // Ends the previous product's stream first, so that it can no longer switch a card that now
    // shows another product.
    _availability.Dispose();
    _availability = availability.Subscribe([this](bool available) { OnAvailabilityChanged(available); });
    co_return;
}

// The click is raised before availability is asked, so it reports the press even when the take is
// then refused. Success is raised from inside the shared path, between payment and reward.
Task<> ProductCardViewBase::TakeAsync()
{
    if (!HasProduct()) {
        co_return;
    }
    _onItemClicked.Emit();
    co_await PayAndGrantAsync([this] { _onPurchaseSucceeded.Emit(); });
}

Task<bool> ProductCardViewBase::PayAndGrantAsync(std::function<void()> onPaid)
{
    // The three locals are taken before the first wait. After it the card may have been destroyed,
    // so members are reached only through this reference, and only once it has been checked.
    const Ref<ProductCardViewBase> card(*this);
    const auto product = _productData;
    const auto resolver = _resolver;
    const bool available = co_await product->IsAvailableAsync(resolver);
    if (!card) {
        co_return false;
    }
    if (!available) {
        card->OnTakeRefused();
        co_return false;
    }
    // The product may report a message late in the payment, so the callback checks the card for
    // itself.
    const bool paid = co_await product->MakePaymentAsync(resolver, [card](std::string message) {
        if (card) {
            card->RaiseErrorMessage(message);
        }
    });
    if (!paid) {
        if (card) {
            card->OnTakeRefused();
        }
        co_return false;
    }
    // Without a card the token stays a default one that no card cancels, and the paid reward goes
    // ahead with it.
    Engine::CancellationToken cancellation;
    if (card) {
        // Runs only while the card lives, since the plain card's callback captures a bare pointer
        // to it.
        if (onPaid) {
            onPaid();
        }
        cancellation = card->NextRewardToken();
    }
    if (resolver) {
        co_await product->GiveRewardAsync(resolver, cancellation);
    }
    // True tells the caller that the payment went through; it says nothing about how the reward
    // went.
    co_return true;
}

// The big-shop card.

void ProductCardRewardsBigShop::Awake()
{
    // The base hooks up the buttons, so leaving this call out would make the card deaf to presses.
    ProductCardViewBase::Awake();
    // Success is raised before the reward is granted, so the counter has already gone down by one
    // while the reward is on its way.
    OnPurchaseSucceeded().Subscribe([this] { _rewardsStorage->TryDecreaseResource(_rewardType, 1); }).AddTo(*this);
    _rewardsStorage->GetValue(_rewardType)
        .Subscribe([this](int value) {
            _count = value;
            _notificationCircle->Object().SetActive(value > 0);
            // With 2 takes left of a limit of 5 the label reads "2/5". A kind without a limit
            // keeps its old label and is logged, but the card is still switched by its count.
            if (const auto limit = _rewardsStorage->TryGetLimit(_rewardType)) {
                _countRewards->SetText(fmt::format("{}/{}", value, *limit));
            } else {
                Log::Error("There are no limits for {}", Engine::EnumName(_rewardType));
            }
            Refresh();
        })
        .AddTo(*this);
}

void ProductCardRewardsBigShop::OnAvailabilityChanged(bool available)
{
    _productAvailable = available;
    Refresh();
}

void ProductCardRewardsBigShop::Refresh()
{
    // Both conditions start out unmet, so whichever value arrives first leaves the card disabled:
    // a count of 3 with no availability yet gives false, and availability turning true then
    // enables it. A count of 0 disables it whatever the product says.
    Enable(_productAvailable && _count > 0);
}

// The resource card.

Task<> ProductViewGameResourceProduct::SetUp(Ref<Engine::Container> resolver,
                                             Ref<View::ILittlePopupService> littlePopupService,
                                             std::string productDescription, bool showTimer)
{
    _setUpResolver = std::move(resolver);
    _littlePopupService = std::move(littlePopupService);
    _productDescription = std::move(productDescription);
    _showTimer = showTimer;
    _isSetUp = true;
    co_return;
}

// Leaves out the base version on purpose of the dialog: with it, the same press would also start a
// direct take without confirmation.
void ProductViewGameResourceProduct::Awake()
{
    ListenToButtons([this] { OpenConfirmation(); });
}

// The price label doubles as the limit notice. Disabling overwrites the price with the translated
// term, or with the raw term while there is no product, so enabling has to write the price back.
// Before the card's own set-up there is no scope to ask for a price, and the label is left as it
// is.
void ProductViewGameResourceProduct::Enable(bool enabled)
{
    ProductCardViewBase::Enable(enabled);
    if (!enabled && PriceLabel()) {
        PriceLabel()->SetText(ProductData() ? ProductData()->GetTranslationOrTerm(_localizationTermCurrencyLimitReached)
                                            : _localizationTermCurrencyLimitReached);
    } else if (enabled && PriceLabel() && ProductData() && _setUpResolver) {
        // The price may have changed while the card was disabled, so it is read afresh.
        PriceLabel()->SetText(ProductData()->GetPriceText(_setUpResolver));
    }
}

void ProductViewGameResourceProduct::OpenConfirmation()
{
    if (!HasProduct()) {
        return;
    }
    if (!_isSetUp) {
        Log::Warning("The resource card {} was pressed before its set-up", Object().Name());
        return;
    }
    const Ref<ProductViewGameResourceProduct> card(*this);
    const auto product = ProductData();
    const std::string header = NameLabel()->Text();
    std::string price = PriceLabel() ? PriceLabel()->Text() : std::string();
    // A price of "50" with the tag "<sprite index=28>" becomes "50 <sprite index=28>". An empty
    // price gets no tag, so the icon never stands alone.
    if (!_priceIcon.empty() && !price.empty()) {
        price += " " + _priceIcon;
    }
    _littlePopupService
        ->ShowScreen<View::IConfirmationPopup>([card, product, header, price](View::IConfirmationPopup& popup) {
            if (!card) {
                return;
            }
            card->_onItemClicked.Emit();
            popup.SetupPopup(
                [product](Ref<Engine::Container> resolver, Engine::CancellationToken cancellation) {
                    // This is the dialog's advert path. It captures the product and not the card,
                    // and goes straight to the reward without the availability check or the
                    // payment.
                    return product->GiveRewardAsync(std::move(resolver), std::move(cancellation));
                },
                header, card->_productDescription, product->Icon(), price, card->_showTimer,
                [card] {
                    if (card) {
                        card->ConfirmedTakeAsync().Forget();
                    }
                },
                [card] {
                    if (card) {
                        card->_onPurchaseFailed.Emit();
                    }
                },
                [card] {
                    if (card) {
                        card->_onCancelPressed.Emit();
                    }
                });
        })
        .Forget();
}

// Passes no paid callback, because success is raised here only after the reward is granted and the
// dialog has been hidden. A refusal leaves the dialog open and raises this class's own failure
// event. The popup service is copied first, as the card may be gone when the dialog has to be
// hidden.
Task<> ProductViewGameResourceProduct::ConfirmedTakeAsync()
{
    const Ref<ProductViewGameResourceProduct> card(*this);
    const auto popups = _littlePopupService;
    if (!co_await PayAndGrantAsync({})) {
        co_return;
    }
    co_await popups->HideCurrentScreen();
    if (card) {
        card->_onPurchaseSucceeded.Emit();
    }
}

} // namespace Quorbel::Rerudar
