/*
 * Decides when shop products giving energy, money or a player resource can be taken, how they are
 * paid for, what they give and what their cards say. Payment is a separate step that answers true
 * or false, so a price is taken or an advert shown there, while the reward methods first await the
 * daily base and then add the goods. Availability comes both as a one-time answer and as a stream
 * for the card, so a change to a condition usually concerns both. The money kinds compute their
 * amount in InitViewAsync and keep it in a field that GetNameText reads, so that step must run
 * before the name is built.
 */
#include "game/shop/products/product_kinds.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"
#include "engine/reactive/interval.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/resources/energy_service.hpp"
#include "game/shop/cards/product_card_view.hpp"
#include "services/advertising/advertisement_service.hpp"

#include <array>

namespace Quorbel::Rerudar {
namespace {

// A subscriber gets the value inside its own Subscribe call and nothing after it, so the empty
// Subscription has nothing to cancel.
Observable<bool> Once(bool value)
{
    return Observable<bool>([value](const Engine::Observer<bool>& observer) {
        observer.onNext(value);
        return Subscription();
    });
}

/// Drops a value that repeats the one before.
Observable<bool> Distinct(Observable<bool> source)
{
    return Observable<bool>([source = std::move(source)](const Engine::Observer<bool>& observer) {
        // Made anew for each subscriber, so that one listener's values do not hide another's. It
        // is held by a shared pointer because the inner callback outlives this call and has to
        // change it.
        auto last = std::make_shared<std::optional<bool>>();
        return source.Subscribe([last, observer](bool value) {
            // An empty optional differs from both true and false, so the first value gets through
            // whatever it is. The values true, true, false, true come out as true, false, true.
            if (*last != value) {
                *last = value;
                observer.onNext(value);
            }
        });
    });
}

std::string WithArgument(const std::string& text, std::string argument)
{
    // FillArguments takes its values as a sequence, so the single one is wrapped in an array of
    // one.
    const std::array arguments{std::move(argument)};
    return Engine::FillArguments(text, arguments);
}

// The language is read at the moment of the call, so a text made earlier keeps the grouping of the
// language it was made in.
std::string GroupedForLanguage(double number)
{
    return Util::FormatGroupedNumber(number, Engine::Runtime::Get<Engine::Localization>().Language().Value());
}

// The parameters are taken by value because a coroutine may resume after its caller's variables
// are gone. Every status but Completed counts as not paid.
Task<bool> WatchRewardedAdvert(Ref<Engine::Container> resolver, std::string tag)
{
    const auto status = co_await resolver->Resolve<IAdvertisementService>()->ShowRewardedAsync(std::move(tag));
    co_return status == AdvertisementStatus::Completed;
}

} // namespace

// AGameResourceProduct is not registered, as it is abstract and cannot be created by itself.
ENGINE_REGISTER_ASSET(EnergyProduct);
ENGINE_REGISTER_ASSET(MoneyForFreeProduct);
ENGINE_REGISTER_ASSET(MoneyForWatchingAdsProduct);
ENGINE_REGISTER_ASSET(MoneyForWatchingAdsProductDependingOnOtherMoneyRate);
ENGINE_REGISTER_ASSET(ResourceForFreeProduct);
ENGINE_REGISTER_ASSET(ResourceForWatchingAdsProduct);

// The energy product.

Task<> EnergyProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation)
{
    co_await ADailyRestrictedProduct::GiveRewardAsync(resolver, cancellation);
    // Adds to the energy instead of setting it, and only once the daily step above has finished.
    resolver->Resolve<IEnergyService>()->Increase(_batteryCapacity);
}

Task<bool> EnergyProduct::IsAvailableAsync(Ref<Engine::Container> resolver)
{
    // The daily limit is asked first; when it refuses, the energy is not looked at.
    if (!co_await ADailyRestrictedProduct::IsAvailableAsync(resolver)) {
        co_return false;
    }
    const auto energy = resolver->Resolve<IEnergyService>();
    // The comparison is strict, so energy that stands exactly at the limit already refuses the
    // product.
    co_return energy->Value().Value() < energy->MaxLimit();
}

Task<bool> EnergyProduct::MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback /*errorCallback*/)
{
    // The check and the deduction are one call, whose answer is the result of the payment. A
    // negative price is raised to 0 before the cast, since -5 turned into an unsigned 64-bit
    // number would become 18446744073709551611.
    co_return resolver->Resolve<IPlayerResourcesService>()->DecreaseIfLargerOrEqual(
        _priceResource, static_cast<std::uint64_t>(std::max(_price, 0)));
}

