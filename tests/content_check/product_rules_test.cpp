/*
 * Checks the rules that tie shop products to their name terms and to the cards they are shown on.
 * SetUp writes three card prefabs, one for each kind of card, and two terms. The tests add
 * products that pair these rightly or wrongly, and FaultsOf loads the content and runs one rule
 * over it.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Cards with only what they need, and a name term with and without a number.
class ProductRulesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Passed to `fmt::format` as an argument, so its braces stand single. In the format
        // strings a doubled brace gives one, which makes `{{{}}}` the fields within a pair of
        // braces.
        const std::string parts =
            "children: [{name: Icon, Image: {}}, {name: Title, Label: {}}, {name: Go, Button: {}}]";
        const std::string fields = "Image: Icon, Name: Title, GetButtons: [Go]";
        WriteContent("prefabs/plain", fmt::format("{{name: Plain, ProductCardViewBase: {{{}}}, {}}}", fields, parts));
        WriteContent("prefabs/resource",
                     fmt::format("{{name: Res, ProductViewGameResourceProduct: {{{}}}, {}}}", fields, parts));
        // This card counts a reward type, for which the shop needs a daily limit; the last test
        // relies on that.
        WriteContent("prefabs/big",
                     fmt::format("{{name: Big, ProductCardRewardsBigShop: {{{}, _rewardType: "
                                 "CoinsForWatchingAds, _notificationCircle: Icon, _countRewards: Title}}, "
                                 "{}}}",
                                 fields, parts));
        // `counted` takes {0} in every language and `plain` in none. The second term must start in
        // the first column to be a key of its own beside the first.
        WriteContent("locale/shop", R"(counted: {en: "x{0}", ru: "x{0}", kk: "x{0}", uk: "x{0}", es: "x{0}"}
plain: {en: a, ru: a, kk: a, uk: a, es: a})");
    }

    // The faults come back as a set, so they are sorted and not in the order of discovery.
    std::set<std::string> FaultsOf(void (*rule)(ContentCheck::Inspection&))
    {
        Restart();
        ContentCheck::Inspection inspection;
        rule(inspection);
        return inspection.Faults();
    }
};

TEST_F(ProductRulesTest, ANameHasANumberExactlyWhenItsKindGivesOne)
{
    const auto rule = ContentCheck::ProductNamesTakeTheirNumber;
    // An energy product supplies a number to its name and a free-money product does not, so each
    // has the term that fits.
    WriteContent("energy", "{type: EnergyProduct, _cardTemplate: prefabs/resource, _localizationTermName: counted}");
    WriteContent("free", "{type: MoneyForFreeProduct, _cardTemplate: prefabs/plain, _localizationTermName: plain}");
    EXPECT_THAT(FaultsOf(rule), IsEmpty());

    const std::pair<std::string, std::string> faults[] = {
        {"{type: EnergyProduct, _cardTemplate: prefabs/resource, _localizationTermName: plain}", "needs a {0}"},
        {"{type: MoneyForFreeProduct, _cardTemplate: prefabs/plain, _localizationTermName: counted}",
         "given no number"},
        {"{type: ResourceForFreeProduct, _cardTemplate: prefabs/resource, _localizationTermName: nothing}",
         "'nothing' is not a term"},
    };
    for (const auto& [product, fault] : faults) {
        // Each case replaces the same file, whatever its product type, so the faults of earlier
        // cases do not pile up.
        WriteContent("energy", product);
        // Looks for the fault among any others, where the check above demands none at all.
        EXPECT_THAT(FaultsOf(rule), testing::Contains(HasSubstr(fault))) << product;
    }
}

TEST_F(ProductRulesTest, AProductSitsOnACardThatItCanDrive)
{
    const auto rule = ContentCheck::ProductsSitOnCardsTheyDrive;
    WriteContent("limits", "{type: DailyRewardsBigShopInstaller, _resourceLimits: [{RewardType: CoinsForWatchingAds, "
                           "Value: 5}]}");
    WriteContent("energy", "{type: EnergyProduct, _cardTemplate: prefabs/resource, _localizationTermName: counted}");
    // `x` is no term, but this rule looks only at cards and limits.
    WriteContent("advert", "{type: MoneyForWatchingAdsProduct, _cardTemplate: prefabs/big, _localizationTermName: x}");
    EXPECT_THAT(FaultsOf(rule), IsEmpty());

    // Now both products are on the wrong kind of card. The faults are sorted, so the advert's
    // stands before the energy product's.
    WriteContent("energy", "{type: EnergyProduct, _cardTemplate: prefabs/plain, _localizationTermName: counted}");
    WriteContent("advert", "{type: MoneyForWatchingAdsProduct, _cardTemplate: prefabs/resource}");
    EXPECT_THAT(FaultsOf(rule), ElementsAre(HasSubstr("only energy and resource products can drive"),
                                            HasSubstr("energy and resource products are shown on a resource card")));

    WriteContent("energy", "{type: EnergyProduct, _cardTemplate: prefabs/resource}");
    WriteContent("advert", "{type: MoneyForWatchingAdsProduct, _cardTemplate: prefabs/big}");
    // The cards are right again, but the only limit left is for another reward type, so the big
    // card counts something without a limit.
    WriteContent("limits",
                 "{type: DailyRewardsBigShopInstaller, _resourceLimits: [{RewardType: BucksForFree, Value: 1}]}");
    EXPECT_THAT(FaultsOf(rule),
                ElementsAre(HasSubstr("counts CoinsForWatchingAds, which the big shop gives no limit")));
}

} // namespace
} // namespace Testing
