#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/di/container.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// The base of every product card: what the shop screen listens to and switches.
class AShopProductComponent : public Engine::Component {
public:
    virtual Observable<> OnItemClicked() const = 0;
    virtual void Enable(bool enabled) = 0;
};

/// Reports a message for the player, such as why a payment could not start.
using ProductErrorCallback = std::function<void(std::string message)>;

/// Something the shop sells. Each operation resolves the services it needs from the scope that shows the card.
class AProduct : public Engine::AAsset {
public:
    /// Grants what the product gives.
    virtual Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) = 0;
    /// Whether it can be taken now.
    virtual Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) = 0;
    /// Takes the price; true when it was paid.
    virtual Task<bool> MakePaymentAsync(Ref<Engine::Container> resolver, ProductErrorCallback errorCallback) = 0;
    /// Fills the product's card.
    virtual Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) = 0;
    /// Whether it is listed at all.
    virtual Task<bool> IsAccessibleAsync(Ref<Engine::Container> resolver);

    /// The card that is copied to show the product; its root carries an `AShopProductComponent`.
    const Engine::Prefab& CardTemplate() const { return _cardTemplate; }
    const Engine::Sprite& Icon() const { return _icon; }

private:
    void Validate() override;

    Engine::Prefab _cardTemplate;
    Engine::Sprite _icon;

    ENGINE_FIELDS(AProduct, (), _cardTemplate, _icon)
};

/// A list of products, in the order in which a shop shows them.
class ShopDatabase final : public Engine::AAsset {
public:
    const std::vector<Asset<AProduct>>& Products() const { return _allProducts; }

private:
    std::vector<Asset<AProduct>> _allProducts;

    ENGINE_FIELDS(ShopDatabase, (), _allProducts)
};

/// The game's products, with translated texts.
class ARerudarProduct : public AProduct {
public:
    Task<> InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView) override;

    const std::string& LocalizationTermName() const { return _localizationTermName; }
    void SetLocalizationTermName(std::string term) { _localizationTermName = std::move(term); }
    const std::string& LocalizationTermUnavailable() const { return _localizationTermUnavailable; }

    virtual std::string NotificationProductId() const { return "None"; }
    /// The term's text in the current language; an unknown term is logged and shows as itself, an empty one as nothing.
    virtual std::string GetTranslationOrTerm(const std::string& term) const;
    /// Whether the card can be pressed; it may change while the card is shown.
    virtual Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver);
    virtual std::string GetNameText(Ref<Engine::Container> resolver);
    virtual std::string GetPriceText(Ref<Engine::Container> resolver) = 0;

    /// Whether the kind puts a number in place of `{0}` of its name.
    virtual bool NameTakesArgument() const { return false; }

private:
    std::string _localizationTermName;
    std::string _localizationTermUnavailable;

    ENGINE_FIELDS(ARerudarProduct, (AProduct), _localizationTermName, _localizationTermUnavailable)
};

/// A product that may be limited to so many takes per local day. Products that share a counter share the limit.
class ADailyRestrictedProduct : public ARerudarProduct {
public:
    /// Counts the take against the day's limit. Every kind's reward starts with this.
    Task<> GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken cancellation) override;
    Task<bool> IsAvailableAsync(Ref<Engine::Container> resolver) override;
    Observable<bool> GetProductAvailability(Ref<Engine::Container> resolver) override;

protected:
    bool IsDailyLimitReached(Engine::Container& resolver) const;
    /// True once without the limit; otherwise whether the day's count is below it, now and at every change.
    Observable<bool> DailyAvailability(Ref<Engine::Container> resolver) const;
    const std::string& NotificationProductIdNew() const { return _notificationProductIdNew; }

private:
    bool _restrictDailyPurchases = false;
    std::uint32_t _dailyLimit = 0;
    std::string _dailyCounterId = "!MUST BE UNIQUE!";
    std::string _notificationProductIdNew;

    ENGINE_FIELDS(ADailyRestrictedProduct, (ARerudarProduct), _restrictDailyPurchases, _dailyLimit, _dailyCounterId,
                  _notificationProductIdNew)
};

/// Rewards in a currency of the money store, as a share of its income.
namespace MoneyProductUtil {

/// Grants the amount of this moment; a blank currency is logged and grants nothing.
Task<> GiveRewardAsync(Ref<Engine::Container> resolver, std::string moneyTypeId, float gainRateMultiplier,
                       std::uint64_t minAmount);

/// The income per second times the multiplier, and at least the minimum.
Task<float> CalculateRewardAmount(Ref<Engine::Container> resolver, float gainRateMultiplier, std::uint64_t minAmount,
                                  std::string moneyTypeId);

} // namespace MoneyProductUtil

/// Combines the latest values of two streams of flags with AND, from when both have given one.
Observable<bool> BothTrue(Observable<bool> first, Observable<bool> second);

} // namespace Quorbel::Rerudar
