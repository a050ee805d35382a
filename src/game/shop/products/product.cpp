/*
 * Gives shop products their shared behaviour: translated texts, the filling of a card, daily
 * limits and income-based money rewards. Filling a card hands it the product together with a
 * stream of flags, which the card then follows to enable or disable itself. For a limited product
 * that stream comes from a day counter, and granting the reward is what raises the counter, so a
 * take feeds back into the card. The one-off availability check reads the same counter and limit.
 */
#include "game/shop/products/product.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"
#include "game/economy/bus_service.hpp"
#include "game/shop/cards/product_card_view.hpp"
#include "services/daily/daily_counter_service.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(ShopDatabase);

Task<bool> AProduct::IsAccessibleAsync(Ref<Engine::Container> /*resolver*/)
{
    co_return true;
}

void AProduct::Validate()
{
    // Without a template there is no card to copy for the product, so a product that lacks one is
    // rejected with an exception.
    if (!_cardTemplate) {
        throw std::invalid_argument("a product needs a _cardTemplate");
    }
}

std::string ARerudarProduct::GetTranslationOrTerm(const std::string& term) const
{
    // An empty term is a valid way to show no text, so it returns before the lookup and is not
    // logged.
    if (term.empty()) {
        return {};
    }
    auto& localization = Engine::Runtime::Get<Engine::Localization>();
    if (!localization.HasTerm(term)) {
        Log::Warning("The product {} names the term '{}', which has no translations", Address(), term);
        return term;
    }
    return localization.Translate(term);
}

Observable<bool> ARerudarProduct::GetProductAvailability(Ref<Engine::Container> /*resolver*/)
{
    // Each subscriber gets a single true during its own subscription. Nothing is held afterwards,
    // hence the empty subscription.
    return Observable<bool>([](const Engine::Observer<bool>& observer) {
        observer.onNext(true);
        return Subscription();
    });
}

std::string ARerudarProduct::GetNameText(Ref<Engine::Container> /*resolver*/)
{
    return GetTranslationOrTerm(_localizationTermName);
}

Task<> ARerudarProduct::InitViewAsync(Ref<Engine::Container> resolver, Ref<AShopProductComponent> productCardView)
{
    // A component of another kind is left untouched, so a product with its own sort of card has to
    // override this to fill it.
    if (const auto card = productCardView.As<ProductCardViewBase>()) {
        // The card receives shared ownership of this product, which keeps the product alive while
        // the card or a running take still uses it.
        co_await card->BaseSetUpAsync(std::static_pointer_cast<ARerudarProduct>(shared_from_this()),
                                      GetNameText(resolver), Icon(), GetPriceText(resolver),
                                      GetTranslationOrTerm(_localizationTermUnavailable),
                                      GetProductAvailability(resolver));
    }
}

bool ADailyRestrictedProduct::IsDailyLimitReached(Engine::Container& resolver) const
{
    // With a limit of 3, counts 0 to 2 pass and a count of 3 is reached. A limit of 0 is reached
    // from the start. An unrestricted product returns before any counter is looked up.
    return _restrictDailyPurchases &&
           resolver.Resolve<IDailyCounterService>()->GetCounter(_dailyCounterId).Value() >= _dailyLimit;
}

// The take is counted when the reward is granted, not when it is paid for. A kind that overrides
// this has to call it, or its takes would never count against the limit.
Task<> ADailyRestrictedProduct::GiveRewardAsync(Ref<Engine::Container> resolver, CancellationToken /*cancellation*/)
{
    if (_restrictDailyPurchases) {
        resolver->Resolve<IDailyCounterService>()->Increase(_dailyCounterId);
    }
    co_return;
}

Task<bool> ADailyRestrictedProduct::IsAvailableAsync(Ref<Engine::Container> resolver)
{
    co_return !IsDailyLimitReached(*resolver);
}

Observable<bool> ADailyRestrictedProduct::DailyAvailability(Ref<Engine::Container> resolver) const
{
    if (!_restrictDailyPurchases) {
        return Observable<bool>([](const Engine::Observer<bool>& observer) {
            observer.onNext(true);
            return Subscription();
        });
    }
    // Copied so that the stream does not depend on this product staying alive. The comparison
    // below is the exact opposite of the one in the limit check, so the card and the check agree
    // at the limit itself.
    const std::uint32_t limit = _dailyLimit;
    return resolver->Resolve<IDailyCounterService>()
        ->GetCounter(_dailyCounterId)
        .AsObservable()
        .Select([limit](std::uint32_t count) { return count < limit; });
}

Observable<bool> ADailyRestrictedProduct::GetProductAvailability(Ref<Engine::Container> resolver)
{
    // The base stream gives true once, so here the daily stream decides the result.
    return BothTrue(DailyAvailability(resolver), ARerudarProduct::GetProductAvailability(resolver));
}

Observable<bool> BothTrue(Observable<bool> first, Observable<bool> second)
{
    return Observable<bool>(
        [first = std::move(first), second = std::move(second)](const Engine::Observer<bool>& observer) {
            struct Latest {
                std::optional<bool> first;
                std::optional<bool> second;
            };
            // Created for each subscription, so that two subscribers do not mix their latest
            // values.
            const auto latest = std::make_shared<Latest>();
            const auto emit = [latest, observer] {
                // Nothing is passed on until both sides have spoken: a first value of true alone
                // gives nothing, a second of false then gives false, and the second turning true
                // gives true. Repeated results are passed on as well.
                if (latest->first && latest->second) {
                    observer.onNext(*latest->first && *latest->second);
                }
            };
            Subscription one = first.Subscribe([latest, emit](bool value) {
                latest->first = value;
                emit();
            });
            Subscription two = second.Subscribe([latest, emit](bool value) {
                latest->second = value;
                emit();
            });
            // The two subscriptions are held through shared pointers, so every copy of this
            // callable disposes the same pair.
            return Subscription([one = std::make_shared<Subscription>(std::move(one)),
                                 two = std::make_shared<Subscription>(std::move(two))]() mutable {
                one->Dispose();
                two->Dispose();
            });
        });
}

namespace MoneyProductUtil {

Task<float> CalculateRewardAmount(Ref<Engine::Container> resolver, float gainRateMultiplier, std::uint64_t minAmount,
                                  std::string moneyTypeId)
{
    const float income = resolver->Resolve<IBusService>()->GetCurrentCPS(moneyTypeId);
    // An income of 2.5 per second with a multiplier of 60 gives 150. That is the result for a
    // minimum of 100, while a minimum of 200 gives 200. With no income the minimum is granted.
    co_return std::max(static_cast<float>(minAmount), income * gainRateMultiplier);
}

Task<> GiveRewardAsync(Ref<Engine::Container> resolver, std::string moneyTypeId, float gainRateMultiplier,
                       std::uint64_t minAmount)
{
    // This test is also true for an empty string, so both empty and all-blank names stop here. The
    // character is taken as unsigned because isspace is undefined for negative values other than
    // EOF.
    if (std::ranges::all_of(moneyTypeId, [](unsigned char c) { return std::isspace(c) != 0; })) {
        Log::Error("Money type is undefined!");
        co_return;
    }
    const float amount = co_await CalculateRewardAmount(resolver, gainRateMultiplier, minAmount, moneyTypeId);
    // The caller decides when money views redraw.
    resolver->Resolve<IBusService>()->AddCoins(moneyTypeId, amount);
}

} // namespace MoneyProductUtil

} // namespace Quorbel::Rerudar
