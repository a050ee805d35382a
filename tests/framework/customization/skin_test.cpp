/*
 * Follows an item of clothing from its content to the drawn figure, without a real network. Items
 * copy their presets when they are prepared, a database files them by slot and id, and the
 * controller on the character rebuilds the skeleton's skin and colours from what is worn. The
 * fixture writes a skeleton, presets and items as content and loads a scene with one character,
 * whose slots the tests read through Shows and Paint. Later tests cover the factories that spawn
 * dressed characters, the remote database, the configurator's colour table and the conversion of
 * records to dictionaries.
 */
#include "engine/assets/content.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "framework/customization/character_configurator.hpp"
#include "framework/customization/dictionary_extension_methods.hpp"
#include "framework/customization/skin_factories.hpp"
#include "framework/customization/spine_skin_controller.hpp"
#include "support/doll_art.hpp"
#include "support/engine_test.hpp"
#include "support/fake_http.hpp"
#include "support/remote_catalog.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Customization;
using Engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;

// A hat slot and a top slot, each with a trim; a base skin that also draws the hat's band.
constexpr std::string_view Doll = R"(type: SkeletonData
bones:
  root: {}
slots:
  body: {bone: root}
  top: {bone: root}
  top_trim: {bone: root}
  hat: {bone: root}
  hat_trim: {bone: root}
skins:
  default:
    - {slot: body, sprite: doll/body, at: [0, 0]}
  base: [{slot: hat_trim, sprite: doll/band, at: [0, 0]}]
  cap: [{slot: hat, sprite: doll/cap, at: [0, 0]}, {slot: hat_trim, sprite: doll/cap_band, at: [0, 0]}]
  crown: [{slot: hat, sprite: doll/crown, at: [0, 0]}]
  shirt: [{slot: top, sprite: doll/shirt, at: [0, 0]}]
  vest: [{slot: top, sprite: doll/vest, at: [0, 0]}, {slot: top_trim, sprite: doll/trim, at: [0, 0]}]
)";

const Color Red = *Color::Parse("#FF0000");
const Color Blue = *Color::Parse("#0000FF");
const Color Green = *Color::Parse("#00FF00");

// Items of two slots: fixed caps and crowns in the hat slot, a shirt and a vest of three colours in the top slot.
const std::pair<std::string, std::string_view> Content[] = {
    {"presets/cap",
     "{type: SpineSkinPreset, SpineParts: {cap: {AttachmentData: [{SlotName: hat, Color: '#FF0000'}]}}}"},
    {"presets/crown",
     "{type: SpineSkinPreset, SpineParts: {crown: {AttachmentData: [{SlotName: hat, Color: '#00FF00'}]},"
     " cap: {AttachmentData: [{SlotName: hat_trim, Color: '#0000FF'}]}}}"},
    {"presets/shirt", "{type: SpineSkinPreset, SpineParts: {shirt: {AttachmentData: [{SlotName: top}]}}}"},
    {"presets/vest_default", "{type: SpineSkinPreset, SpineParts: {vest: {AttachmentData: [{SlotName: top}]}}}"},
    {"presets/vest_red",
     "{type: SpineSkinPreset, SpineParts: {vest: {AttachmentData: [{SlotName: top, Color: '#FF0000'},"
     " {SlotName: top_trim, Color: '#0000FF'}]}}}"},
    {"presets/shirt_blue",
     "{type: SpineSkinPreset, SpineParts: {shirt: {AttachmentData: [{SlotName: top, Color: '#0000FF'},"
     " {SlotName: missing, Color: '#00FF00'}]}}}"},
    {"items/cap", "{type: MultiSkinItem, _slot: hat, _id: cap, _spineCharacterConfigs: [presets/cap]}"},
    {"items/crown", "{type: MultiSkinItem, _slot: hat, _id: crown, isUnlockedOnStart: false, "
                    "_spineCharacterConfigs: [presets/cap, presets/crown]}"},
    {"items/bare", "{type: MultiSkinItem, _slot: hat, _id: bare}"},
    {"items/shirt", "{type: MultiSkinItem, _slot: top, _id: shirt, _spineCharacterConfigs: [presets/shirt]}"},
    {"items/vest",
     "{type: MultiColorSkinItem, _slot: top, _id: vest, _allColorPresetsSource: {Default: {SpineSkinPreset: "
     "presets/vest_default}, Red: {SpineSkinPreset: presets/vest_red, IconColor: '#FF0000'}}}"},
    {"items/tint",
     "{type: MultiColorSkinItem, _slot: top, _id: tint, _addSkinToCharachter: false, _allColorPresetsSource: "
     "{Default: {SpineSkinPreset: presets/shirt}, Blue: {SpineSkinPreset: presets/shirt_blue}}}"},
};

