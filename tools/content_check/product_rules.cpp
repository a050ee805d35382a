/*
 * Checks that shop products fit the name terms and the card prefabs they are joined with. One rule
 * compares the `{0}` in each translation of a product's name with what the product says about
 * taking a number. The other builds the card of each product and compares the type of the card
 * with that of the product. For big-shop cards it also needs the reward types that have a limit,
 * which a helper reads beforehand from the raw documents.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_builder.hpp"
#include "game/shop/cards/product_card_view.hpp"
#include "game/shop/products/product_kinds.hpp"

#include <set>

namespace ContentCheck {

using namespace Quorbel::Rerudar;
using Engine::Localization;
using Engine::SceneBuilder;

namespace {

/// Only these kinds set up the resource card, which cannot open its dialog without them.
bool SetsUpResourceCard(const AProduct& product)
{
    // The casts accept derived classes too, so a new kind of product passes if it derives from one
    // of these.
    return dynamic_cast<const EnergyProduct*>(&product) || dynamic_cast<const AGameResourceProduct*>(&product) ||
           dynamic_cast<const ResourceForFreeProduct*>(&product) ||
           dynamic_cast<const ResourceForWatchingAdsProduct*>(&product);
}

/// The reward types that some installer of the big shop gives a limit.
std::set<std::string> LimitedRewardTypes(Inspection& inspection)
{
    std::set<std::string> limited;
    // The raw documents are searched, so each step allows for a node that is absent: a document
    // that is no map, has another type or holds no list of limits is passed over.
    for (const std::string& address : inspection.Addresses()) {
        const Engine::Node& document = inspection.Content().Document(address);
        const Engine::Node* type = document.IsMap() ? document.Find("type") : nullptr;
        const Engine::Node* limits =
            type && type->Text() == "DailyRewardsBigShopInstaller" ? document.Find("_resourceLimits") : nullptr;
        if (limits && limits->IsList()) {
            for (const Engine::Node& limit : limits->Items()) {
                // An entry that is no map, or has no such field, adds nothing.
                if (const Engine::Node* rewardType = limit.IsMap() ? limit.Find("RewardType") : nullptr) {
                    limited.insert(rewardType->Text());
                }
            }
        }
    }
    // A union over all installers: if one limits A and another limits B, both count as limited.
    return limited;
}

} // namespace

void ProductNamesTakeTheirNumber(Inspection& inspection)
{
    auto& localization = Engine::Runtime::Get<Localization>();
    inspection.ForEachAsset<ARerudarProduct>([&](const ARerudarProduct& product) {
        const std::string& term = product.LocalizationTermName();
        // Must come before the lookup below, which dereferences what `find` returns.
        if (!localization.HasTerm(term)) {
            throw std::runtime_error(fmt::format("the product's name '{}' is not a term", term));
        }
        const Engine::Node& translations = *localization.Terms().find(term)->second;
        for (const auto language : Localization::Languages) {
            const Engine::Node& text = translations.At(language);
            // Compares two truths, so it fails in both directions: a product that takes a number
            // rejects "Pack" and accepts "Pack {0}", and one that takes none does the reverse.
            if ((text.Text().find("{0}") != std::string::npos) != product.NameTakesArgument()) {
                // The fault is raised on the translation and not on the product, which is why the
                // message names the product's address. The doubled braces print as `{0}`.
                text.Fail(product.NameTakesArgument()
                              ? fmt::format("the name of {} needs a {{0}} for its number", product.Address())
                              : fmt::format("the name of {} is given no number for its {{0}}", product.Address()));
            }
        }
    });
}

void ProductsSitOnCardsTheyDrive(Inspection& inspection)
{
    // Gathered once, as it is the same for all products.
    const std::set<std::string> limited = LimitedRewardTypes(inspection);
    inspection.ForEachAsset<AProduct>([&](const AProduct& product) {
        // Each product gets a new copy of its card, even when several share a template.
        const auto card = SceneBuilder::BuildPrefab(product.CardTemplate());
        const auto view = card->GetComponent<AShopProductComponent>();
        if (!view) {
            throw std::runtime_error(
                fmt::format("the card {} has no product card on its root", product.CardTemplate().Address()));
        }
        // `As` yields nothing for a card of another type, so it serves as a type test.
        const bool isResourceCard = static_cast<bool>(view.As<ProductViewGameResourceProduct>());
        // The card picks the message: a resource card under any other product gives the first, a
        // resource product on any other card the second.
        if (SetsUpResourceCard(product) != isResourceCard) {
            throw std::runtime_error(isResourceCard ? "only energy and resource products can drive a resource card"
                                                    : "energy and resource products are shown on a resource card");
        }
        if (const auto bigShop = view.As<ProductCardRewardsBigShop>()) {
            // The name of the enum value is matched against the text in the documents, so both
            // must be spelled alike.
            const std::string_view type = Engine::EnumName(bigShop->RewardType());
            if (!limited.contains(std::string(type))) {
                throw std::runtime_error(
                    fmt::format("the big-shop card {} counts {}, which the big shop gives no limit",
                                product.CardTemplate().Address(), type));
            }
        }
    });
}

} // namespace ContentCheck
