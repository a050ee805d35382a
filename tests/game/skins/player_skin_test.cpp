/*
 * Drives the player's look from storage to the drawn figure: the saved look and its mending,
 * unlocks, the two menus that change it, and finally the game's real wardrobe. The fixtures build
 * on one another: one boots the services on a small fake wardrobe, and two more put a menu scene
 * on top. Most tests act through a service or a simulated tap, run some frames, then compare the
 * stored JSON text or the colour of a skeleton slot. The fake wardrobe stays unready until a test
 * calls MakeReady, and a restart makes it unready again while stored preferences survive.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/di/injection.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "framework/customization/customization_screens.hpp"
#include "game/game_test.hpp"
#include "game/rewards/notification_service.hpp"
#include "game/skins/player_skin_menu_presenter.hpp"
#include "game/skins/player_skin_service.hpp"
#include "game/test_skin_factory.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
namespace Customization = Quorbel::Customization;
using testing::ElementsAre;

// Reru's skeleton with two slots: the top, plain or in dungarees, and a hat slot whose only item paints it.
const std::pair<std::string, std::string_view> Wardrobe[] = {
    {"test/presets/dungarees",
     "{type: SpineSkinPreset, SpineParts: {dungarees: {AttachmentData: [{SlotName: bottom, Color: '#FFFFFF'}]}}}"},
    {"test/presets/sky",
     "{type: SpineSkinPreset, SpineParts: {dungarees: {AttachmentData: [{SlotName: bottom, Color: '#62B8F0'}]}}}"},
    {"test/items/plain", "{type: MultiSkinItem, _slot: top, _id: plain}"},
    {"test/items/dungarees",
     "{type: MultiColorSkinItem, _slot: top, _id: dungarees, _allColorPresetsSource: {Default: {SpineSkinPreset: "
     "test/presets/dungarees}, Sky: {SpineSkinPreset: test/presets/sky}}}"},
    {"test/items/crown", "{type: MultiSkinItem, _slot: hat, _id: crown, isUnlockedOnStart: false, "
                         "isHiddenOnStart: true}"},
    {"test/items/cap", "{type: MultiSkinItem, _slot: hat, _id: cap}"},
    {"test/defaults", "{type: DefaultSkinConfig, _defaultSkins: [{Slot: top, DefaultItem: dungarees}]}"},
    {"test/menu", "{type: SkinMenuConfig_LocalCopy, _tabs: [{SlotId: top, Group: Body}, {SlotId: hat, Group: Head}]}"},
    {"test/tab", R"(
name: Tab
rect: {size: 100}
SkinMenuTabRerudar: {_button: ., _image: ., _backCircle: ., _frame: Frame, _notification: Dot}
Button: {}
Image: {}
children: [{name: Frame, active: false}, {name: Dot, active: false}]
)"},
    {"test/cell", R"(
name: Cell
rect: {size: 100}
SkinMenuItem: {_button: ., _image: ., _selectedOutline: Outline, _chooseColorButton: Colors, _lockedGroup: Lock,
               _notification: Dot}
Button: {}
Image: {}
children:
  - {name: Outline, active: false}
  - {name: Colors, active: false, rect: {anchor: top-right, size: 40}, Button: {}}
  - {name: Lock}
  - {name: Dot}
)"},
    {"test/character", R"(
name: Character
SpineSkinController: {SkeletonObject: Figure}
children:
  - name: Figure
    SkeletonAnimation: {_data: skeletons/reru}
)"},
};

/// A wardrobe of the test's items, ready when the test says so.
struct FakeSkinFactory final : TestSkinFactory {
    // The order of the addresses matters. Cap stands before crown and is what an unset hat slot is
    // expected to get, and menu cells follow the same order: plain is cell 0 and dungarees cell 1
    // of the top slot, cap is 0 and crown 1 of the hat slot.
    FakeSkinFactory()
        : TestSkinFactory({"test/items/plain", "test/items/dungarees", "test/items/cap", "test/items/crown"},
                          "test/character")
    {}
};

struct FakeSkinFactoryInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Registered under both types so that the code under test finds the factory through the
        // interface, while Factory() resolves the concrete type and calls MakeReady on it.
        builder.Register<FakeSkinFactory>().As<FakeSkinFactory, ISkinFactory>();
    }
};
// Lets the boot string in Start name this installer by its type.
ENGINE_REGISTER_ASSET(FakeSkinFactoryInstaller);

class PlayerSkinTest : public GameTest {
protected:
    // The content is written before the first Start, because the boot string there already refers
    // to test/defaults. Later calls to Start don't write it again.
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& [address, yaml] : Wardrobe) {
            WriteContent(address, yaml);
        }
        Start();
    }

    // Stands for a fresh launch of the game. Tests call it again after changing the committed
    // preferences, so that the new services meet the stored values instead of what the old ones
    // held in memory. Call Factory().MakeReady() again afterwards.
    void Start()
    {
        Restart();
        Boot("config/installers/rewards, {type: SilentNarrativesInstaller}, {type: FakeSkinFactoryInstaller}, "
             "{type: DefaultSkinServiceInstaller, _defaultSkinConfig: test/defaults}, "
             "{type: PlayerSkinServiceInstaller}");
        LoadScene("[{name: Events, EventSystem: {}}]");
        LoadScene("[{name: Stage}]");
    }

    // This and the next two helpers resolve at each call rather than keep a reference, so they
    // reach the current container's objects after a second Start.
    static FakeSkinFactory& Factory() { return Resolve<FakeSkinFactory>(); }
    static IPlayerSkinService& Looks() { return Resolve<IPlayerSkinService>(); }
    static IUnlocksManager& Unlocks() { return Resolve<IUnlocksManager>(); }
    // Runs frames before reading, so a save that is put off to a later frame is seen too. A key
    // that is absent reads as an empty string, which is how tests check that nothing was saved.
    std::string Saved(const std::string& key)
    {
        RunFrames();
        return Preferences().Read(key).value_or("");
    }
    // Loads the item by address rather than asking the factory for it. The restart test reads
    // unlock flags through it, so it counts on content handing out the same asset that the
    // wardrobe uses.
    static Asset<Customization::ASpineSkinItem> Item(const char* name)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<Customization::ASpineSkinItem>(std::string("test/items/") +
                                                                                           name);
    }
};

TEST_F(PlayerSkinTest, AFirstLookWearsEachSlotsDefaultAndIsSaved)
{
    // An early request must yield null and also leave the store untouched; otherwise an empty look
    // would be saved before the items are known.
    EXPECT_EQ(Looks().GetPlayerSkin(true), nullptr) << "nothing before the wardrobe is ready";
    EXPECT_EQ(Saved("playerSkinData"), "");
    Factory().MakeReady();
    const auto skin = Looks().GetPlayerSkin(true);
    ASSERT_TRUE(skin);
    // The first three lists run in parallel: index 0 is the top with dungarees, index 1 the hat
    // with cap. Only the top has an entry in test/defaults, so the hat shows what a slot without
    // one receives.
    EXPECT_EQ(Saved("playerSkinData"),
              R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["",""],"Unlockeditems":[]})");
    EXPECT_EQ(skin->GetItemInSlot("top"), "dungarees");
}

TEST_F(PlayerSkinTest, ADamagedLookIsMendedAgainstTheWardrobe)
{
    // Each pair is the stored text and the text expected after loading. In the first, "gone"
    // becomes the default dungarees and its "Sky" is cleared, although dungarees do have a Sky
    // variant: a colour doesn't outlive the item it was chosen for. The crown stays even though it
    // starts locked. In the last, Category has one entry, so only "dungarees" and "Sky" are
    // matched to it, and the hat is added with its default.
    const std::pair<const char*, const char*> cases[] = {
        // An item the wardrobe no longer has, and a colour list too short.
        {R"({"Category":["top","hat"],"Item":["gone","crown"],"Color":["Sky"]})",
         R"({"Category":["top","hat"],"Item":["dungarees","crown"],"Color":["",""],"Unlockeditems":[]})"},
        // A missing slot goes last; a slot the wardrobe lacks stays.
        {R"({"Category":["shoes"],"Item":["boots"],"Color":[""]})",
         R"({"Category":["shoes","top","hat"],"Item":["boots","dungarees","cap"],"Color":["","",""],"Unlockeditems":[]})"},
        // Lists of other lengths, a slot twice and a list that is null.
        {R"({"Category":["hat","top","hat"],"Item":["crown"],"Color":null})",
         R"({"Category":["hat","top"],"Item":["crown","dungarees"],"Color":["",""],"Unlockeditems":[]})"},
        {R"({"Category":[],"Item":["plain"],"Color":["Sky"]})",
         R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["",""],"Unlockeditems":[]})"},
        {R"({"Category":["top"],"Item":["dungarees","cap","crown"],"Color":["Sky","",""]})",
         R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["Sky",""],"Unlockeditems":[]})"},
    };
    Factory().MakeReady();
    for (const auto& [stored, mended] : cases) {
        // Written straight into the committed values, past the service, and followed by a restart
        // so that no look held in memory hides the damaged text.
        Preferences().committed["playerSkinData"] = stored;
        Start();
        Factory().MakeReady();
        // Passing false goes past the cache, which makes the service read the damaged look and
        // write the mended one back.
        Looks().GetPlayerSkin(false);
        EXPECT_EQ(Saved("playerSkinData"), mended) << "stored as " << stored;
    }
}

TEST_F(PlayerSkinTest, TheLookIsWornWithTheColourChosenAndKeptWhereChanged)
{
    Factory().MakeReady();
    // No look has been requested yet, so this call must also fill in the slots it doesn't name:
    // the hat appears with cap in the text below. Shoes, a slot the wardrobe lacks, is accepted
    // and goes last.
    Looks().SetItem("top", "dungarees", "Sky");
    Looks().SetItem("shoes", "boots", "");
    EXPECT_EQ(Saved("playerSkinData"),
              R"({"Category":["top","hat","shoes"],"Item":["dungarees","cap","boots"],"Color":["Sky","",""],)"
              R"("Unlockeditems":[]})");
    const auto skin = Looks().GetUIPlayerSkin(true);
    auto& figure = skin->SkeletonComponent().Figure();
    // The item sits in the slot "top", but its preset paints the skeleton's slot "bottom". The
    // Default variant would leave that white, so the blue shows that the Sky variant was applied.
    EXPECT_EQ(figure.SlotColor(figure.Data().FindSlot("bottom").value()), *Engine::Color::Parse("#62B8F0"));

    // From the cache the look is neither read nor saved again; otherwise it is both.
    Preferences().committed.erase("playerSkinData");
    EXPECT_EQ(Looks().GetPlayerSkin(true)->GetItemInSlot("top"), "dungarees");
    // Still empty after the erase, which shows that a cached answer caused no save.
    EXPECT_EQ(Saved("playerSkinData"), "");
    EXPECT_EQ(Looks().GetPlayerSkin(false)->GetItemInSlot("top"), "dungarees");
    // The key was erased above, yet Sky is expected back: the choice must survive in the running
    // game and not fall back to a default look with empty colours.
    EXPECT_THAT(Saved("playerSkinData"), testing::HasSubstr(R"("Color":["Sky","",""])"));
}

TEST_F(PlayerSkinTest, AWonItemIsSavedShownAsNewAndAvailableAfterARestart)
{
    EXPECT_FALSE(Unlocks().IsItemUnlocked("hat", "crown"));
    Unlocks().UnlockItem("hat", "crown", true);
    // A second win of the same item, this time with false. It is added to the saved list again
    // rather than merged, and it doesn't take away the item's mark as new.
    Unlocks().UnlockItem("hat", "crown", false);
    EXPECT_TRUE(Unlocks().IsItemUnlocked("hat", "crown"));
    // Item names are compared with regard to case.
    EXPECT_FALSE(Unlocks().IsItemUnlocked("hat", "Crown"));
    EXPECT_EQ(Saved("UnlocksSaveData"),
              R"({"UnlockedItems":[{"Slot":"hat","ID":"crown"},{"Slot":"hat","ID":"crown"}]})");
    EXPECT_TRUE(Resolve<INotificationService>().IsItemNew("hat", "crown"));
    EXPECT_EQ(Unlocks().GetItemCost("hat", "crown"), 10);
    EXPECT_EQ(Unlocks().GetDuplicateCost("hat", "crown"), 5);

    // After a restart the wardrobe is built late, and the won item is made available then. The player's look is asked
    // for first, as the main menu does.
    Start();
    // Nothing has asked about unlocks since the restart, so this win comes first. Saving only what
    // is in memory would write the plain top alone and lose the crown.
    Unlocks().UnlockItem("top", "plain", false);
    EXPECT_THAT(Saved("UnlocksSaveData"),
                testing::HasSubstr(R"({"Slot":"hat","ID":"crown"},{"Slot":"top","ID":"plain"})"))
        << "a win before the list is loaded keeps the wins saved before";
    // Only resolves the service; the result isn't needed. It fixes the order in which the services
    // come to life, before the unlocks are queried.
    Looks();
    EXPECT_TRUE(Unlocks().IsItemUnlocked("hat", "crown"));
    Factory().MakeReady();
    RunFrames();
    // The crown's asset starts locked and hidden, so both flags must have been changed by the
    // saved win once the wardrobe became ready. The cap was never hidden and serves as the
    // contrast.
    EXPECT_TRUE(Item("crown")->Unlocked());
    EXPECT_FALSE(Item("crown")->Hidden());
    EXPECT_FALSE(Item("cap")->Hidden());
}

/// The areas, grid, stand, colour panel and buttons of a menu, as children of its root.
constexpr std::string_view MenuPieces = R"(
    - {name: Body, rect: {anchor: top-left, position: [0, 0], size: [400, 100]}, HorizontalLayout: {}}
    - {name: Head, rect: {anchor: top-left, position: [500, 0], size: [400, 100]}, HorizontalLayout: {}}
    - {name: Attributes}
    - {name: Clothes}
    - {name: Items, rect: {anchor: top-left, position: [0, 200], size: [600, 100]}, HorizontalLayout: {}}
    - {name: Stand}
    - name: Colors
      active: false
      rect: {anchor: top-left, position: [0, 400], size: [600, 300]}
      children: [{name: List, rect: {anchor: top-left, size: [600, 100]}, HorizontalLayout: {}}]
    - {name: Close, rect: {anchor: top-left, position: [0, 800], size: 100}, Button: {}}
    - {name: Reset, rect: {anchor: top-left, position: [200, 800], size: 100}, Button: {}}
)";

class SkinMenuTest : public PlayerSkinTest {
protected:
    // Commits the preference and restarts before the scene is loaded, so the value is there from
    // the start, and readies the factory before the menu is set up.
    void SetUp() override
    {
        PlayerSkinTest::SetUp();
        Preferences().committed["CustomizerColorTutor"] = "1";
        Start();
        Factory().MakeReady();
        // This text ends inside the children list of Menu, and MenuPieces goes on with it. Both
        // must keep the same indentation of four spaces, or the joined YAML changes its structure.
        LoadScene(R"(
- name: Menu
  active: false
  Canvas: {}
  SoundButtons: {}
  PlayerSkinMenuPresenter:
    {SoundForButtons: ., _config: test/menu, _headTabs: Head, _bodyTabs: Body, _attributeTabs: Attributes,
     _clothesTabs: Clothes, _itemContainer: Items, _headDot: HeadDot, _bodyDot: BodyDot, _attributeDot: AttributeDot,
     _clothesDot: ClothesDot, _tabTemplate: test/tab, _itemTemplate: test/cell, _skinRoot: Stand, _colorPanel: Colors,
     _colorContainer: Colors/List, _closeColorPanelButton: Close, _resetButton: Reset, TutorTargetPoint: Items,
     IdleAnim: idle}
  children:
    - {name: HeadDot, active: false}
    - {name: BodyDot, active: false}
    - {name: AttributeDot, active: false}
    - {name: ClothesDot, active: false}
)" + std::string(MenuPieces));
        // The menu is loaded inactive so that its components get their dependencies before they
        // are activated. Setup comes last, and its task is run to the end before a test begins.
        Engine::InjectTree(Find<::Zarnoc::SceneInstaller>()->GetContainer(), Object("Menu"));
        Object("Menu").SetActive(true);
        Finish(Menu().Setup());
        RunFrames();
    }

    static PlayerSkinMenuPresenter& Menu() { return *Object("Menu").GetComponent<PlayerSkinMenuPresenter>(); }
    // Returns the cells in child order, so tests can address them by index. Children without the
    // component are skipped, as are destroyed ones, since old cells may still be listed after a
    // grid is rebuilt.
    static std::vector<Ref<Customization::SkinMenuItem>> Cells(std::string_view container)
    {
        std::vector<Ref<Customization::SkinMenuItem>> cells;
        for (const auto& child : Object(container).Children()) {
            if (const auto cell = child->GetComponent<Customization::SkinMenuItem>(); cell && !child->IsDestroyed()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Taps the middle of the object's bounds instead of calling its handler, so the layout has to
    // keep the targets apart. MenuPieces gives the areas separate rectangles, and a cell's colour
    // button, 40 wide in the top-right corner of a cell 100 wide, doesn't reach the cell's centre.
    void Press(Engine::SceneObject& object)
    {
        Tap(object.Transform().WorldBounds().Center());
        RunFrames();
    }
    // Cuts the saved text before the unlocked items, so the result lacks its closing brace, as do
    // the expected strings. With nothing saved it is empty.
    std::string Look()
    {
        RunFrames();
        const std::string saved = Preferences().Read("playerSkinData").value_or("");
        return saved.substr(0, saved.find(R"(,"Unlockeditems")"));
    }
};

TEST_F(SkinMenuTest, DressesTheCharacterAndSavesEachChoice)
{
    EXPECT_EQ(Menu().CurrentSlot(), "top");
    // These cells are pressed again after a colour has been chosen, so the test counts on a choice
    // leaving the grid in place.
    auto cells = Cells("Items");
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_TRUE(cells[1]->IsSelected()) << "the dungarees are worn";
    EXPECT_TRUE(cells[1]->Object().FindDescendant("Colors")->IsActiveSelf());

    // The dungarees in sky blue: recorded with the item and worn in that variant.
    Press(*cells[1]->Object().FindDescendant("Colors"));
    ASSERT_TRUE(Object("Colors").IsActiveSelf());
    // One cell for each variant of the dungarees, in the order of the item's presets: Default,
    // then Sky.
    const auto colors = Cells("List");
    ASSERT_EQ(colors.size(), 2U);
    EXPECT_EQ(colors[1]->GetId(), "Sky");
    Press(colors[1]->Object());
    EXPECT_EQ(Look(), R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["Sky",""])");
    auto& figure = Menu().Character()->SkeletonComponent().Figure();
    EXPECT_EQ(figure.SlotColor(figure.Data().FindSlot("bottom").value()), *Engine::Color::Parse("#62B8F0"));

    // Another item clears the colour and closes the panel; the reset puts the slot's default back.
    Press(cells[0]->Object());
    EXPECT_EQ(Look(), R"({"Category":["top","hat"],"Item":["plain","cap"],"Color":["",""])");
    EXPECT_FALSE(Object("Colors").IsActiveSelf());
    EXPECT_EQ(Menu().Character()->GetItemInSlot("top"), "plain");
    Press(Object("Reset"));
    EXPECT_EQ(Menu().Character()->GetItemInSlot("top"), "dungarees");
    // The reset restores the item without its earlier Sky: the colour was cleared by the change to
    // plain and isn't remembered.
    EXPECT_EQ(Look(), R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["",""])");
}

TEST_F(SkinMenuTest, ATabShowsItsSlotWithoutHiddenItemsAndLocksWhatIsNotWon)
{
    Press(*Object("Head").Children().front());
    EXPECT_EQ(Menu().CurrentSlot(), "hat");
    EXPECT_EQ(Cells("Items").size(), 1U) << "the crown is hidden";

    Resolve<IUnlocksManager>().UnlockItem("hat", "crown", true);
    // The win happens while the menu is open, so the test asks for the tab dots to be refreshed.
    Menu().UpdateTabsNotifications();
    EXPECT_TRUE(Object("HeadDot").IsActiveSelf());
    // The hat slot is already open; pressing its tab again must still rebuild the grid, which is
    // how the crown comes into view.
    Press(*Object("Head").Children().front());
    EXPECT_FALSE(Object("HeadDot").IsActiveSelf()) << "the slot has been seen";
    const auto cells = Cells("Items");
    ASSERT_EQ(cells.size(), 2U);
    // The tab's dot went out, but the cell's stays lit: seeing the slot and the item being new are
    // tracked apart.
    EXPECT_TRUE(cells[1]->Object().FindDescendant("Dot")->IsActiveSelf()) << "the crown is new";
    // The cell template has its lock active, so the menu must switch it off for an item that has
    // been won.
    EXPECT_FALSE(cells[1]->Object().FindDescendant("Lock")->IsActiveSelf());
}

/// The wardrobe package's own menu, on the character of its test driver: it dresses and saves nothing.
class PackageMenuTest : public SkinMenuTest {
protected:
    // Calls the grandparent's SetUp and skips the one of SkinMenuTest, so the game's menu isn't
    // built and the factory is left unready for the test to release. Cells and Press are still
    // inherited, but the object called Menu now carries another presenter, so use Package() here
    // instead of Menu().
    void SetUp() override
    {
        PlayerSkinTest::SetUp();
        LoadScene(R"(
- name: Driver
  active: false
  Canvas: {}
  UiTest: {_presenter: Menu, _skinRoot: Stand}
  children:
    - name: Menu
      SkinMenuPresenter:
        {_config: test/menu, _headTabs: Head, _bodyTabs: Body, _attributeTabs: Attributes, _clothesTabs: Clothes,
         _itemContainer: Items, _tabTemplate: test/tab, _itemTemplate: test/cell, _colorPanel: Colors,
         _colorContainer: Colors/List, _closeColorPanelButton: Close, _resetButton: Reset}
)" + std::string(MenuPieces));
        Engine::InjectTree(Find<::Zarnoc::SceneInstaller>()->GetContainer(), Object("Driver"));
        Object("Driver").SetActive(true);
        RunFrames();
    }

    static Customization::SkinMenuPresenter& Package()
    {
        return *Object("Menu").GetComponent<Customization::SkinMenuPresenter>();
    }
    // Dereferences the driver's character, which is null until the factory is ready and frames
    // have run.
    static SpineSkinController& Character()
    {
        return *Object("Driver").GetComponent<Customization::UiTest>()->Character();
    }
};

TEST_F(PackageMenuTest, OpensNoSlotUntilATabIsPressedAndDressesWithoutSaving)
{
    EXPECT_EQ(Object("Driver").GetComponent<Customization::UiTest>()->Character(), nullptr) << "still loading";
    Factory().MakeReady();
    RunFrames();
    EXPECT_EQ(Package().CurrentSlot(), "");
    EXPECT_TRUE(Cells("Items").empty());
    Press(Object("Reset"));
    // Plain is the first top in the factory's list, not the default from test/defaults. Had the
    // reset acted without an open slot, dungarees would be worn here.
    EXPECT_EQ(Character().GetItemInSlot("top"), "plain") << "no slot is open to reset";

    Press(*Object("Body").Children().front());
    auto cells = Cells("Items");
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(cells[1]->GetId(), "dungarees");
    // The dungarees must be chosen first: the colour button is inactive in the cell template, and
    // the next press needs it shown.
    Press(cells[1]->Object());
    Press(*cells[1]->Object().FindDescendant("Colors"));
    Press(Cells("List")[1]->Object());
    auto& figure = Character().SkeletonComponent().Figure();
    EXPECT_EQ(figure.SlotColor(figure.Data().FindSlot("bottom").value()), *Engine::Color::Parse("#62B8F0"));

    Press(cells[0]->Object());
    Press(Object("Reset"));
    EXPECT_EQ(Character().GetItemInSlot("top"), "dungarees");
    // Reads the preference directly rather than through Saved, since only this tells a key that
    // was never written from one holding an empty string.
    EXPECT_EQ(Preferences().Read("playerSkinData"), std::nullopt);
}

/// The game's own wardrobe, loaded by its factory.
class WardrobeTest : public GameTest {
protected:
    // Boots the skins configuration in place of the fake factory and writes no test content, so
    // the numbers and names checked below belong to the game's own data and change with it.
    void SetUp() override
    {
        GameTest::SetUp();
        Boot("config/installers/rewards, {type: SilentNarrativesInstaller}, config/installers/skins");
        LoadScene("[{name: Events, EventSystem: {}}]");
        LoadScene("[{name: Stage}]");
    }
};

TEST_F(WardrobeTest, LoadsEveryItemOnceAndDressesReruInHisEverydayLook)
{
    auto& factory = Resolve<ISkinFactory>();
    EXPECT_EQ(factory.SpawnSkin(), nullptr);
    const Task<> first = factory.Initialize();
    // Asked for while the first load may still be running. Only the second task is waited for, yet
    // the first must be complete as well, and the item count below would show a wardrobe loaded
    // twice.
    const Task<> second = factory.Initialize();
    Finish(second);
    ASSERT_TRUE(first.IsCompleted());
    const auto database = factory.Database();
    // Checks the order of the slots as well as their names.
    EXPECT_THAT(database->GetAllSlots(),
                ElementsAre("hat", "glasses", "top", "neck", "bottom", "shoes", "back", "gloves"));
    EXPECT_EQ(database->GetLoadedItems().size(), 46U);
    // Counts the locked items: 13 of the 46, which leaves 33 available from the start.
    EXPECT_EQ(std::ranges::count_if(database->GetLoadedItems(), [](const auto& item) { return !item->Unlocked(); }),
              13);
    EXPECT_EQ(database->GetColorItems().size(), 16U);
    for (const auto& item : database->GetColorItems()) {
        EXPECT_GE(item->GetAllColorIds().size(), 4U) << item->Id();
    }

    const auto reru = Resolve<IPlayerSkinService>().GetUIPlayerSkin(true);
    ASSERT_TRUE(reru);
    EXPECT_EQ(reru->GetItemInSlot("top"), "tee_shirt");
    EXPECT_EQ(reru->GetItemInSlot("bottom"), "dungarees");
    EXPECT_EQ(reru->GetItemInSlot("hat"), "no_hat");
    // The colour data comes from whichever colour item is first in the database, not from a lookup
    // of the beanie. The check below holds only while that first item's coral paints the hat slot
    // in this shade.
    reru->SetItem("hat", "beanie", database->GetColorItems().front()->GenerateDataForColorId("coral"));
    auto& figure = reru->SkeletonComponent().Figure();
    EXPECT_EQ(figure.SlotColor(figure.Data().FindSlot("hat").value()), *Engine::Color::Parse("#FF7A6B"));
}

} // namespace
} // namespace Testing