class SkinTest : public EngineTest {
protected:
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        // The folder is listed in the settings, so the pictures are drawn before the engine starts
        // from them.
        WriteDollArt(_art, {"body", "band", "cap", "cap_band", "crown", "shirt", "vest", "trim"});
        settings.contentFolders.push_back(_art.Path());
        ports.http = _http;
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        WriteContent("doll", Doll);
        // The entries name one another by address, as items/cap names presets/cap, so the whole
        // set is written before a test loads the first item.
        for (const auto& [address, yaml] : Content) {
            WriteContent(address, yaml);
        }
        LoadScene(R"(
  - name: Character
    SpineSkinController: {SkeletonObject: Figure}
    children:
      - name: Figure
        SkeletonAnimation: {_data: doll}
)");
    }

    // Loading an address again gives the same shared item. The tests rely on this when they set a
    // flag through a database and read it from Item.
    template <class T = ASpineSkinItem>
    static Asset<T> Item(const std::string& name)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<T>("items/" + name);
    }

    // The order of the names is the load order, and the first item of a slot in this order is the
    // one that Setup wears.
    static std::shared_ptr<const SpineSkinController::Database> Database(std::initializer_list<const char*> names)
    {
        std::vector<Asset<ASpineSkinItem>> items;
        for (const char* name : names) {
            items.push_back(Item(name));
        }
        return std::make_shared<const SpineSkinController::Database>(std::move(items));
    }

    static SpineSkinController& Character() { return *Find<SpineSkinController>(); }
    static Engine::Skeleton& Figure() { return Character().SkeletonComponent().Figure(); }
    // An unknown name throws from value(), so a slip in a test does not read as an empty slot.
    static std::size_t Slot(std::string_view name) { return Figure().Data().FindSlot(name).value(); }

    /// The sprite a drawing slot shows, or "" for none.
    static std::string Shows(std::string_view slot)
    {
        const Engine::Attachment* attachment = Figure().SlotAttachment(Slot(slot));
        return attachment && attachment->sprite ? attachment->sprite.Address() : "";
    }
    // A slot worn in its plain colours gives Color{}.
    static Color Paint(std::string_view slot) { return Figure().SlotColor(Slot(slot)); }

    std::shared_ptr<FakeHttp> _http = std::make_shared<FakeHttp>();

private:
    TemporaryFolder _art;
};

TEST_F(SkinTest, PreparedItemsCopyTheirPresetsInOrderAndKeepTheirFlags)
{
    const auto crown = Item<MultiSkinItem>("crown");
    // The item has no skins until Initialize has copied them from its presets.
    EXPECT_FALSE(crown->Skins());
    crown->Initialize();
    ASSERT_TRUE(crown->Skins());
    // The cap's skin, named by both presets, keeps its first place and takes the crown preset's colours.
    std::vector<std::string> names;
    for (const auto& [name, colors] : *crown->Skins()) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("cap", "crown"));
    // presets/cap paints hat through the cap skin, and presets/crown paints hat_trim through it.
    // The later preset replaces the earlier entry, so hat_trim stands first.
    EXPECT_EQ(crown->Skins()->at("cap").AttachmentData.at(0).SlotName, "hat_trim");
    EXPECT_FALSE(crown->Unlocked());

    // Preparing again keeps what was set since; and the copies are the item's own.
    crown->SetUnlocked(true);
    crown->Initialize();
    EXPECT_TRUE(crown->Unlocked());
    auto copy = *crown->Skins();
    copy.at("cap").AttachmentData.at(0).Color = Green;
    const auto preset = Engine::Runtime::Get<Engine::Content>().Load<SpineSkinPreset>("presets/crown");
    EXPECT_EQ(preset->SpineParts.at("cap").AttachmentData.at(0).Color, Blue);

    // The colour item answers these questions from its source table, without having been
    // initialized here.
    const auto vest = Item<MultiColorSkinItem>("vest");
    EXPECT_THAT(vest->GetAllColorIds(), ElementsAre("Default", "Red"));
    EXPECT_EQ(vest->GenerateDataForColorId("Red"), (ItemData{{"ColorID", "Red"}}));
    EXPECT_EQ(vest->GetSpriteColor("Red"), Red);
    EXPECT_THAT(ErrorOf([&] { vest->GetSprite("Gold"); }), HasSubstr("no colour Gold"));
}