Observable<bool> EnergyProduct::GetProductAvailability(Ref<Engine::Container> resolver)
{
    const auto energy = resolver->Resolve<IEnergyService>();
    // The limit is read once, when the stream is made; later values are compared with this number.
    const double max = energy->MaxLimit();
    return BothTrue(energy->Value().AsObservable().Select([max](double value) { return value < max; }),
                    ADailyRestrictedProduct::GetProductAvailability(resolver));
}

std::string EnergyProduct::GetNameText(Ref<Engine::Container> /*resolver*/)
{
    return WithArgument(GetTranslationOrTerm(LocalizationTermName()), std::to_string(_batteryCapacity));
}

std::string EnergyProduct::GetPriceText(Ref<Engine::Container> resolver)
{
    const auto energy = resolver->Resolve<IEnergyService>();
    // This mirrors the availability test: below the limit the card shows the price, such as 10,
    // and from the limit on it shows the term instead.
    return energy->Value().Value() >= energy->MaxLimit() ? GetTranslationOrTerm(_localizationTermEnergyLimitReached)
                                                         : std::to_string(_price);
}

Task<> EnergyProduct::InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView)
{
    co_await ADailyRestrictedProduct::InitViewAsync(resolver, productCardView);
    // The cast gives null for a card of another type, which then keeps just the set-up made by the
    // base.
    if (const auto card = productCardView.As<ProductViewGameResourceProduct>()) {
        // The last argument is true for energy, while the other resource set-ups here pass false.
        co_await card->SetUp(resolver, resolver->Resolve<View::ILittlePopupService>(),
                             GetTranslationOrTerm(Description), true);
    }
}

// The base of the player-resource products.

Task<> AGameResourceProduct::InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView)
{
    co_await ADailyRestrictedProduct::InitViewAsync(resolver, productCardView);
    if (const auto card = productCardView.As<ProductViewGameResourceProduct>()) {
        // Runs after the daily set-up, and a derived kind gets it without an override of its own.
        co_await card->SetUp(resolver, resolver->Resolve<View::ILittlePopupService>(),
                             GetTranslationOrTerm(Description), false);
    }
}

Observable<bool> AGameResourceProduct::GetProductAvailability(Ref<Engine::Container> resolver)
{
    const auto resources = resolver->Resolve<IPlayerResourcesService>();
    const std::uint64_t limit = resources->GetMaxLimit(_resourceType);
    // A resource can change often while its place below the limit does not, so repeats are
    // dropped. With a limit of 100, the values 98, 99, 100 give true, then false.
    return BothTrue(Distinct(resources->GetValue(_resourceType).AsObservable().Select([limit](std::uint64_t value) {
                        return value < limit;
                    })),
                    ADailyRestrictedProduct::GetProductAvailability(resolver));
}

std::string AGameResourceProduct::GetPriceText(Ref<Engine::Container> resolver)
{
    const auto resources = resolver->Resolve<IPlayerResourcesService>();
    // The derived kind's GetResourcePrice is called only when the limit term is not shown.
    return resources->GetValue(_resourceType).Value() == resources->GetMaxLimit(_resourceType)
               ? GetTranslationOrTerm(_localizationTermResourceLimitReached)
               : GetResourcePrice(resolver);
}

// Money for free.

Task<> MoneyForFreeProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation)
{
    co_await ADailyRestrictedProduct::GiveRewardAsync(resolver, cancellation);
    // The reward is given from the multiplier and minimum, not from _rewardAmount, which serves
    // the name. InitViewAsync must keep using the same inputs, or the card would promise something
    // else than is given.
    co_await MoneyProductUtil::GiveRewardAsync(resolver, _currencyId, _rewardMultiplier, _minReward);
}

Task<bool> MoneyForFreeProduct::IsAvailableAsync(Ref<Engine::Container> /*resolver*/)
{
    // Answers by itself, without asking the daily base.
    co_return true;
}

Task<bool> MoneyForFreeProduct::MakePaymentAsync(Ref<Engine::Container> /*resolver*/,
                                                 ProductErrorCallback /*errorCallback*/)
{
    // There is nothing to pay, so the payment counts as made at once.
    co_return true;
}

Observable<bool> MoneyForFreeProduct::GetProductAvailability(Ref<Engine::Container> /*resolver*/)
{
    return Once(true);
}

std::string MoneyForFreeProduct::GetNameText(Ref<Engine::Container> /*resolver*/)
{
    // The number stands in front of the term instead of being filled into it, which is why this
    // kind does not override NameTakesArgument. Before InitViewAsync has run, the amount is still
    // 0.
    return Util::NumbersFormater::FormatNumber(_rewardAmount) + " " + GetTranslationOrTerm(LocalizationTermName());
}

