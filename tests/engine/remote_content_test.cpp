/*
 * Checks content fetched over HTTP through a catalog that lists names, labels, sizes and digests.
 * The fixture puts a catalog and its files into a fake server, and RemoteContent loads the catalog
 * before any file can be found by address or label. Files go into a cache folder that outlives a
 * RemoteContent, which lets a test throw one away and build another to stand for the next run.
 * Failures are read from the operation's status and error text, not caught as exceptions.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/remote_content.hpp"
#include "engine/core/sha256.hpp"
#include "engine/scene/scene_manager.hpp"
#include "support/engine_test.hpp"
#include "support/fake_http.hpp"
#include "support/png_bytes.hpp"
#include "support/remote_catalog.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct WardrobeItem final : AAsset {
    std::string colour;

    ENGINE_FIELDS(WardrobeItem, (), colour)
};
ENGINE_REGISTER_ASSET(WardrobeItem);

constexpr const char* CatalogUrl = "https://cdn.test/v1/catalog.json";

class RemoteContentSource : public EngineTest {
protected:
    // The application and RemoteContent share this one fake, so its list of requests covers both.
    void Configure(Ports& ports, ApplicationSettings&) override { ports.http = _http; }

    /// Serves the catalog and its files, and loads the catalog.
    ContentOperation<> Publish(const RemoteCatalog& catalog)
    {
        _http->answers[CatalogUrl] = {200, catalog.Json()};
        // File names are relative to the folder of the catalog's address.
        for (const auto& file : catalog.Files()) {
            _http->answers["https://cdn.test/v1/" + file.name] = {200, file.body};
        }
        return Wait(Remote().LoadCatalog(CatalogUrl));
    }

    template <class T>
    ContentOperation<T> Wait(ContentOperation<T> operation)
    {
        // Returns for a failed operation too, so a caller has to look at the status before it uses
        // the result.
        Finish(operation.Completion());
        return operation;
    }

    // The order matters: lookups by label answer in catalog order, and tests pick files by index,
    // 0 and 1 being the two wardrobe items and 4 the icon. The address of a file is its name
    // without the extension.
    static RemoteCatalog Wardrobe()
    {
        RemoteCatalog catalog;
        catalog.Add({"skins/red_hat.yaml", {"SkinItem", "Hat"}, "{type: WardrobeItem, colour: red}"});
        catalog.Add({"skins/cape.yaml", {"SkinItem"}, "{type: WardrobeItem, colour: blue}"});
        catalog.Add({"characters/reru_gold.yaml", {"Character", "Skin"}, "name: GoldReru\nchildren: [{name: Crown}]"});
        catalog.Add({"characters/reru.yaml", {"Character"}, "name: Reru"});
        catalog.Add({"skins/red_hat_icon.png", {"Icon", "Hat"}, PngOf(3, 2)});
        return catalog;
    }

    RemoteContent& Remote()
    {
        // Built on first use, and built anew after a test has reset it, over the same cache
        // folder.
        if (!_remote) {
            _remote = std::make_unique<RemoteContent>(_http, RemoteContentSettings{.cacheFolder = _sandbox.Cache()});
        }
        return *_remote;
    }

    void TearDown() override
    {
        // Must go while the engine it works with is still up, so it comes before the base class's
        // TearDown.
        _remote.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<FakeHttp> _http = std::make_shared<FakeHttp>();
    CacheSandbox _sandbox;
    std::unique_ptr<RemoteContent> _remote;
};

TEST_F(RemoteContentSource, LabelsIntersectAndTheDownloadSizeCountsWhatIsNotCached)
{
    const RemoteCatalog catalog = Wardrobe();
    ASSERT_EQ(Publish(catalog).Status(), ContentStatus::Succeeded);

    EXPECT_THAT(Remote().WithLabels({"SkinItem"}), ElementsAre("skins/red_hat", "skins/cape"));
    EXPECT_THAT(Remote().WithLabels({"Hat", "SkinItem"}), ElementsAre("skins/red_hat"));
    EXPECT_THAT(Remote().WithLabels({"Character", "Skin"}), ElementsAre("characters/reru_gold"));
    EXPECT_THAT(Remote().WithLabels({"Character", "Skin", "Hat"}), IsEmpty());
    EXPECT_THAT(Remote().WithLabels({"SkinItem", "Nobody"}), IsEmpty());
    // No labels means no match, not the whole catalog.
    EXPECT_THAT(Remote().WithLabels({}), IsEmpty());

    const std::uint64_t skins = catalog.Files()[0].body.size() + catalog.Files()[1].body.size();
    EXPECT_EQ(Remote().DownloadSize("SkinItem"), skins);
    // A label that nobody carries is a size of zero and not an error.
    EXPECT_EQ(Remote().DownloadSize("Nobody"), 0U);

    const auto items = Wait(Remote().LoadLabels<WardrobeItem>({"SkinItem"}));
    ASSERT_EQ(items.Status(), ContentStatus::Succeeded) << items.Error();
    EXPECT_EQ(items.Progress(), 1);
    ASSERT_EQ(items.Result().size(), 2U);
    EXPECT_EQ(items.Result()[0]->colour, "red");
    EXPECT_EQ(items.Result()[1]->Address(), "skins/cape");
    EXPECT_EQ(Remote().DownloadSize("SkinItem"), 0U);
    // "Hat" marks the hat and its icon. The hat has just been cached through "SkinItem", so the
    // icon's bytes are what is left.
    EXPECT_EQ(Remote().DownloadSize("Hat"), catalog.Files()[4].body.size());
}

TEST_F(RemoteContentSource, ACachedFileIsNotDownloadedAgainEvenByTheNextRun)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    ASSERT_EQ(Wait(Remote().Load<WardrobeItem>("skins/cape")).Status(), ContentStatus::Succeeded);
    Remote().Release("skins/cape");

    // Stands for the end of a run: source and application are replaced, the cache folder stays.
    // Clearing the requests keeps the first run's downloads out of the check below.
    _remote.reset();
    Restart();
    _http->requested.clear();
    // The files are offered again as well, so a needless download would succeed and show up only
    // in the list of requests.
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    const auto cape = Wait(Remote().Load<WardrobeItem>("skins/cape"));
    ASSERT_EQ(cape.Status(), ContentStatus::Succeeded) << cape.Error();
    EXPECT_EQ(cape.Result()->colour, "blue");
    EXPECT_THAT(_http->requested, ElementsAre(CatalogUrl));
}

TEST_F(RemoteContentSource, AFileThatANewerCatalogChangedIsLoadedAnew)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    const auto before = Wait(Remote().Load<WardrobeItem>("skins/cape"));
    ASSERT_EQ(before.Status(), ContentStatus::Succeeded) << before.Error();

    // The same name with another body has another digest, so neither the cached file nor the asset
    // loaded from it may answer for the new entry.
    RemoteCatalog newer;
    newer.Add({"skins/cape.yaml", {"SkinItem"}, "{type: WardrobeItem, colour: green}"});
    ASSERT_EQ(Publish(newer).Status(), ContentStatus::Succeeded);
    const auto after = Wait(Remote().Load<WardrobeItem>("skins/cape"));
    ASSERT_EQ(after.Status(), ContentStatus::Succeeded) << after.Error();
    EXPECT_EQ(after.Result()->colour, "green");
    EXPECT_EQ(before.Result()->colour, "blue") << "its holder keeps what it had";
}

TEST_F(RemoteContentSource, ACharacterTemplateBecomesASceneRoot)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    // Both characters carry "Character", but only the gold one also carries "Skin".
    const auto found = Remote().WithLabels({"Character", "Skin"});
    ASSERT_EQ(found.size(), 1U);
    const auto prefab = Wait(Remote().LoadTemplate(found.front()));
    ASSERT_EQ(prefab.Status(), ContentStatus::Succeeded) << prefab.Error();

    const Ref<Scene> scene = LoadScene("[{name: Stage}]");
    const Ref<SceneObject> reru = Instantiate(prefab.Result(), *scene);
    EXPECT_EQ(reru->Name(), "GoldReru");
    EXPECT_TRUE(reru->FindDescendant("Crown"));

    // The file exists and downloads, yet describes an asset, so the failure comes from its kind
    // and not from the lookup.
    const auto notPrefab = Wait(Remote().LoadTemplate("skins/cape"));
    EXPECT_THAT(notPrefab.Error(), HasSubstr("is not a prefab"));
}

TEST_F(RemoteContentSource, APictureIsDecodedIntoASprite)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    const auto icon = Wait(Remote().LoadSprite("skins/red_hat_icon"));
    ASSERT_EQ(icon.Status(), ContentStatus::Succeeded) << icon.Error();
    EXPECT_EQ(icon.Result().Size(), Vec2(3, 2));
    EXPECT_EQ(icon.Result().Address(), "skins/red_hat_icon");
    // Four bytes for each of the 3 × 2 pixels, 24 in all.
    EXPECT_EQ(icon.Result().ReadPixels().pixels.size(), 3U * 2 * 4);
    // Content loaded after it names it as it names any sprite, until it is released.
    EXPECT_EQ(Sprite::Load("skins/red_hat_icon"), icon.Result());
    Remote().Release("skins/red_hat_icon");
    EXPECT_THAT(ErrorOf([] { Sprite::Load("skins/red_hat_icon"); }), HasSubstr("no sprite"));

    EXPECT_THAT(Wait(Remote().LoadSprite("skins/cape")).Error(), HasSubstr("is not a picture"));
}

TEST_F(RemoteContentSource, ABadCatalogFailsAndKeepsTheOneBefore)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    // Some entries have more than one fault, and the expected text fixes which is reported: the
    // size before the empty digest, and the file type before the short digest.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"entries\": [", "is broken"},
        {R"({"entries": {}})", "is not a list"},
        {R"({"entries": [{"name": "a.yaml", "labels": [], "size": -1, "sha256": ""}]})", "not a whole number"},
        {R"({"entries": [{"name": "a.yaml", "labels": [], "size": 1, "sha256": "abc"}]})", "64 hexadecimal"},
        {R"({"entries": [{"name": "a.txt", "labels": [], "size": 1, "sha256": "abc"}]})", "neither a .yaml"},
    };
    for (const auto& [json, error] : cases) {
        _http->answers[CatalogUrl] = {200, json};
        const auto loaded = Wait(Remote().LoadCatalog(CatalogUrl));
        EXPECT_EQ(loaded.Status(), ContentStatus::Failed) << json;
        EXPECT_THAT(loaded.Error(), HasSubstr(error)) << json;
    }
    _http->answers[CatalogUrl] = {404, "gone"};
    EXPECT_THAT(Wait(Remote().LoadCatalog(CatalogUrl)).Error(), HasSubstr("answered 404"));
    // The fake has no answer for this address, which counts as a failed connection, unlike the 404
    // above.
    EXPECT_THAT(Wait(Remote().LoadCatalog("https://elsewhere.test/catalog.json")).Error(), HasSubstr("unreachable"));
    // The five entries of the first catalog remain after seven failed loads.
    EXPECT_EQ(Remote().Entries().size(), 5U);
}

TEST_F(RemoteContentSource, AHostileNameRefusesTheCatalogAndWritesNothing)
{
    // These climb out of the folder, start at a root or drive, have empty or dot segments, or use
    // a backslash, a leading dot or a space. One such name refuses the catalog as a whole.
    const std::string names[] = {
        "../escape.yaml",
        "skins/../../escape.yaml",
        "/tmp/escape.yaml",
        "skins//hat.yaml",
        "./hat.yaml",
        "skins/./hat.yaml",
        "skins\\hat.yaml",
        "C:/hat.yaml",
        ".download-1.part.yaml",
        "skins/hat .yaml",
        "",
    };
    for (const std::string& name : names) {
        RemoteCatalog catalog;
        catalog.Add({name, {"SkinItem"}, "{type: WardrobeItem}"});
        const auto loaded = Publish(catalog);
        EXPECT_EQ(loaded.Status(), ContentStatus::Failed) << name;
        // No catalog was accepted earlier in this test, so there are no older entries to fall back
        // on.
        EXPECT_THAT(Remote().WithLabels({"SkinItem"}), IsEmpty()) << name;
    }
    EXPECT_THAT(_sandbox.Written(), IsEmpty());
}

TEST_F(RemoteContentSource, ALocalAddressCannotBeTakenOverAndAnUnknownOneFails)
{
    // Takes the address before the catalog arrives. The catalog itself still loads; the clash
    // shows when the entry is asked for, and the game's own content goes on answering.
    WriteContent("skins/cape", "{type: WardrobeItem, colour: green}");
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    EXPECT_THAT(Wait(Remote().Load<WardrobeItem>("skins/cape")).Error(), HasSubstr("the game's own content"));
    EXPECT_EQ(Runtime::Get<Content>().Load<WardrobeItem>("skins/cape")->colour, "green");
    EXPECT_THAT(Wait(Remote().Load<WardrobeItem>("skins/boots")).Error(), HasSubstr("has no 'skins/boots'"));
}

TEST_F(RemoteContentSource, ProgressRunsFromNothingToAllAndReleaseForgetsTheText)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    const auto hat = Remote().Load<WardrobeItem>("skins/red_hat");
    EXPECT_EQ(hat.Status(), ContentStatus::Running);
    EXPECT_EQ(hat.Progress(), 0);
    // Waits on a copy; the copies share one state, so the original shows the progress as well.
    Wait(hat);
    EXPECT_EQ(hat.Progress(), 1);

    Remote().Release("skins/red_hat");
    // Release makes the address unknown again, while the finished operation and those who took its
    // result keep the asset.
    const Asset<WardrobeItem> kept = hat.Result();
    EXPECT_EQ(kept->colour, "red");
    EXPECT_THAT(ErrorOf([] { Runtime::Get<Content>().Document("skins/red_hat"); }), HasSubstr("no content"));
}

TEST_F(RemoteContentSource, StoppingTheSourceFailsWhatIsUnderWay)
{
    ASSERT_EQ(Publish(Wardrobe()).Status(), ContentStatus::Succeeded);
    const auto hat = Remote().Load<WardrobeItem>("skins/red_hat");
    // Nothing has run since the load began, so the download is still open. Its completion has to
    // arrive all the same, or a waiting caller would hang.
    _remote.reset();
    Finish(hat.Completion());
    EXPECT_EQ(hat.Status(), ContentStatus::Failed);
    EXPECT_THAT(_sandbox.Written(), IsEmpty());
}

TEST(Sha256Test, GivesTheKnownDigestsWhateverThePieces)
{
    // Only a view of the text's bytes; the text must outlive it, as the literals here do.
    const auto bytes = [](std::string_view text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    EXPECT_EQ(Engine::Sha256::Of(bytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Engine::Sha256::Of(bytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Fifty-six bytes need a second block for the length; the pieces need not fall on the blocks.
    const std::string_view longer = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // Padding takes at least one byte and the length eight: 56 + 1 + 8 = 65, one more than a block
    // of 64 holds.
    Engine::Sha256 digest;
    digest.Add(bytes(longer.substr(0, 5)));
    digest.Add(bytes(longer.substr(5)));
    EXPECT_EQ(digest.Finish(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

} // namespace
} // namespace Testing