TEST_F(SkinTest, ADatabaseFilesItemsBySlotAndIdAndSetsFlagsByEachForm)
{
    // A second cap of the same slot and id takes the first one's place, while the list keeps both.
    WriteContent("items/cap2", "{type: MultiSkinItem, _slot: hat, _id: cap}");
    SpineSkinController::Database database({Item("cap"), Item("crown"), Item("shirt"), Item("cap2"), Item("vest")});
    EXPECT_TRUE(database.IsDone());
    EXPECT_EQ(database.GetLoadingProgress(), 1.0F);
    EXPECT_THAT(database.GetAllSlots(), ElementsAre("hat", "top"));
    EXPECT_EQ(database.GetItemsForSlot("hat"), (std::vector{Item("cap2"), Item("crown")}));
    EXPECT_EQ(database.GetLoadedItems().size(), 5U);
    // Four plain items, cap, crown, shirt and cap2, and one with colours, the vest.
    EXPECT_EQ(database.GetSimpleItems().size(), 4U);
    EXPECT_EQ(database.GetColorItems().size(), 1U);
    EXPECT_TRUE(database.GetItemsForSlot("shoes").empty());
    EXPECT_EQ(database.GetItemById("hat", "nothing"), nullptr);
    EXPECT_EQ(database.GetItemById("shoes", "cap"), nullptr);
    EXPECT_EQ(database.GetItemById("vest"), Item("vest"));

    // By id alone only the first in load order; by a list every one.
    database.SetHidden("cap", true);
    EXPECT_TRUE(Item("cap")->Hidden());
    EXPECT_FALSE(Item("cap2")->Hidden());
    database.SetHidden(std::vector<std::string>{"cap"}, false);
    EXPECT_FALSE(Item("cap")->Hidden());
    // The two-list form stops at the shorter list, and passes over a slot it lacks.
    database.SetUnlocked(std::vector<std::string>{"shoes", "hat", "top"}, std::vector<std::string>{"cap", "crown"},
                         true);
    // The lists pair up as shoes with cap, which is passed over, and hat with crown, which is
    // unlocked; top has no partner. The crown was locked by its content before.
    EXPECT_TRUE(Item("crown")->Unlocked());

    // A database built from items is done at once, while one made without them is not done and
    // reports no progress.
    EXPECT_FALSE(SpineSkinController::Database().IsDone());
    EXPECT_EQ(SpineSkinController::Database().GetLoadingProgress(), 0.0F);
}

TEST_F(SkinTest, SetupWearsTheFirstItemOfEverySlotUnderTheBaseSkins)
{
    // cap comes before crown and shirt before vest, so these two are worn.
    Character().Setup(Database({"cap", "crown", "shirt", "vest"}), {"base"});
    EXPECT_EQ(Character().GetItemInSlot("hat"), "cap");
    EXPECT_EQ(Character().GetItemInSlot("top"), "shirt");
    EXPECT_EQ(Shows("hat"), "doll/cap");
    // The base skin is added last, so its band wins over the cap's.
    EXPECT_EQ(Shows("hat_trim"), "doll/band");
    EXPECT_EQ(Shows("body"), "doll/body");
    // The red comes from presets/cap; the base skin brings a picture but no colour.
    EXPECT_EQ(Paint("hat"), Red);

    EXPECT_EQ(Character().GetItemInSlot("shoes"), "");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Trying to get item in inexistent slot (SLOT[shoes])")));
    // There is no item gold, so the call is logged and the cap stays on.
    Character().SetItem("hat", "gold");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Trying to apply NULL item (SLOT[hat] ID[gold])")));
    EXPECT_EQ(Shows("hat"), "doll/cap");
}