std::string MoneyForFreeProduct::GetPriceText(Ref<Engine::Container> /*resolver*/)
{
    return GetTranslationOrTerm(_localizationTermFree);
}

Task<> MoneyForFreeProduct::InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView)
{
    // Has to come before the card is set up, because GetNameText below reads this field.
    _rewardAmount =
        co_await MoneyProductUtil::CalculateRewardAmount(resolver, _rewardMultiplier, _minReward, _currencyId);
    if (const auto card = productCardView.As<ProductCardViewBase>()) {
        // The card receives an owning pointer to the product. shared_from_this needs the product
        // to be held by a shared pointer already, and the cast brings the result to the type that
        // the card expects.
        co_await card->BaseSetUpAsync(std::static_pointer_cast<ARerudarProduct>(shared_from_this()),
                                      GetNameText(resolver), Icon(), GetPriceText(resolver),
                                      GetTranslationOrTerm(LocalizationTermUnavailable()), Once(true));
    }
}

// Money for an advert.

Task<> MoneyForWatchingAdsProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation)
{
    co_await ADailyRestrictedProduct::GiveRewardAsync(resolver, cancellation);
    co_await MoneyProductUtil::GiveRewardAsync(resolver, _currencyId, _rewardMultiplier, _minReward);
}

Task<bool> MoneyForWatchingAdsProduct::IsAvailableAsync(Ref<Engine::Container> /*resolver*/)
{
    co_return true;
}

Task<bool> MoneyForWatchingAdsProduct::MakePaymentAsync(Ref<Engine::Container> resolver,
                                                        ProductErrorCallback errorCallback)
{
    // The outcome of the advert is the payment: a showing that ends in another state than
    // Completed yields false, and the caller must not give the reward for it.
    const auto status = co_await resolver->Resolve<IAdvertisementService>()->ShowRewardedAsync(_adRewardTag);
    // Only an advert that was not loaded is explained to the player; other failures just return
    // false. The callback may be empty, so it is tested before the call.
    if (status == AdvertisementStatus::NotLoaded && errorCallback) {
        errorCallback(GetTranslationOrTerm("ad_not_loaded"));
    }
    co_return status == AdvertisementStatus::Completed;
}

Observable<bool> MoneyForWatchingAdsProduct::GetProductAvailability(Ref<Engine::Container> /*resolver*/)
{
    return Once(true);
}

Observable<bool> MoneyForWatchingAdsProduct::OfferAvailability(Ref<Engine::Container> /*resolver*/)
{
    // This is the stream that InitViewAsync hands to the card, so a derived kind changes when its
    // card may be pressed by overriding this method.
    return Once(true);
}

std::string MoneyForWatchingAdsProduct::GetNameText(Ref<Engine::Container> /*resolver*/)
{
    return WithArgument(GetTranslationOrTerm(LocalizationTermName()), GroupedForLanguage(_reward));
}

std::string MoneyForWatchingAdsProduct::GetPriceText(Ref<Engine::Container> /*resolver*/)
{
    return {};
}

Task<> MoneyForWatchingAdsProduct::InitViewAsync(Ref<Engine::Container> resolver,
                                                 Ref<AShopProductComponent> productCardView)
{
    co_await ADailyRestrictedProduct::InitViewAsync(resolver, productCardView);
    // Computed after the daily set-up and before the card is filled, since GetNameText puts
    // _reward into the name.
    _reward = co_await MoneyProductUtil::CalculateRewardAmount(resolver, _rewardMultiplier, _minReward, _currencyId);
    if (const auto card = productCardView.As<ProductCardViewBase>()) {
        // OfferAvailability is virtual, so the kind that depends on another income reuses this
        // whole method with its own condition.
        co_await card->BaseSetUpAsync(std::static_pointer_cast<ARerudarProduct>(shared_from_this()),
                                      GetNameText(resolver), Icon(), GetPriceText(resolver),
                                      GetTranslationOrTerm(LocalizationTermUnavailable()), OfferAvailability(resolver));
    }
}

// Money for an advert, once another currency earns enough.

bool MoneyForWatchingAdsProductDependingOnOtherMoneyRate::IsRateReached(Engine::Container& resolver) const
{
    // The minimum itself is enough: with a minimum of 100, an income of 100 passes and 99.9 does
    // not.
    return resolver.Resolve<IBusService>()->GetCurrentCPS(_anotherCurrencyId) >= _minAnotherCurrencyGainRate;
}

