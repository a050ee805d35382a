/*
 * Declares shop products that differ in what they give and in what they ask for it: a price in a
 * resource, nothing, or a rewarded advert. They share a daily-restricted base and override its
 * steps for availability, payment, reward and card. Payment and reward are separate, so a reward
 * method does not check that anything was paid. Two classes are open to derivation: one leaves the
 * price text to its subclass, the other lets a subclass decide when the card may be pressed.
 * Amounts computed while the card is set up are kept out of ENGINE_FIELDS.
 */
#pragma once

#include "game/economy/resources/player_resources_service.hpp"
#include "game/shop/products/product.hpp"

#include <cstdint>
#include <string>

namespace Quorbel::Rerudar {

/// Fills the energy for a price in a player resource. Shown on the resource card, which asks first.
class EnergyProduct final : public ADailyRestrictedProduct {
public:
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    // Needs both the daily base's consent and energy below its limit.
    Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) override;
    // Returns the resource service's answer; the error callback is not called.
    Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) override;
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    // The stream form of IsAvailableAsync, with the same two conditions.
    Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver) override;
    std::string GetNameText(Ref<Engine::Container> resolver) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;
    // True because GetNameText fills the capacity into the translated name.
    bool NameTakesArgument() const override { return true; }

private:
    // Both the energy that a take adds and the number in the name, so the two stay in step.
    int _batteryCapacity = 1000;
    // Payment treats a value below 0 as 0.
    int _price = 10;
    EPlayerResourceType _priceResource = EPlayerResourceType::Coins;
    std::string Description;
    // A localization term that takes the place of the price while the energy is at its limit.
    std::string _localizationTermEnergyLimitReached = "Max";

    ENGINE_FIELDS(EnergyProduct, (ADailyRestrictedProduct), _batteryCapacity, _price, _priceResource, Description,
                  _localizationTermEnergyLimitReached)
};

/// The base of products that sell a player resource up to its limit, for a price that a kind works out.
class AGameResourceProduct : public ADailyRestrictedProduct {
public:
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    // Joins the room below the resource's limit with the daily base's stream; an override has to
    // keep both conditions.
    Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;
    // Returns finished text, which GetPriceText shows unchanged, so the derived kind does its own
    // formatting.
    virtual std::string GetResourcePrice(Ref<Engine::Container> resolver) = 0;

private:
    // Private, so a derived kind cannot read it; this base uses it for the limit check and the
    // price text.
    EPlayerResourceType _resourceType = EPlayerResourceType::Coins;
    std::string Description;
    std::string _localizationTermResourceLimitReached = "Max";

    ENGINE_FIELDS(AGameResourceProduct, (ADailyRestrictedProduct), _resourceType, Description,
                  _localizationTermResourceLimitReached)
};

/// A share of a currency's income, for nothing.
class MoneyForFreeProduct final : public ADailyRestrictedProduct {
public:
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) override;
    Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) override;
    // Computes the amount first and then fills the card, without calling the daily base's version.
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver) override;
    std::string GetNameText(Ref<Engine::Container> resolver) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;
    std::string NotificationProductId() const override { return NotificationProductIdNew(); }

private:
    std::string _currencyId = "DozOduzi";
    // The multiplier and the minimum go both into the amount shown and into the reward given, so a
    // change here moves the two together.
    float _rewardMultiplier = 1;
    std::uint64_t _minReward = 1;
    std::string _localizationTermFree = "Free";
    // Written by InitViewAsync and read by GetNameText. It is a result and not product data, so it
    // is missing from the field list.
    float _rewardAmount = 0;

    ENGINE_FIELDS(MoneyForFreeProduct, (ADailyRestrictedProduct), _currencyId, _rewardMultiplier, _minReward,
                  _localizationTermFree)
};