TEST_F(SkinTest, AColourChoiceIsPaintedAgainOnlyWhileItsItemIsWorn)
{
    // No base skins are given, so what the hat and top slots show below comes from the items
    // alone.
    Character().Setup(Database({"cap", "bare", "shirt", "vest", "tint"}), {});
    Character().SetItem("top", "vest", Item<MultiColorSkinItem>("vest")->GenerateDataForColorId("Red"));
    EXPECT_EQ(Shows("top"), "doll/vest");
    EXPECT_EQ(Paint("top"), Red);
    EXPECT_EQ(Paint("top_trim"), Blue);

    // Another item's rebuild paints the choice again, as long as the vest is worn.
    Character().SetItem("hat", "bare");
    // The item bare has no presets, so the hat slot goes empty.
    EXPECT_EQ(Shows("hat"), "");
    EXPECT_EQ(Paint("top"), Red);
    Character().SetItem("top", "shirt");
    // This rebuild comes after the vest was taken off, so its red must not return, and the shirt
    // keeps its plain Color{}.
    Character().SetItem("hat", "cap");
    EXPECT_EQ(Paint("top"), Color{});
    Character().SetItem("top", "vest");
    EXPECT_EQ(Paint("top"), Color{}) << "worn without data, the vest wears its Default colours";

    // A tint adds no skins: the slot keeps the vest's picture and only its colour changes.
    Character().SetItem("top", "tint", Item<MultiColorSkinItem>("tint")->GenerateDataForColorId("Blue"));
    EXPECT_EQ(Character().GetItemInSlot("top"), "tint");
    // The vest's picture remains although the tint is what the slot now reports. The tint's blue
    // preset also names a slot called missing, which the skeleton lacks and which is passed over.
    EXPECT_EQ(Shows("top"), "doll/vest");
    EXPECT_EQ(Paint("top"), Blue);

    // An unknown colour changes nothing.
    EXPECT_THAT(ErrorOf([&] { Character().SetItem("top", "vest", {{"ColorID", "Gold"}}); }),
                HasSubstr("no colour Gold"));
    // The call throws before it changes what is worn.
    EXPECT_EQ(Character().GetItemInSlot("top"), "tint");
}

TEST_F(SkinTest, ASkinTheSkeletonLacksIsLeftOutWithOneWarning)
{
    Character().Setup(Database({"cap", "shirt"}), {"base", "lost"});
    // This second rebuild meets the absent skin again, and the count of warnings below must still
    // be 1.
    Character().SetItem("hat", "cap");
    EXPECT_EQ(Shows("hat"), "doll/cap");
    EXPECT_EQ(std::ranges::count_if(
                  Logged(), [](const std::string& line) { return line.find("no skin lost") != std::string::npos; }),
              1);
}

TEST_F(SkinTest, ACharacterThatCannotBeDressedDoesNotStayBehind)
{
    // This item has no Default colours, which a colour item worn without data needs, so dressing a
    // character in it throws.
    WriteContent("items/no_default", "{type: MultiColorSkinItem, _slot: top, _id: odd, _allColorPresetsSource: "
                                     "{Blue: {SpineSkinPreset: presets/shirt_blue}}}");
    WriteContent("characters/doll", "{name: Doll, SpineSkinController: {SkeletonObject: Figure}, children: [{name: "
                                    "Figure, SkeletonAnimation: {_data: doll}}]}");
    // The setup is null and one prefab serves as both templates, as just the item that cannot be
    // worn matters here.
    EditorSkinFactory factory(
        Asset<DefaultSpineSkinSetup>(), Engine::Prefab("characters/doll"), Engine::Prefab("characters/doll"),
        std::vector{Engine::Runtime::Get<Engine::Content>().Load<ASpineSkinItem>("items/no_default")});
    Finish(factory.Initialize());
    // roots is a reference to the scene's own list, so the second size() sees what spawning has
    // changed.
    const auto& roots = Engine::Runtime::Get<Engine::SceneManager>().Scenes().back()->roots;
    const std::size_t before = roots.size();
    EXPECT_ANY_THROW(factory.SpawnSkin());
    // The character may leave the scene only as frames run, so the list is counted after them.
    RunFrames();
    EXPECT_EQ(roots.size(), before);
}

