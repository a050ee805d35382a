/*
 * Checks that content found by label is numbered by the digits in its address, loaded on request,
 * shared between overlapping requests and let go when returned. The first fixture writes a local
 * catalog, and its tests run a locator, an asset loader, a scene loader and a cache keyed by tag
 * over it; the last fixture puts a remote catalog behind a fake HTTP port. A loader has to locate
 * its labels before an index can be requested. Overlap is produced by starting several tasks
 * before finishing one, and reuse is proved by counting fetches, builds or HTTP requests.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/remote_content.hpp"
#include "engine/scene/component_type.hpp"
#include "framework/brindlework/tagged_asset_cache.hpp"
#include "framework/brindlework/tagged_ordered_list_loader.hpp"
#include "support/engine_test.hpp"
#include "support/fake_http.hpp"
#include "support/remote_catalog.hpp"

namespace Testing {
namespace {

using namespace Brindlework::AddressableExtensions;
using Brindlework::Extended::TaggedAssetCache;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct LevelAsset final : Engine::AAsset {
    /// How many levels have been built from their files.
    static inline int built = 0;

    int number = 0;
    // Validation serves as the build counter: a level that is loaded once adds one.
    void Validate() override { ++built; }
    ENGINE_FIELDS(LevelAsset, (), number)
};
ENGINE_REGISTER_ASSET(LevelAsset);

// An empty marker. The scene loader hands out the component of this type, and tests count its
// instances to see which scenes are loaded.
struct RoomRoot final : Engine::Component {};
ENGINE_REGISTER_COMPONENT(RoomRoot);

using Locations = std::vector<std::string>;

/// The game's catalog, counting each address that a loader fetches to load it.
struct CountingSource {
    // Shared, because the source handed to a loader keeps its own reference: the loader's fetches
    // and the test's queries meet in one map, even if one of them outlives this struct.
    std::shared_ptr<std::map<std::string, int>> fetched = std::make_shared<std::map<std::string, int>>();

    // Takes its arguments by value so that the coroutine frame owns them. A lambda written as a
    // coroutine would read its captures from the closure, which may be gone when the body runs.
    static Task<> Count(std::shared_ptr<std::map<std::string, int>> fetched, std::string address)
    {
        ++(*fetched)[address];
        co_return;
    }

    LabelSource Source() const
    {
        // The label lookup is the game's own; the second function does nothing but count the
        // address it is given.
        return {GameContentLabels().find,
                [fetched = fetched](std::string address) { return Count(fetched, std::move(address)); }};
    }

    // An address that was never fetched gives 0 and is not added to the map.
    int Of(const std::string& address) const { return fetched->contains(address) ? fetched->at(address) : 0; }
};

class TaggedLoaders : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The levels are listed out of order, so a sorted result can only come from their numbers.
        // Several other labels set up one edge apiece: gap lacks a 3, twice has two addresses
        // numbered 1, plain has no digits, and huge has a number that doesn't fit an int.
        WriteContent("catalog", R"(
labels:
  levels: [levels/level_2, levels/level_1, levels/level_0, levels/level_3]
  gap: [levels/level_1, levels/level_2, levels/level_4]
  firstDigits: [levels/s02_1, levels/s01_9]
  twice: [levels/level_1, levels/x1]
  plain: [levels/intro]
  huge: [levels/n99999999999]
  rooms: [rooms/room_1, rooms/room_2]
  bareRoom: [rooms/room_3]
)");
        // All files hold the same number, so an index can't come from their content, and tests
        // tell the levels apart by address.
        for (const char* level :
             {"level_0", "level_1", "level_2", "level_3", "level_4", "s02_1", "s01_9", "x1", "intro", "n99999999999"}) {
            WriteContent(std::string("levels/") + level, "{type: LevelAsset, number: 1}");
        }
        WriteContent("rooms/room_1", "objects: [{name: First, RoomRoot: {}}]");
        WriteContent("rooms/room_2", "objects: [{name: Second, RoomRoot: {}}]");
        WriteContent("rooms/room_3", "objects: [{name: Bare}]");
        // Comes after the last write, so the restarted application sees the whole catalog; a test
        // that writes its own catalog restarts again for the same reason.
        Restart();
    }

    /// The locations found, or the error.
    std::pair<Locations, std::string> Locate(bool zeroIndexed, std::vector<std::string> tags)
    {
        TaggedAddressableOrderedListLocator locator(zeroIndexed);
        const Task<> task = locator.LocateAssetsAsync(std::move(tags));
        // The error is kept as text, not thrown on, because a failed search may still have found
        // locations worth reading.
        const std::string error = ErrorOf([&] { Finish(task); });
        Locations found;
        // Walks the indices as a caller would. When nothing was found the loop must not run, so
        // MaxIndex has to lie below the first index.
        for (int index = zeroIndexed ? 0 : 1; index <= locator.MaxIndex(); ++index) {
            found.push_back(locator.GetLocationFor(index));
        }
        EXPECT_EQ(locator.LocationsCount(), static_cast<int>(found.size()));
        return {found, error};
    }

    static std::size_t RoomsLoaded() { return Scenes().FindAll<RoomRoot>().size(); }
};

// The first run of digits counts: s01_9 is number 1 and s02_1 is number 2, so s01_9 comes first
// although its last digit is larger.
TEST_F(TaggedLoaders, LocationsAreOrderedByTheFirstNumberInTheirAddress)
{
    struct Case {
        bool zeroIndexed;
        std::vector<std::string> tags;
        Locations locations;
        std::string error;
    };
    // Several tags narrow the search to addresses that carry all of them: levels has 0 to 3 and
    // gap has 1, 2 and 4, so together they leave 1 and 2. Counting from 1 skips level_0. When two
    // addresses share a number the later one wins, so twice gives x1. No match at all is an error
    // when counting from 0 but an empty result when counting from 1. The message lists the tags in
    // the order they were given.
    const Case cases[] = {
        {true, {"levels"}, {"levels/level_0", "levels/level_1", "levels/level_2", "levels/level_3"}, ""},
        {false, {"levels"}, {"levels/level_1", "levels/level_2", "levels/level_3"}, ""},
        {false, {"firstDigits"}, {"levels/s01_9", "levels/s02_1"}, ""},
        {false, {"twice"}, {"levels/x1"}, ""},
        {false, {"levels", "gap"}, {"levels/level_1", "levels/level_2"}, ""},
        {false, {"nothing"}, {}, ""},
        {true, {"nothing"}, {}, "Can't find asset with index 0 for tags nothing."},
        {false, {"gap"}, {"levels/level_1", "levels/level_2"}, "Can't find asset with index 3 for tags gap."},
        {true, {"gap", "levels"}, {}, "Can't find asset with index 0 for tags gap, levels."},
        {false, {"plain"}, {}, "Failed to parse index from primary key: levels/intro"},
        {false, {"huge"}, {}, "The index 99999999999 in primary key levels/n99999999999 is too large"},
    };
    for (const Case& c : cases) {
        const auto [locations, error] = Locate(c.zeroIndexed, c.tags);
        EXPECT_EQ(locations, c.locations) << testing::PrintToString(c.tags) << " from " << !c.zeroIndexed;
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.tags) << " from " << !c.zeroIndexed;
    }
}

TEST_F(TaggedLoaders, TheLargestIndexDependsOnTheFirst)
{
    for (const bool zeroIndexed : {true, false}) {
        TaggedAddressableOrderedListLocator locator(zeroIndexed);
        Finish(locator.LocateAssetsAsync({"levels"}));
        // Four levels are numbered from 0, and three of them from 1: the largest index is 3 both ways.
        const int last = 3;
        EXPECT_EQ(locator.LocationsCount(), zeroIndexed ? 4 : 3);
        EXPECT_EQ(locator.MaxIndex(), last);
        EXPECT_EQ(locator.GetLocationFor(last), "levels/level_3");
        EXPECT_THAT(ErrorOf([&] { locator.GetLocationFor(last + 1); }), HasSubstr("no asset with index 4"));
        // The other end of the range: one below the first index, which is -1 or 0.
        EXPECT_THAT(ErrorOf([&] { locator.GetLocationFor(zeroIndexed ? -1 : 0); }), HasSubstr("no asset with index"));

        // Each search starts afresh, and a failed one keeps what lies before its gap.
        EXPECT_THAT(ErrorOf([&] { Finish(locator.LocateAssetsAsync({"gap"})); }), HasSubstr("Can't find asset"));
        // The label holds 1, 2 and 4. Counting from 0, the first number is already missing and
        // nothing is kept; counting from 1, two locations precede the missing 3. The locations of
        // the earlier search are gone either way.
        EXPECT_EQ(locator.LocationsCount(), zeroIndexed ? 0 : 2);
    }
}

TEST_F(TaggedLoaders, AnAssetIsKeptFromItsFirstRequestUntilItIsReturned)
{
    const CountingSource counting;
    const auto loader = std::make_shared<TaggedAddressableOrderedListAssetLoader<LevelAsset>>(false, counting.Source());
    Finish(loader->LocateAssetsAsync({"levels"}));
    EXPECT_FALSE(loader->IsZeroIndexed());
    EXPECT_EQ(loader->MaxIndex(), 3);
    // Locating reads addresses alone, so nothing has been fetched yet.
    EXPECT_EQ(counting.Of("levels/level_2"), 0);

    // Held weakly so that the test doesn't keep the level alive itself: the pointer expires as
    // soon as the loader lets go, which is what the return below has to cause.
    const std::weak_ptr first = Finish(loader->GetAsset(2));
    EXPECT_EQ(first.lock()->Address(), "levels/level_2");
    EXPECT_EQ(Finish(loader->GetAsset(2)), first.lock());
    // Still 1, since the second request was answered with the level already held.
    EXPECT_EQ(counting.Of("levels/level_2"), 1);

    Finish(loader->ReturnAsset(2));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Finish(loader->GetAsset(2))->Address(), "levels/level_2");
    EXPECT_EQ(counting.Of("levels/level_2"), 2);

    // Level 1 was never requested here; returning it has to complete without an error.
    Finish(loader->ReturnAsset(1));
    EXPECT_THAT(ErrorOf([&] { Finish(loader->GetAsset(4)); }), HasSubstr("no asset with index 4"));
}

TEST_F(TaggedLoaders, OverlappingRequestsForOneAssetShareItsLoad)
{
    const CountingSource counting;
    const auto loader = std::make_shared<TaggedAddressableOrderedListAssetLoader<LevelAsset>>(true, counting.Source());
    Finish(loader->LocateAssetsAsync({"levels"}));

    // Both requests start before either is finished, so the second meets a load that is under way.
    const Task<Asset<LevelAsset>> first = loader->GetAsset(1);
    const Task<Asset<LevelAsset>> second = loader->GetAsset(1);
    // Finishes the second task alone; the first has to be complete by then because both wait for
    // the same load.
    Finish(second);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(counting.Of("levels/level_1"), 1);

    // A request that meets the return waits for it, and loads the level again.
    const Task<> release = loader->ReturnAsset(1);
    const Task<Asset<LevelAsset>> again = loader->GetAsset(1);
    Finish(again);
    EXPECT_TRUE(release.IsCompleted());
    // One fetch for the two shared requests and one for the request after the return.
    EXPECT_EQ(counting.Of("levels/level_1"), 2);
    EXPECT_EQ(again.Result()->Address(), "levels/level_1");
}

TEST_F(TaggedLoaders, AFailedLoadRecordsNothing)
{
    // Both addresses carry a usable number, 0 and 1, so locating succeeds and the failure is left
    // to the load.
    WriteContent("catalog", "labels: {mixed: [levels/level_0, rooms/room_1]}");
    Restart();
    const CountingSource counting;
    const auto loader = std::make_shared<TaggedAddressableOrderedListAssetLoader<LevelAsset>>(true, counting.Source());
    Finish(loader->LocateAssetsAsync({"mixed"}));

    // The second location is a scene, not a level: each request tries again, and fails again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_THAT(ErrorOf([&] { Finish(loader->GetAsset(1)); }), Not(testing::IsEmpty()));
        // The count grows with every attempt, so a failure is not remembered as an answer.
        EXPECT_EQ(counting.Of("rooms/room_1"), attempt);
    }
    // Returning an index whose load failed is no error, and the loader goes on serving its other
    // index.
    Finish(loader->ReturnAsset(1));
    EXPECT_EQ(Finish(loader->GetAsset(0))->Address(), "levels/level_0");
}

TEST_F(TaggedLoaders, OverlappingRequestsForOneSceneShareItsLoad)
{
    const CountingSource counting;
    const auto loader = std::make_shared<TaggedAddressableOrderedListSceneLoader<RoomRoot>>(false, counting.Source());
    Finish(loader->LocateAssetsAsync({"rooms"}));

    const Task<Ref<RoomRoot>> first = loader->GetAsset(1);
    const Task<Ref<RoomRoot>> second = loader->GetAsset(1);
    Finish(second);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->Object().Name(), "First");
    // Two requests but one instance, so the scene was not loaded twice.
    EXPECT_EQ(RoomsLoaded(), 1U);
    EXPECT_EQ(counting.Of("rooms/room_1"), 1);
    Finish(loader->GetAsset(2));
    EXPECT_EQ(RoomsLoaded(), 2U);

    // A request that meets the release waits for it, and loads the scene again.
    const Task<> release = loader->ReturnAsset(1);
    const Task<Ref<RoomRoot>> again = loader->GetAsset(1);
    Finish(again);
    EXPECT_TRUE(release.IsCompleted());
    // The old reference reads as empty although the same scene is loaded again: the reload creates
    // new objects and doesn't revive old references.
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(again.Result());
    // The reloaded first room and the second room, which was not returned.
    EXPECT_EQ(RoomsLoaded(), 2U);
    EXPECT_EQ(counting.Of("rooms/room_1"), 2);

    Finish(loader->ReturnAsset(1));
    Finish(loader->ReturnAsset(2));
    EXPECT_EQ(RoomsLoaded(), 0U);
}

TEST_F(TaggedLoaders, ASceneWithoutItsControllerFailsAndIsUnloaded)
{
    WriteContent("catalog", "labels: {bare: [rooms/room_0]}");
    // RoomRoot sits on Deep, a child of the root object Child. The scene does contain the
    // component, but the loader doesn't accept it below a root, so the request fails.
    WriteContent("rooms/room_0", "objects: [{name: Bare}, {name: Child, children: [{name: Deep, RoomRoot: {}}]}]");
    Restart();
    // Given no label source, so the loader uses its default one, which has to find the label in
    // the catalog just written.
    const auto fresh = std::make_shared<TaggedAddressableOrderedListSceneLoader<RoomRoot>>(true);
    Finish(fresh->LocateAssetsAsync({"bare"}));
    EXPECT_THAT(ErrorOf([&] { Finish(fresh->GetAsset(0)); }), HasSubstr("Can't find instance of type"));
    // Gives the unload some frames to take effect. Deep carries a RoomRoot, so a scene left behind
    // would show up in the search that follows.
    RunFrames(3);
    EXPECT_TRUE(Scenes().FindAll<RoomRoot>().empty());
    EXPECT_THAT(ErrorOf([&] { Finish(fresh->GetAsset(0)); }), HasSubstr("Can't find instance of type"));
}

class AssetCache : public TaggedLoaders {
protected:
    std::shared_ptr<TaggedAssetCache<LevelAsset>> _cache = std::make_shared<TaggedAssetCache<LevelAsset>>();
};

TEST_F(AssetCache, ATagIsRegisteredOnceAndLoadedOnRequest)
{
    _cache->RegisterAsset("start", Engine::AssetReference<LevelAsset>("levels/level_0"));
    // The tag decides, not the address: another level under the same tag is refused, and the first
    // registration stays in force, as the address checked below shows.
    EXPECT_EQ(ErrorOf([&] { _cache->RegisterAsset("start", Engine::AssetReference<LevelAsset>("levels/level_1")); }),
              "Asset start is already registered");
    EXPECT_EQ(ErrorOf([&] { Finish(_cache->GetAsset("end")); }), "Asset end is not registered");
    EXPECT_EQ(ErrorOf([&] { Finish(_cache->LoadAndMakeNonUnloadable("end")); }), "Asset end is not registered");

    // The counter is static and carries over from earlier tests, so the check compares against its
    // value at this point.
    const int built = LevelAsset::built;
    const Task<Asset<LevelAsset>> first = _cache->GetAsset("start");
    const Task<Asset<LevelAsset>> second = _cache->GetAsset("start");
    // A load under way doesn't count as loaded; the tag turns loaded when the load is done.
    EXPECT_FALSE(_cache->IsLoaded("start"));
    Finish(second);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(_cache->IsLoaded("start"));
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(second.Result()->Address(), "levels/level_0");
    EXPECT_EQ(LevelAsset::built, built + 1);
}

TEST_F(AssetCache, AFailedLoadRecordsNothing)
{
    // Registering doesn't look at the content, so a level reference that points at a scene is
    // accepted and fails on its first load.
    _cache->RegisterAsset("room", Engine::AssetReference<LevelAsset>("rooms/room_1"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(ErrorOf([&] { Finish(_cache->GetAsset("room")); }), Not(testing::IsEmpty()));
        EXPECT_FALSE(_cache->IsLoaded("room"));
    }
    // Kept for good or not, a tag that cannot load stays unloaded, and its turns go on.
    EXPECT_THAT(ErrorOf([&] { Finish(_cache->LoadAndMakeNonUnloadable("room")); }), Not(testing::IsEmpty()));
    EXPECT_FALSE(_cache->IsLoaded("room"));
    Finish(_cache->ReleaseAsset("room"));
}

TEST_F(AssetCache, AReleasedTagIsLoadedAgainUnlessItIsKeptForGood)
{
    _cache->RegisterAsset("kept", Engine::AssetReference<LevelAsset>("levels/level_1"));
    _cache->RegisterAsset("passing", Engine::AssetReference<LevelAsset>("levels/level_2"));
    Finish(_cache->LoadAndMakeNonUnloadable("kept"));
    // Weak pointers again, so that whether a level survives its release depends on the cache and
    // not on this test.
    const std::weak_ptr kept = Finish(_cache->GetAsset("kept"));
    const std::weak_ptr passing = Finish(_cache->GetAsset("passing"));

    Finish(_cache->ReleaseAsset("kept"));
    Finish(_cache->ReleaseAsset("passing"));
    // Unlike a request, releasing an unknown tag is not an error.
    Finish(_cache->ReleaseAsset("never registered"));
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(passing.expired());
    EXPECT_TRUE(_cache->IsLoaded("kept"));
    EXPECT_FALSE(_cache->IsLoaded("passing"));
    EXPECT_TRUE(Finish(_cache->GetAsset("passing")));

    // A release that meets a load waits for it, so nothing stays loaded behind the caller's back.
    Finish(_cache->ReleaseAsset("passing"));
    const Task<Asset<LevelAsset>> load = _cache->GetAsset("passing");
    Finish(_cache->ReleaseAsset("passing"));
    // The release alone was finished above, so a completed load shows that the release waited for
    // it.
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(_cache->IsLoaded("passing"));
}

/// Levels that a server publishes under a label, and the game numbers by their names.
class RemoteLevels : public EngineTest {
protected:
    static constexpr const char* CatalogUrl = "https://cdn.test/levels/catalog.json";

    // The fake is created with the fixture's members, before SetUp runs, so it exists by the time
    // the ports are filled in.
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override { ports.http = _http; }

    void SetUp() override
    {
        EngineTest::SetUp();
        RemoteCatalog catalog;
        // Added in reverse order, and with numbers that match the names, so a test can tell from
        // the content that the right file arrived.
        catalog.Add({"season/level_2.yaml", {"Season"}, "{type: LevelAsset, number: 2}"});
        catalog.Add({"season/level_1.yaml", {"Season"}, "{type: LevelAsset, number: 1}"});
        catalog.Add({"season/bonus_1.yaml", {"Broken"}, "{type: LevelAsset, number: 3}", std::string(64, '0')});
        catalog.Add({"season/room_1.yaml", {"Rooms"}, "objects: [{name: Remote, RoomRoot: {}}]"});
        _http->answers[CatalogUrl] = {200, catalog.Json()};
        for (const auto& file : catalog.Files()) {
            // The files are answered from the folder that holds the catalog.
            _http->answers[std::string("https://cdn.test/levels/") + file.name] = {200, file.body};
        }
        _remote = std::make_shared<Engine::RemoteContent>(
            _http, Engine::RemoteContentSettings{.cacheFolder = _sandbox.Cache()});
        const Engine::ContentOperation<> loaded = _remote->LoadCatalog(CatalogUrl);
        Finish(loaded.Completion());
        // The operation reports its failure as text, so it has to be checked here. A fatal failure
        // in SetUp keeps the test body from running on a catalog that never loaded.
        ASSERT_EQ(loaded.Error(), "");
    }

    void TearDown() override
    {
        // Dropped before the engine is torn down; as a plain member it would live on until the
        // fixture is destroyed.
        _remote.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<FakeHttp> _http = std::make_shared<FakeHttp>();
    // Declared before the remote content that uses its folder, and therefore destroyed after it.
    CacheSandbox _sandbox;
    std::shared_ptr<Engine::RemoteContent> _remote;
};

TEST_F(RemoteLevels, NumberingDownloadsNothingAndEachRequestDownloadsItsOwnFile)
{
    const auto loader =
        std::make_shared<TaggedAddressableOrderedListAssetLoader<LevelAsset>>(false, RemoteContentLabels(_remote));
    // Loading the catalog has already made requests, so later checks count from here.
    const std::size_t asked = _http->requested.size();
    Finish(loader->LocateAssetsAsync({"Season"}));
    EXPECT_EQ(loader->MaxIndex(), 2);
    EXPECT_EQ(_http->requested.size(), asked);

    EXPECT_EQ(Finish(loader->GetAsset(2))->number, 2);
    // Compares everything requested since that point, so a download of the other level would fail
    // the check too.
    EXPECT_THAT(std::vector(_http->requested.begin() + static_cast<std::ptrdiff_t>(asked), _http->requested.end()),
                ElementsAre("https://cdn.test/levels/season/level_2.yaml"));
    EXPECT_EQ(Finish(loader->GetAsset(1))->number, 1);
    EXPECT_EQ(_http->requested.size(), asked + 2);
}

TEST_F(RemoteLevels, AFileThatDoesNotArriveWholeFailsOnlyItsOwnRequest)
{
    const auto loader =
        std::make_shared<TaggedAddressableOrderedListAssetLoader<LevelAsset>>(false, RemoteContentLabels(_remote));
    Finish(loader->LocateAssetsAsync({"Broken"}));
    // Numbering needs just the name, so a file that will fail to load still gets its index, 1.
    EXPECT_EQ(loader->MaxIndex(), 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string error = ErrorOf([&] { Finish(loader->GetAsset(1)); });
        EXPECT_THAT(error, Not(testing::IsEmpty()));
        // The index does exist, so the error has to come from the load and not from the numbering.
        EXPECT_THAT(error, Not(HasSubstr("Can't find asset")));
    }
    // One request per attempt: the failed file is asked for again instead of being answered from
    // an earlier result.
    EXPECT_EQ(std::ranges::count(_http->requested, "https://cdn.test/levels/season/bonus_1.yaml"), 2);
}

TEST_F(RemoteLevels, ARemoteSceneIsDownloadedAndLoaded)
{
    const auto loader =
        std::make_shared<TaggedAddressableOrderedListSceneLoader<RoomRoot>>(false, RemoteContentLabels(_remote));
    Finish(loader->LocateAssetsAsync({"Rooms"}));
    const Ref<RoomRoot> room = Finish(loader->GetAsset(1));
    EXPECT_EQ(room->Object().Name(), "Remote");
    Finish(loader->ReturnAsset(1));
    // Returning the room unloads its scene, which empties the reference the test still holds.
    EXPECT_FALSE(room);
}

} // namespace
} // namespace Testing
