/*
 * Checks how content files become assets: reading fields, sharing loaded assets, finding them by
 * label, filling in theme values and reporting errors. Two asset types are registered for these
 * tests, one with a field of nearly every kind and one with none. Tests write files into the
 * content folder and restart the engine where the catalog, the theme or an earlier load could
 * otherwise still be in effect.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/content_reference.hpp"
#include "support/engine_test.hpp"

#include <tsl/ordered_map.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

enum class Wood { Oak, Pine };
ENGINE_ENUM(Wood, Oak, Pine)

struct Joint {
    std::uint8_t nails = 2;
    bool glued = false;

    ENGINE_FIELDS(Joint, (), nails, glued)
};

struct ToyAsset final : AAsset {
    std::string title = "untitled";
    float price = 0;
    Wood wood = Wood::Oak;
    Color paint;
    Vec2 size{0.0F};
    TimeSpan drying{0};
    std::vector<Joint> joints;
    tsl::ordered_map<std::string, int> stock;
    Asset<ToyAsset> part;
    AssetReference<ToyAsset> sequel;

    // An exception thrown here reaches the caller of the load as a content error with the file and
    // the line where the asset begins.
    void Validate() override
    {
        if (price < 0) {
            throw std::invalid_argument("a price cannot be negative");
        }
    }

    ENGINE_FIELDS(ToyAsset, (), title, price, wood, paint, size, drying, joints, stock, part, sequel)
};
ENGINE_REGISTER_ASSET(ToyAsset);

// Has no fields, so it serves as an asset of the wrong type and as one that rejects any field.
struct BoxAsset final : AAsset {};
ENGINE_REGISTER_ASSET(BoxAsset);

class Assets : public EngineTest {
protected:
    static Content& Files() { return Runtime::Get<Content>(); }
    static Asset<ToyAsset> Load(std::string_view address) { return Files().Load<ToyAsset>(address); }
};

TEST_F(Assets, FieldsAreReadByNameAndTheRestKeepTheirDefaults)
{
    // Several values are in short forms: a size of 3 fills both axes, 1.5min is 90 seconds, and
    // the last two digits of the colour are its alpha. The joint leaves out its nails and keeps
    // the default of 2.
    WriteContent("toys/top", R"(
type: ToyAsset
wood: Pine
paint: "#FF000000"
size: 3
drying: 1.5min
joints: [{glued: true}]
stock: {zinc: 1, ash: 2}
part: {type: ToyAsset, price: 2.5}
)");
    const auto toy = Load("toys/top");

    EXPECT_EQ(toy->title, "untitled");
    EXPECT_EQ(toy->wood, Wood::Pine);
    EXPECT_EQ(toy->paint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(toy->size, Vec2(3, 3));
    EXPECT_EQ(toy->drying, 90s);
    EXPECT_THAT(toy->joints, ElementsAre(testing::FieldsAre(2, true)));
    // The order of the file is kept, with zinc before ash, which a sorted map would turn round.
    EXPECT_THAT(toy->stock, ElementsAre(Pair("zinc", 1), Pair("ash", 2)));
    EXPECT_EQ(toy->part->price, 2.5F);
}

TEST_F(Assets, AnAssetIsSharedUnderAllItsAddressesAndGoesWithItsLastHandle)
{
    WriteContent("catalog", "addresses: {Wheel: toys/wheel}\nlabels: {toys: [Wheel, toys/cart]}");
    WriteContent("toys/wheel", "type: ToyAsset");
    WriteContent("toys/cart", "{type: ToyAsset, part: toys/wheel, sequel: Wheel}");
    Restart();

    auto cart = Load("toys/cart");
    // A weak pointer, so that the test itself does not keep the wheel alive. The cart does,
    // through its part.
    const std::weak_ptr wheel = Load("Wheel");
    EXPECT_THAT(Files().LoadLabel<ToyAsset>("toys"), ElementsAre(wheel.lock(), cart));
    EXPECT_EQ(Finish(cart->sequel.LoadAsync()), cart->part);
    EXPECT_THAT(Files().Addresses("toys"), ElementsAre("toys/cart", "toys/wheel"));
    EXPECT_THAT(Files().LoadLabel<ToyAsset>("tools"), testing::IsEmpty());

    // The cart was the last to hold the wheel, so both go. The content store must not own what it
    // has loaded, or the wheel would stay.
    cart.reset();
    EXPECT_TRUE(wheel.expired());
    EXPECT_EQ(Load("Wheel")->Address(), "toys/wheel");
}

TEST_F(Assets, SeveralLabelsMeanTheAssetsThatCarryAllOfThem)
{
    WriteContent("catalog", R"(
addresses: {Wheel: toys/wheel}
labels:
  toys: [Wheel, toys/cart, toys/kite]
  wooden: [toys/cart, toys/wheel]
  red: [toys/cart, toys/kite]
)");
    for (const char* toy : {"toys/wheel", "toys/cart", "toys/kite"}) {
        WriteContent(toy, "type: ToyAsset");
    }
    Restart();

    // The first label decides the order: toys lists the wheel before the cart, and wooden the
    // other way round. An unknown label matches nothing, and neither does an empty list.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"toys", "wooden"}, {"toys/wheel", "toys/cart"}},
        {{"wooden", "toys"}, {"toys/cart", "toys/wheel"}},
        {{"toys", "wooden", "red"}, {"toys/cart"}},
        {{"red"}, {"toys/cart", "toys/kite"}},
        {{"toys", "tools"}, {}},
        {{"tools"}, {}},
        {{}, {}},
    };
    for (const auto& [labels, addresses] : cases) {
        EXPECT_EQ(Files().WithLabels(labels), addresses) << testing::PrintToString(labels);
    }
    const auto cart = Load("toys/cart");
    EXPECT_THAT(Files().LoadLabels<ToyAsset>({"wooden", "red"}), ElementsAre(cart));
    EXPECT_EQ(Content::DownloadSize("toys"), 0U);
}

TEST_F(Assets, TheThemeFillsInUnquotedNames)
{
    // A theme value may use another, so card becomes [8, 20]. In quotes, $unit is plain text.
    WriteContent("theme", "unit: 8\ncard: [$unit, 20]");
    WriteContent("toy", R"({type: ToyAsset, size: $card, price: $unit, title: "$unit"})");
    Restart();

    const auto toy = Load("toy");
    EXPECT_EQ(toy->size, Vec2(8, 20));
    EXPECT_EQ(toy->price, 8);
    EXPECT_EQ(toy->title, "$unit");
}

TEST_F(Assets, BadContentIsAnErrorWithItsFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"prize: 1", "toy.yaml:2: unknown field 'prize'; there is: title price"},
        {"price: 1\nprice: 2", "toy.yaml:3: 'price' is given twice"},
        {"price: 1x", "toy.yaml:2: '1x' is not a number"},
        {"price: inf", "toy.yaml:2: 'inf' is not a number"},
        {"price:\n\ntitle: a", "toy.yaml:2: a value is missing"},
        {"price: $gold", "toy.yaml:2: the theme has no '$gold'"},
        {"price: -1", "toy.yaml:1: a price cannot be negative"},
        {"title: [a]", "toy.yaml:2: expected a single value"},
        {"title: a: b", "toy.yaml:2: "},
        {"title: a\n---\nprice: 1", "toy.yaml:4: a file holds one document"},
        {"wood: Elm", "toy.yaml:2: unknown value 'Elm'; there is: Oak Pine"},
        {"paint: #FF0000", "toy.yaml:2: expected a colour in quotes"},
        {"size: [1, 2, 3]", "toy.yaml:2: expected one number or a list of 2"},
        {"drying: 2w", "toy.yaml:2: '2w' is not a span of time"},
        {"joints:\n  - {}\n  - nails: 256", "toy.yaml:4: the number is out of range"},
        {"joints: [{nails: 1.5}]", "toy.yaml:2: '1.5' is not a whole number"},
        {"joints: [{glued: yes}]", "toy.yaml:2: 'yes' is neither true nor false"},
        {"part: {type: Kite}", "toy.yaml:2: unknown type 'Kite'"},
        {"part: {price: 1}", "toy.yaml:2: 'type' is missing"},
        {"part: box", "toy.yaml:2: 'box' is not a Testing.ToyAsset"},
        {"part: toy", "toy.yaml:2: 'toy' contains itself"},
        {"part: broken", "broken.yaml:3: unknown field 'lid'"},
        {"part: nowhere", "toy.yaml:2: there is no content at 'nowhere'"},
        {"sequel: nowhere", "toy.yaml:2: there is no content at 'nowhere'"},
    };
    WriteContent("box", "type: BoxAsset");
    WriteContent("broken", "type: BoxAsset\n\nlid: 1");
    for (const auto& [fields, error] : cases) {
        WriteContent("toy", "type: ToyAsset\n" + fields);
        Restart();
        EXPECT_THAT(ErrorOf([] { Load("toy"); }), StartsWith(error));
        // Loading again must give the same error, rather than an asset left over from the first
        // attempt.
        EXPECT_THAT(ErrorOf([] { Load("toy"); }), StartsWith(error)) << "a failed load leaves nothing half done";
    }
}

} // namespace
} // namespace Testing