TEST_F(SkinTest, ARemoteWardrobeIsReadyOnceItsItemsAndBothTemplatesHaveCome)
{
    constexpr const char* Catalog = "https://wardrobe.test/catalog.json";
    // This is the tail shared by both templates; each puts its name and the outer braces around
    // it.
    const std::string character = "SpineSkinController: {SkeletonObject: Figure}, children: [{name: Figure, "
                                  "SkeletonAnimation: {_data: doll}}]";
    // The item comes from the server but its preset, presets/crown, from the content written in
    // SetUp.
    RemoteCatalog catalog;
    catalog.Add({"items/far_cap.yaml",
                 {"SkinItem"},
                 "{type: MultiSkinItem, _slot: hat, _id: far_cap, _spineCharacterConfigs: [presets/crown]}"});
    catalog.Add({"templates/world.yaml", {"Character", "Skin"}, "{name: World, " + character + "}"});
    catalog.Add({"templates/ui.yaml", {"CharacterUI", "Skin"}, "{name: Interface, " + character + "}"});
    catalog.Add(
        {"setup.yaml", {"SkinSetup", "Character", "CharacterUI"}, "{type: DefaultSpineSkinSetup, _baseSkins: [base]}"});
    // The files are answered from the start and the catalog is not, so the first Initialize cannot
    // load the wardrobe.
    for (const auto& file : catalog.Files()) {
        _http->answers[std::string("https://wardrobe.test/") + file.name] = {200, file.body};
    }
    CacheSandbox sandbox;
    SkinFactory factory(std::string(Catalog), sandbox.Cache(), Seconds(30), Ref<Engine::IHttp>(_http));

    // Without its catalog it stays unready, and tries again at the next call.
    Finish(factory.Initialize());
    EXPECT_FALSE(factory.Database());
    EXPECT_EQ(factory.SpawnSkin(), nullptr);
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("the wardrobe catalog did not load")));

    _http->answers[Catalog] = {200, catalog.Json()};
    // The second call is made while the first is pending, and once the second has finished the
    // first must be complete too.
    const Task<> first = factory.Initialize();
    const Task<> second = factory.Initialize();
    Finish(second);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(factory.Database());
    EXPECT_THAT(factory.Database()->GetAllSlots(), ElementsAre("hat"));
    EXPECT_EQ(std::ranges::count(_http->requested, std::string("https://wardrobe.test/items/far_cap.yaml")), 1)
        << "overlapping calls share one load";
    const auto skin = factory.SpawnUISkin();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Object().Name(), "Interface");
    EXPECT_EQ(skin->GetItemInSlot("hat"), "far_cap");
    // presets/crown also wears the cap skin, whose own band would show as doll/cap_band if the
    // base skin did not win.
    auto& figure = skin->SkeletonComponent().Figure();
    EXPECT_EQ(figure.SlotAttachment(figure.Data().FindSlot("hat_trim").value())->sprite.Address(), "doll/band")
        << "the setup's base skin is worn over the cap's band";
}

TEST_F(SkinTest, ARemoteDatabaseSaysWhetherItsItemsAreCachedOnlyOnceItHasACatalog)
{
    constexpr const char* Catalog = "https://wardrobe.test/catalog.json";
    RemoteCatalog catalog;
    catalog.Add({"items/far_cap.yaml",
                 {"SkinItem"},
                 "{type: MultiSkinItem, _slot: hat, _id: far_cap, _spineCharacterConfigs: [presets/crown]}"});
    for (const auto& file : catalog.Files()) {
        _http->answers[std::string("https://wardrobe.test/") + file.name] = {200, file.body};
    }
    _http->answers[Catalog] = {200, catalog.Json()};
    CacheSandbox sandbox;
    // The database is given a source that the test holds, so that the question can be put before
    // the catalog is loaded.
    const auto source = std::make_shared<Engine::RemoteContent>(
        std::static_pointer_cast<Engine::IHttp>(_http), Engine::RemoteContentSettings{.cacheFolder = sandbox.Cache()});
    SkinDatabase<ASpineSkinItem> database(source);

    EXPECT_FALSE(Finish(database.AreAssetsCachedAsync("SkinItem")));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Failed to check asset download size.")));
    const auto loaded = source->LoadCatalog(Catalog);
    Finish(loaded.Completion());
    EXPECT_FALSE(Finish(database.AreAssetsCachedAsync("SkinItem"))) << "the item is still to download";
    // Knowing the catalog is not enough; the answer turns true once this download has put the item
    // into the cache.
    Finish(database.DownloadAndLoadItemsAsync("SkinItem"));
    EXPECT_TRUE(database.IsDone());
    EXPECT_TRUE(Finish(database.AreAssetsCachedAsync("SkinItem")));
}

