/*
 * Checks name lists, providers that pair names with data, and tag databases with a parent, mostly
 * by writing content text under an address and loading the asset from it. The int-valued types
 * declared first are registered as assets because the content names them in its type field.
 * Loading a provider also matches its items to the entry database it refers to, so the content of
 * both is written before Load. The tag tests share a chain of three databases and count how often
 * each map is built; the current instance is shared per value type rather than held by one
 * database.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/content.hpp"
#include "framework/brindlework/data_provider.hpp"
#include "framework/brindlework/tag_database.hpp"
#include "support/engine_test.hpp"

namespace Testing {

using namespace Brindlework;

struct NumberDatabase final : AEntityDatabase<int> {
    ENGINE_FIELDS(NumberDatabase, (AEntityDatabase<int>))
};
ENGINE_REGISTER_ASSET(NumberDatabase);

struct NumberProvider final : ADataProvider<int> {
    ENGINE_FIELDS(NumberProvider, (ADataProvider<int>))
};
ENGINE_REGISTER_ASSET(NumberProvider);

struct NumberTag final : ITaggedObject<int> {
    // Returns a reference to the object's own field, like Value(), so the result lives no longer
    // than the tag object in its vector.
    const std::string& Tag() const override { return tag; }
    const int& Value() const override { return value; }

    std::string tag;
    int value = 0;

    ENGINE_FIELDS(NumberTag, (), tag, value)
};

/// Counts its rebuilds, so that a test sees which maps were built.
struct NumberTagDatabase final : TagDatabase<int> {
    Asset<TagDatabase> InheritFrom() const override { return parent; }
    std::vector<std::reference_wrapper<const ITaggedObject<int>>> GetAllValues() const override
    {
        // The method is const, so the counter sits behind a pointer: the number can change where a
        // plain int member could not.
        ++*reads;
        // Converts each element of values to a reference to its interface. Resizing values would
        // leave these references dangling.
        return {values.begin(), values.end()};
    }

    Asset<NumberTagDatabase> parent;
    std::vector<NumberTag> values;
    // Not listed in ENGINE_FIELDS, unlike parent and values, which the content fills in. A copy of
    // the database would share this counter.
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    ENGINE_FIELDS(NumberTagDatabase, (), parent, values)
};
ENGINE_REGISTER_ASSET(NumberTagDatabase);

namespace {

using testing::ElementsAre;
using testing::Pair;

class Databases : public EngineTest {
protected:
    template <class T>
    static Asset<T> Load(std::string_view address)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<T>(address);
    }

    // Flattens the items to pairs, so that order, duplicates and data can be compared in one
    // expectation.
    template <class T>
    static std::vector<std::pair<std::string, int>> Items(const T& provider)
    {
        std::vector<std::pair<std::string, int>> items;
        for (const auto& item : provider.Entries()) {
            items.emplace_back(item.Name(), item.Data());
        }
        return items;
    }
};

TEST_F(Databases, AnEntryDatabaseIsItsNamesInOrderComparedExactly)
{
    WriteContent("names", "{type: EntryDatabase, _entries: [oak, Pine, ash]}");
    const auto names = Load<EntryDatabase>("names");
    // The order is the written one; sorting would put ash before oak.
    EXPECT_THAT(names->GetAllEntries(), ElementsAre("oak", "Pine", "ash"));
    EXPECT_TRUE(names->HasEntry("Pine"));
    EXPECT_FALSE(names->HasEntry("pine"));
}

TEST_F(Databases, AnEntityDatabaseGivesTheFirstItemOfAName)
{
    WriteContent("numbers", R"(
type: NumberDatabase
_entries: [{_name: one, _entity: 1}, {_name: two, _entity: 2}, {_name: one, _entity: 10}]
)");
    const auto numbers = Load<NumberDatabase>("numbers");
    EXPECT_THAT(numbers->GetAllEntries(), ElementsAre("one", "two", "one"));
    EXPECT_TRUE(numbers->HasEntry("two"));
    // Both items called one stay in the list, but the lookup stops at the first, giving 1 and not
    // 10.
    EXPECT_EQ(numbers->GetEntity("one"), 1);

    int found = -1;
    EXPECT_TRUE(numbers->TryGetEntity("two", found));
    EXPECT_EQ(found, 2);
    // found still holds 2 here, so the 0 checked next shows that a failed lookup overwrites the
    // output instead of leaving it alone.
    EXPECT_FALSE(numbers->TryGetEntity("three", found));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(ErrorOf([&] { numbers->GetEntity("three"); }), "Can't find entity three");
}

TEST_F(Databases, AProviderFollowsItsDatabaseWhenLoaded)
{
    // "gone" left the database; "new" and a doubled "twice" came in.
    WriteContent("names", "{type: EntryDatabase, _entries: [b, new, a, twice, twice]}");
    WriteContent("provider", R"(
type: NumberProvider
_database: names
_entries: [{_name: a, _data: 1}, {_name: gone, _data: 2}, {_name: b, _data: 3}, {_name: a, _data: 4}]
)");
    const auto provider = Load<NumberProvider>("provider");
    // Items whose name the database knows keep their own order and duplicates: a 1, b 3, a 4. The
    // item gone is dropped. Then each database name without an item is appended in database order
    // with 0, and twice, listed two times, gets two items.
    EXPECT_THAT(Items(*provider), ElementsAre(Pair("a", 1), Pair("b", 3), Pair("a", 4), Pair("new", 0),
                                              Pair("twice", 0), Pair("twice", 0)));
    EXPECT_EQ(provider->GetData("a"), 1);
    // The names come from the database, not from the items: five here against six items, and in
    // the database's order.
    EXPECT_THAT(provider->GetAllEntries(), ElementsAre("b", "new", "a", "twice", "twice"));
    EXPECT_TRUE(provider->HasEntry("new"));
    EXPECT_FALSE(provider->HasEntry("gone"));

    int data = -1;
    EXPECT_FALSE(provider->TryGetData("gone", data));
    EXPECT_EQ(data, 0);
    EXPECT_EQ(ErrorOf([&] { provider->GetData("gone"); }), "Can't find entry for gone");

    // Updating again changes nothing.
    provider->UpdateEntries();
    // Three kept and three added items make six. The second update finds an item for twice
    // already, so it adds no more.
    EXPECT_EQ(Items(*provider).size(), 6U);
}

TEST_F(Databases, AProviderWithoutADatabaseHasNoItems)
{
    WriteContent("lonely", "{type: NumberProvider, _entries: [{_name: a, _data: 1}]}");
    const auto provider = Load<NumberProvider>("lonely");
    // The content does give an item a, but without a database no name is known and the item is
    // dropped on loading.
    EXPECT_TRUE(provider->Entries().empty());
    int data = -1;
    EXPECT_FALSE(provider->TryGetData("a", data));
    EXPECT_EQ(ErrorOf([&] { provider->GetData("a"); }), "Can't find entry for a");
    EXPECT_TRUE(provider->GetAllEntries().empty());
    EXPECT_FALSE(provider->HasEntry("a"));

    // Made in code, before any update, a provider knows no name either.
    NumberProvider made;
    EXPECT_EQ(ErrorOf([&] { made.GetData("a"); }), "Can't find entry for a");
}

TEST_F(Databases, SceneObjectDatabasesHoldTemplates)
{
    WriteContent("prefabs/crate", "{name: Crate}");
    WriteContent("names", "{type: EntryDatabase, _entries: [crate, barrel]}");
    WriteContent("objects",
                 "{type: SceneObjectDatabase, _database: names, _entries: [{_name: crate, _data: prefabs/crate}]}");
    WriteContent("tags", "{type: SceneObjectTagDatabase, _values: [{_tag: box, _value: prefabs/crate}]}");

    const auto objects = Load<SceneObjectDatabase>("objects");
    EXPECT_EQ(objects->GetData("crate").Address(), "prefabs/crate");
    // barrel is in the names but has no item in the content, so it gets an empty asset. GetData
    // returns that without an error, and it tests false.
    EXPECT_FALSE(objects->GetData("barrel"));

    const auto tags = Load<SceneObjectTagDatabase>("tags");
    Engine::Prefab found;
    EXPECT_TRUE(tags->TryGetValue("box", found));
    EXPECT_EQ(found.Address(), "prefabs/crate");
}

class TagDatabases : public Databases {
protected:
    // Builds the chain child, parent, grandparent. The tag shared is in both child (4) and parent
    // (2), inherited only in the parent, and old only in the grandparent, so a lookup's result
    // tells which level answered.
    void SetUp() override
    {
        Databases::SetUp();
        WriteContent("grandparent", "{type: NumberTagDatabase, values: [{tag: old, value: 1}]}");
        WriteContent("parent", R"(
type: NumberTagDatabase
parent: grandparent
values: [{tag: shared, value: 2}, {tag: inherited, value: 3}]
)");
        WriteContent("child", "{type: NumberTagDatabase, parent: parent, values: [{tag: shared, value: 4}]}");
        child = Load<NumberTagDatabase>("child");
        // Taken from the child instead of being loaded by address, so parent->reads counts the
        // builds of the very object the child consults.
        parent = child->parent;
    }

    // Turns a miss into nullopt and checks on the way that the miss set the output to 0, which the
    // starting -1 makes visible. An error thrown while the map is built passes through to the
    // caller.
    static std::optional<int> Lookup(TagDatabase<int>& database, const std::string& label)
    {
        int value = -1;
        if (database.TryGetValue(label, value)) {
            return value;
        }
        EXPECT_EQ(value, 0);
        return std::nullopt;
    }

    Asset<NumberTagDatabase> child;
    Asset<NumberTagDatabase> parent;
};

TEST_F(TagDatabases, ALabelIsLookedUpHereThenInTheParentButNoFurther)
{
    EXPECT_EQ(Lookup(*child, "shared"), 4);
    EXPECT_EQ(Lookup(*child, "inherited"), 3);
    // old lies two steps above the child, and the search takes only one. From the parent it is one
    // step away, so the next lookup finds it.
    EXPECT_EQ(Lookup(*child, "old"), std::nullopt);
    EXPECT_EQ(Lookup(*parent, "old"), 1);
    EXPECT_EQ(Lookup(*child, "Shared"), std::nullopt);
    // Each map is built once, on first use.
    EXPECT_EQ(*child->reads, 1);
    // The parent was consulted both as the child's fallback and directly, yet its values were read
    // once.
    EXPECT_EQ(*parent->reads, 1);
}

TEST_F(TagDatabases, SettingTheCurrentInstanceRebuildsBothMapsThenTellsTheListeners)
{
    EXPECT_EQ(TagDatabase<int>::CurrentInstance(), nullptr);
    std::vector<std::pair<int, int>> heard;
    // The subscription has to be kept in a variable, since its listener ends with it. The listener
    // records the read counts at the moment it is told, which shows whether the maps were built
    // before or after.
    const Subscription listening = TagDatabase<int>::OnDatabaseChanged([&](const Asset<TagDatabase<int>>& database) {
        EXPECT_EQ(database, TagDatabase<int>::CurrentInstance());
        heard.emplace_back(*child->reads, *parent->reads);
    });

    TagDatabase<int>::SetCurrentInstance(child);
    EXPECT_EQ(TagDatabase<int>::CurrentInstance(), child);
    // Both counts are already 1 when the listener runs, so the maps of the child and its parent
    // come first. The grandparent is not touched.
    EXPECT_THAT(heard, ElementsAre(Pair(1, 1)));
    EXPECT_EQ(*child->parent->parent->reads, 0);

    TagDatabase<int>::SetCurrentInstance(parent);
    EXPECT_EQ(TagDatabase<int>::CurrentInstance(), parent);
    // Making the parent current reads it a second time although its map existed, while the child,
    // no longer involved, stays at 1.
    EXPECT_THAT(heard, ElementsAre(Pair(1, 1), Pair(1, 2)));
    EXPECT_NE(ErrorOf([] { TagDatabase<int>::SetCurrentInstance(nullptr); }), "");
    // Each value type has a current database of its own.
    EXPECT_EQ(TagDatabase<Engine::Prefab>::CurrentInstance(), nullptr);
}

TEST_F(TagDatabases, TheCurrentInstanceBelongsToTheRunningApplication)
{
    TagDatabase<int>::SetCurrentInstance(child);
    Restart();
    // The instance is reached through static functions but does not outlive the application that
    // set it.
    EXPECT_EQ(TagDatabase<int>::CurrentInstance(), nullptr);
}

TEST_F(TagDatabases, ADuplicateTagStopsTheRebuildAndKeepsTheTagsBeforeIt)
{
    WriteContent("doubled", R"(
type: NumberTagDatabase
values: [{tag: first, value: 1}, {tag: twice, value: 2}, {tag: twice, value: 3}, {tag: last, value: 4}]
)");
    const auto doubled = Load<NumberTagDatabase>("doubled");
    int heard = 0;
    const Subscription listening = TagDatabase<int>::OnDatabaseChanged([&](const auto&) { ++heard; });

    // The rebuild stores first and twice, then throws at the second twice, before it reaches last.
    EXPECT_EQ(ErrorOf([&] { TagDatabase<int>::SetCurrentInstance(doubled); }), "The tag twice comes twice in doubled");
    // The instance is switched before the rebuild, so it stays switched after the error, but the
    // listeners are not told.
    EXPECT_EQ(TagDatabase<int>::CurrentInstance(), doubled);
    EXPECT_EQ(heard, 0);
    // The partly filled map counts as built: this lookup gives the first value, 2, and does not
    // raise the error again.
    EXPECT_EQ(Lookup(*doubled, "twice"), 2);
    EXPECT_EQ(Lookup(*doubled, "last"), std::nullopt);

    WriteContent("fresh", R"(
type: NumberTagDatabase
values: [{tag: twice, value: 2}, {tag: twice, value: 3}]
)");
    const auto fresh = Load<NumberTagDatabase>("fresh");
    // No map exists here yet, so the lookup itself builds it and meets the duplicate.
    EXPECT_EQ(ErrorOf([&] { Lookup(*fresh, "twice"); }), "The tag twice comes twice in fresh");
}

TEST_F(TagDatabases, ADuplicateTagInADatabaseWithoutAnAddressNamesItsType)
{
    // The parent is written inline and so has no address for the message. The outer database has
    // no values of its own, so the error can only come from rebuilding the parent.
    WriteContent("outer", R"(
type: NumberTagDatabase
parent: {type: NumberTagDatabase, values: [{tag: twice, value: 1}, {tag: twice, value: 2}]}
)");
    const auto outer = Load<NumberTagDatabase>("outer");
    EXPECT_EQ(ErrorOf([&] { TagDatabase<int>::SetCurrentInstance(outer); }),
              "The tag twice comes twice in an unnamed Testing.NumberTagDatabase");

    NumberTagDatabase made;
    made.values.resize(2);
    made.values[0].tag = made.values[1].tag = "made";
    // Calls the rebuild directly, without making the database current; an object made in code has
    // no address either.
    EXPECT_EQ(ErrorOf([&] { made.ReinitializeDictionary(); }),
              "The tag made comes twice in an unnamed Testing.NumberTagDatabase");
}

} // namespace
} // namespace Testing
