#include "engine/assets/asset_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/game_test.hpp"
#include "game/rewards/notification_service.hpp"
#include "game/skins/player_skin_service.hpp"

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
    {"test/character", R"(
name: Character
SpineSkinController: {SkeletonObject: Figure}
children:
  - name: Figure
    SkeletonAnimation: {_data: skeletons/reru}
)"},
};

/// A wardrobe that is ready when the test says so.
struct FakeSkinFactory final : ISkinFactory {
    Task<> Initialize() override
    {
        ++initializations;
        if (!database) {
            co_await ready.AsObservable().Next();
        }
    }

    std::shared_ptr<SkinItemDatabase> Database() const override { return database; }
    Ref<SpineSkinController> SpawnSkin() override { return Spawn(); }
    Ref<SpineSkinController> SpawnUISkin() override { return Spawn(); }

    void MakeReady()
    {
        std::vector<Asset<Customization::ASpineSkinItem>> items;
        for (const char* name : {"plain", "dungarees", "cap", "crown"}) {
            items.push_back(Engine::Runtime::Get<Engine::Content>().Load<Customization::ASpineSkinItem>(
                std::string("test/items/") + name));
        }
        database = std::make_shared<SkinItemDatabase>(std::move(items));
        ready.Emit();
    }

    Ref<SpineSkinController> Spawn()
    {
        if (!database) {
            return nullptr;
        }
        Engine::SceneObject& stage = *Engine::Runtime::Get<Engine::SceneManager>().Scenes().back()->roots.front();
        auto skin = Engine::Instantiate(Engine::Prefab("test/character"), stage)->GetComponent<SpineSkinController>();
        skin->Setup(database, {});
        return skin;
    }

    std::shared_ptr<SkinItemDatabase> database;
    Subject<> ready;
    int initializations = 0;
};

struct FakeSkinFactoryInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<FakeSkinFactory>().As<FakeSkinFactory, ISkinFactory>();
    }
};
ENGINE_REGISTER_ASSET(FakeSkinFactoryInstaller);

class PlayerSkinTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& [address, yaml] : Wardrobe) {
            WriteContent(address, yaml);
        }
        Start();
    }

    void Start()
    {
        Restart();
        Boot("config/installers/rewards, {type: FakeSkinFactoryInstaller}, "
             "{type: DefaultSkinServiceInstaller, _defaultSkinConfig: test/defaults}, "
             "{type: PlayerSkinServiceInstaller}");
        LoadScene("[{name: Stage}]");
    }

    static FakeSkinFactory& Factory() { return Resolve<FakeSkinFactory>(); }
    static IPlayerSkinService& Looks() { return Resolve<IPlayerSkinService>(); }
    static IUnlocksManager& Unlocks() { return Resolve<IUnlocksManager>(); }
    std::string Saved(const std::string& key)
    {
        RunFrames();
        return Preferences().Read(key).value_or("");
    }
    static Asset<Customization::ASpineSkinItem> Item(const char* name)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<Customization::ASpineSkinItem>(std::string("test/items/") +
                                                                                           name);
    }
};

TEST_F(PlayerSkinTest, AFirstLookWearsEachSlotsDefaultAndIsSaved)
{
    EXPECT_EQ(Looks().GetPlayerSkin(true), nullptr) << "nothing before the wardrobe is ready";
    EXPECT_EQ(Saved("playerSkinData"), "");
    Factory().MakeReady();
    const auto skin = Looks().GetPlayerSkin(true);
    ASSERT_TRUE(skin);
    EXPECT_EQ(Saved("playerSkinData"),
              R"({"Category":["top","hat"],"Item":["dungarees","cap"],"Color":["",""],"Unlockeditems":[]})");
    EXPECT_EQ(skin->GetItemInSlot("top"), "dungarees");
}

TEST_F(PlayerSkinTest, ADamagedLookIsMendedAgainstTheWardrobe)
{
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
        Preferences().committed["playerSkinData"] = stored;
        Start();
        Factory().MakeReady();
        Looks().GetPlayerSkin(false);
        EXPECT_EQ(Saved("playerSkinData"), mended) << "stored as " << stored;
    }
}

TEST_F(PlayerSkinTest, TheLookIsWornWithTheColourChosenAndKeptWhereChanged)
{
    Factory().MakeReady();
    Looks().SetItem("top", "dungarees", "Sky");
    Looks().SetItem("shoes", "boots", "");
    EXPECT_EQ(Saved("playerSkinData"),
              R"({"Category":["top","hat","shoes"],"Item":["dungarees","cap","boots"],"Color":["Sky","",""],)"
              R"("Unlockeditems":[]})");
    const auto skin = Looks().GetUIPlayerSkin(true);
    auto& figure = skin->SkeletonComponent().Figure();
    EXPECT_EQ(figure.SlotColor(figure.Data().FindSlot("bottom").value()), *Engine::Color::Parse("#62B8F0"));

    // From the cache the look is neither read nor saved again; otherwise it is both.
    Preferences().committed.erase("playerSkinData");
    EXPECT_EQ(Looks().GetPlayerSkin(true)->GetItemInSlot("top"), "dungarees");
    EXPECT_EQ(Saved("playerSkinData"), "");
    EXPECT_EQ(Looks().GetPlayerSkin(false)->GetItemInSlot("top"), "dungarees");
    EXPECT_THAT(Saved("playerSkinData"), testing::HasSubstr(R"("Color":["Sky","",""])"));
}

TEST_F(PlayerSkinTest, AWonItemIsSavedShownAsNewAndAvailableAfterARestart)
{
    EXPECT_FALSE(Unlocks().IsItemUnlocked("hat", "crown"));
    Unlocks().UnlockItem("hat", "crown", true);
    Unlocks().UnlockItem("hat", "crown", false);
    EXPECT_TRUE(Unlocks().IsItemUnlocked("hat", "crown"));
    EXPECT_FALSE(Unlocks().IsItemUnlocked("hat", "Crown"));
    EXPECT_EQ(Saved("UnlocksSaveData"),
              R"({"UnlockedItems":[{"Slot":"hat","ID":"crown"},{"Slot":"hat","ID":"crown"}]})");
    EXPECT_TRUE(Resolve<INotificationService>().IsItemNew("hat", "crown"));
    EXPECT_EQ(Unlocks().GetItemCost("hat", "crown"), 10);
    EXPECT_EQ(Unlocks().GetDuplicateCost("hat", "crown"), 5);

    // After a restart the wardrobe is built late, and the won item is made available then. The player's look is asked
    // for first, as the main menu does.
    Start();
    Unlocks().UnlockItem("top", "plain", false);
    EXPECT_THAT(Saved("UnlocksSaveData"),
                testing::HasSubstr(R"({"Slot":"hat","ID":"crown"},{"Slot":"top","ID":"plain"})"))
        << "a win before the list is loaded keeps the wins saved before";
    Looks();
    EXPECT_TRUE(Unlocks().IsItemUnlocked("hat", "crown"));
    Factory().MakeReady();
    RunFrames();
    EXPECT_TRUE(Item("crown")->Unlocked());
    EXPECT_FALSE(Item("crown")->Hidden());
    EXPECT_FALSE(Item("cap")->Hidden());
}

} // namespace
} // namespace Testing