/// Each skin with the drawing slots its table paints: "cap:hat,hat_trim crown:".
std::string Table(const SkinParts& colors)
{
    // The text follows the table's own order, so comparing it checks the order of skins and of
    // slots too.
    std::string table;
    for (const auto& [name, collection] : colors) {
        table += (table.empty() ? "" : " ") + name + ":";
        for (std::size_t i = 0; i < collection.AttachmentData.size(); ++i) {
            table += (i ? "," : "") + collection.AttachmentData[i].SlotName;
        }
    }
    return table;
}

TEST_F(SkinTest, TheConfiguratorGivesEachDrawingSlotToTheFirstSkinAndKeepsChosenColours)
{
    LoadScene(R"(
  - name: Studio
    CharacterConfigurator: {_skeleton: Model, _skinsIds: [cap, crown]}
    children:
      - name: Model
        SkeletonAnimation: {_data: doll}
)");
    auto& configurator = *Find<CharacterConfigurator>();
    // The table is filled as frames run, with no call from the test.
    RunFrames();
    // Both skins draw hat. cap comes first and takes it, and crown, which draws nothing else, is
    // left with no slots.
    EXPECT_EQ(Table(configurator.Colors()), "cap:hat,hat_trim crown:");

    configurator.EditColors().at("cap").AttachmentData.at(0).Color = Red;
    // crown now comes first and gets hat, but cap also keeps both its entries from before, with
    // the red chosen for hat.
    configurator.SetSkinsIds({"crown", "cap"});
    configurator.UpdateVisual();
    EXPECT_EQ(Table(configurator.Colors()), "crown:hat cap:hat,hat_trim");
    EXPECT_EQ(configurator.Colors().at("cap").AttachmentData.at(0).Color, Red) << "a colour chosen before stays";

    // A skin the skeleton lacks has no place in the table.
    configurator.SetSkinsIds({"lost", "cap"});
    configurator.UpdateColorDictionary();
    // crown goes too, as it is no longer among the ids, and cap keeps its entries.
    EXPECT_EQ(Table(configurator.Colors()), "cap:hat,hat_trim");

    configurator.SetSkinsIds({});
    configurator.UpdateVisual();
    EXPECT_TRUE(configurator.Colors().empty());

    // No preset is set on the component, so loading from one just logs.
    configurator.LoadFromSkin();
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Cant load from skin preset")));
}

enum class Side { Left, Right };

// Has one field, too few for a key and a value.
struct Lone {
    std::string Key;

    ENGINE_FIELDS(Lone, (), Key)
};

// Has an enum first, which the form with two template arguments takes as its key.
struct Sided {
    Side Key = Side::Left;
    int Value = 0;

    // The order given here is the order of the fields: the first becomes the key and the second
    // the value.
    ENGINE_FIELDS(Sided, (), Key, Value)
};

TEST(DictionaryExtensionMethodsTest, MapsEachRecordsFirstFieldToItsSecond)
{
    using DictionaryExtensionMethods::ToDictionary;
    using Entry = DefaultSkinConfig::Entry;
    EXPECT_EQ(ToDictionary<std::string>(std::vector<Entry>{{"hat", "cap"}, {"top", "shirt"}}),
              (std::map<std::string, std::string>{{"hat", "cap"}, {"top", "shirt"}}));
    EXPECT_EQ((ToDictionary<Side, int>(std::vector<Sided>{{Side::Right, 2}})), (std::map<Side, int>{{Side::Right, 2}}));

    // A key that comes twice throws and does not overwrite the first value.
    EXPECT_THAT(ErrorOf([] { ToDictionary<std::string>(std::vector<Entry>{{"hat", "cap"}, {"hat", "crown"}}); }),
                HasSubstr("same key"));
    EXPECT_EQ(ErrorOf([] { ToDictionary<std::string>(std::vector<Lone>{{"hat"}}); }),
              "The class must have at least two public fields.");
    EXPECT_EQ(ErrorOf([] { ToDictionary<Side, std::string>(std::vector<Entry>{{"hat", "cap"}}); }),
              "The first field must be of enum type.");
    // The second field holds a string, so it cannot be taken as an int.
    EXPECT_EQ(ErrorOf([] { ToDictionary<int>(std::vector<Entry>{{"hat", "cap"}}); }), "std::bad_cast");
}

} // namespace
} // namespace Testing