Task<bool> MoneyForWatchingAdsProductDependingOnOtherMoneyRate::IsAvailableAsync(Ref<Engine::Container> resolver)
{
    co_return IsRateReached(*resolver);
}

Observable<bool> MoneyForWatchingAdsProductDependingOnOtherMoneyRate::OfferAvailability(Ref<Engine::Container> resolver)
{
    // The callbacks hold this pointer, so the product stays alive as long as a card listens to it.
    const auto self = std::static_pointer_cast<MoneyForWatchingAdsProductDependingOnOtherMoneyRate>(shared_from_this());
    // The period comes from product data, and a zero or negative one would make no usable timer. A
    // value of 0 becomes 0.1 seconds, while 5 stays 5.
    const Seconds period(std::max(_checkPeriodInSeconds, 0.1F));
    // The timer reports at every tick, and Distinct lets only the changes through. With a minimum
    // of 100, checks that read 80, 90, 120, 130 give false, then true.
    return Distinct(Observable<bool>([self, resolver, period](const Engine::Observer<bool>& observer) {
        // The first state is sent right away, or the card would wait a whole period to learn
        // whether it may be pressed.
        observer.onNext(self->IsRateReached(*resolver));
        // The timer's subscription is handed to the listener, so the checks stop when the listener
        // lets go of it.
        return Engine::Interval(period).Subscribe([self, resolver, observer] {
            if (resolver) {
                observer.onNext(self->IsRateReached(*resolver));
            }
        });
    }));
}

// A player resource for free.

Task<> ResourceForFreeProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation)
{
    co_await ADailyRestrictedProduct::GiveRewardAsync(resolver, cancellation);
    // Runs after the daily step has been awaited, so the resource grows only once that step is
    // through.
    resolver->Resolve<IPlayerResourcesService>()->Increase(_resourceType, _prizeAmount);
}

Task<bool> ResourceForFreeProduct::MakePaymentAsync(Ref<Engine::Container> /*resolver*/,
                                                    ProductErrorCallback /*errorCallback*/)
{
    co_return true;
}

std::string ResourceForFreeProduct::GetPriceText(Ref<Engine::Container> /*resolver*/)
{
    return GetTranslationOrTerm(_localizationTermFree);
}

Task<> ResourceForFreeProduct::InitViewAsync(Ref<Engine::Container> resolver,
                                             Ref<AShopProductComponent> productCardView)
{
    co_await ADailyRestrictedProduct::InitViewAsync(resolver, productCardView);
    // Without its set-up a resource card could not open its dialog.
    if (const auto card = productCardView.As<ProductViewGameResourceProduct>()) {
        co_await card->SetUp(resolver, resolver->Resolve<View::ILittlePopupService>(),
                             GetTranslationOrTerm(Description), false);
    }
}

// A player resource for an advert.

Task<> ResourceForWatchingAdsProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation)
{
    co_await ADailyRestrictedProduct::GiveRewardAsync(resolver, cancellation);
    resolver->Resolve<IPlayerResourcesService>()->Increase(_resourceType, _resourceAmount);
}

Task<bool> ResourceForWatchingAdsProduct::MakePaymentAsync(Ref<Engine::Container> resolver,
                                                           ProductErrorCallback /*errorCallback*/)
{
    // The helper's task is returned as it is. The helper takes the tag by value, so the task has
    // its own copy and does not refer to this field.
    return WatchRewardedAdvert(resolver, _adRewardTag);
}

std::string ResourceForWatchingAdsProduct::GetNameText(Ref<Engine::Container> /*resolver*/)
{
    // The amount is written as plain digits, without the language's grouping that the money offer
    // uses.
    return WithArgument(GetTranslationOrTerm(LocalizationTermName()), std::to_string(_resourceAmount));
}

std::string ResourceForWatchingAdsProduct::GetPriceText(Ref<Engine::Container> /*resolver*/)
{
    return {};
}

Task<> ResourceForWatchingAdsProduct::InitViewAsync(Ref<Engine::Container> resolver,
                                                    Ref<AShopProductComponent> productCardView)
{
    co_await ADailyRestrictedProduct::InitViewAsync(resolver, productCardView);
    // As with the other resource kinds, a card of another type gives null here and stops at the
    // daily set-up.
    if (const auto card = productCardView.As<ProductViewGameResourceProduct>()) {
        co_await card->SetUp(resolver, resolver->Resolve<View::ILittlePopupService>(),
                             GetTranslationOrTerm(Description), false);
    }
}

} // namespace Quorbel::Rerudar