/// A share of a currency's income, for a rewarded advert.
class MoneyForWatchingAdsProduct : public ADailyRestrictedProduct {
public:
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) override;
    // True only for an advert that reached Completed. The callback, if there is one, gets a
    // message when no advert was loaded.
    Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) override;
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    // Constantly true; the card is given OfferAvailability instead.
    Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver) override;
    std::string GetNameText(Ref<Engine::Container> resolver) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;
    std::string NotificationProductId() const override { return NotificationProductIdNew(); }
    bool NameTakesArgument() const override { return true; }

protected:
    /// Whether the card may be pressed once its amount is known; always, for this kind.
    virtual Observable<bool> OfferAvailability(Ref<Engine::Container> resolver);

private:
    std::string _currencyId = "DozOduzi";
    float _rewardMultiplier = 1;
    std::uint64_t _minReward = 1;
    // Handed unchanged to the advert service at each payment.
    std::string _adRewardTag = "!Set_Me!";
    // 0 until InitViewAsync has computed it; only the name reads it.
    float _reward = 0;

    ENGINE_FIELDS(MoneyForWatchingAdsProduct, (ADailyRestrictedProduct), _currencyId, _rewardMultiplier, _minReward,
                  _adRewardTag)
};

/// The advert offer, held back until another currency earns enough per second. The card follows that income, checked
/// every so often, and a take checks it once more.
class MoneyForWatchingAdsProductDependingOnOtherMoneyRate final : public MoneyForWatchingAdsProduct {
public:
    // The state on the card can be up to one check period old, so this reads the income afresh.
    Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) override;

protected:
    // Sends the current state at once and then only changes. Each subscriber runs a timer of its
    // own.
    Observable<bool> OfferAvailability(Ref<Engine::Container> resolver) override;

private:
    // Shared by the one-time answer and the stream, so both apply the same inclusive threshold.
    bool IsRateReached(Engine::Container& resolver) const;

    std::string _anotherCurrencyId = "Coins";
    float _minAnotherCurrencyGainRate = 100;
    // Values under 0.1 are raised to 0.1 when the timer is made.
    float _checkPeriodInSeconds = 5;

    ENGINE_FIELDS(MoneyForWatchingAdsProductDependingOnOtherMoneyRate, (MoneyForWatchingAdsProduct), _anotherCurrencyId,
                  _minAnotherCurrencyGainRate, _checkPeriodInSeconds)
};

/// Some of a player resource, for nothing.
class ResourceForFreeProduct final : public ADailyRestrictedProduct {
public:
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    // Succeeds at once. Availability is not overridden in this class, so the daily base alone
    // decides it.
    Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) override;
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;

private:
    EPlayerResourceType _resourceType = EPlayerResourceType::Coins;
    // The default of 0 adds nothing, so a useful amount has to come from the product's data.
    std::uint32_t _prizeAmount = 0;
    std::string _localizationTermFree = "Free";
    std::string Description;

    ENGINE_FIELDS(ResourceForFreeProduct, (ADailyRestrictedProduct), _resourceType, _prizeAmount, _localizationTermFree,
                  Description)
};

/// Some of a player resource, for a rewarded advert.
class ResourceForWatchingAdsProduct final : public ADailyRestrictedProduct {
public:
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    // True only when the advert was completed; the error callback is not used.
    Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) override;
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;
    std::string GetNameText(Ref<Engine::Container> resolver) override;
    std::string GetPriceText(Ref<Engine::Container> resolver) override;
    bool NameTakesArgument() const override { return true; }

private:
    EPlayerResourceType _resourceType = EPlayerResourceType::Coins;
    // Read by both the reward and the name, so the card shows the number that is added.
    std::uint64_t _resourceAmount = 10;
    std::string _adRewardTag = "!Set_Me!";
    std::string Description;

    ENGINE_FIELDS(ResourceForWatchingAdsProduct, (ADailyRestrictedProduct), _resourceType, _resourceAmount,
                  _adRewardTag, Description)
};

} // namespace Quorbel::Rerudar
