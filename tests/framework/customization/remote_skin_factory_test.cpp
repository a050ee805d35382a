/*
 * Runs the remote wardrobe against a real HTTP server on the loopback address, with true
 * downloads, delays and a cache folder on disk. A test publishes a catalog, with broken replies
 * where it wants them, calls Initialize, and then looks at readiness, the log, the files in the
 * cache and the number of requests. The factory is made at its first use and lives until NextRun,
 * which starts the engine anew over the same cache. So a second Initialize without NextRun tests a
 * retry, and one after it tests what the cache is worth.
 */
#include "framework/customization/skin_factories.hpp"
#include "platform/net/curl_http.hpp"
#include "support/doll_art.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"
#include "support/png_bytes.hpp"
#include "support/remote_catalog.hpp"

#include <thread>

namespace Testing {
namespace {

using namespace Quorbel::Customization;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The game ships the skeleton and its pictures; a catalog brings the items that dress it.
constexpr std::string_view Doll = R"(type: SkeletonData
bones:
  root: {}
slots:
  body: {bone: root}
  top: {bone: root}
  hat: {bone: root}
  hat_trim: {bone: root}
skins:
  default:
    - {slot: body, sprite: doll/body, at: [0, 0]}
  base: [{slot: hat_trim, sprite: doll/band, at: [0, 0]}]
  cap: [{slot: hat, sprite: doll/cap, at: [0, 0]}]
  crown: [{slot: hat, sprite: doll/crown, at: [0, 0]}]
  shirt: [{slot: top, sprite: doll/shirt, at: [0, 0]}]
)";

// The id doubles as the name of the skin that the item wears, so Doll has to have a skin of that
// name if the item is to be seen. The extra text goes in after the id and has to begin with a
// comma.
std::string Item(const std::string& slot, const std::string& id, const std::string& extra = "")
{
    return "{type: MultiSkinItem, _slot: " + slot + ", _id: " + id + extra +
           ", _spineCharacterConfigs: [{type: SpineSkinPreset, SpineParts: {" + id +
           ": {AttachmentData: [{SlotName: " + slot + "}]}}}]}";
}

// A prefab with its skeleton on a child. Both characters are alike but for the name, by which a
// test tells which template was spawned.
std::string Character(const std::string& name)
{
    return "{name: " + name +
           ", SpineSkinController: {SkeletonObject: Figure}, children: [{name: Figure, SkeletonAnimation: {_data: "
           "doll}}]}";
}

/// A small wardrobe as a publisher serves it: two hats, one with an icon of its own, a shirt, both characters and the
/// base skins.
RemoteCatalog Wardrobe()
{
    RemoteCatalog catalog;
    // The picture is 4 by 3 so that its size tells width from height once it is decoded.
    catalog.Add({"icons/cap.png", {"Icon"}, PngOf(4, 3)});
    catalog.Add({"items/hat/cap.yaml", {"SkinItem"}, Item("hat", "cap", ", _sprite: icons/cap")});
    catalog.Add({"items/hat/crown.yaml", {"SkinItem"}, Item("hat", "crown")});
    catalog.Add({"items/top/shirt.yaml", {"SkinItem"}, Item("top", "shirt")});
    catalog.Add({"characters/world.yaml", {"Character", "Skin"}, Character("World")});
    catalog.Add({"characters/ui.yaml", {"CharacterUI", "Skin"}, Character("Interface")});
    // The setup bears the labels of both characters and is fetched after them, so a test that
    // breaks a character expects the setup to be absent from the cache as well.
    catalog.Add(
        {"setup.yaml", {"SkinSetup", "Character", "CharacterUI"}, "{type: DefaultSpineSkinSetup, _baseSkins: [base]}"});
    return catalog;
}

/// Every file of the catalog but those `left`, as they lie in the cache.
std::set<std::string> CachedFiles(const RemoteCatalog& catalog, const std::set<std::string>& left = {})
{
    std::set<std::string> files;
    for (const auto& file : catalog.Files()) {
        if (!left.contains(file.name)) {
            files.insert("cache/" + file.name);
        }
    }
    return files;
}

/// The remote wardrobe over libcurl, from a server on the loopback address. After each test, nothing lies outside the
/// cache folder.
class RemoteSkinFactory : public EngineTest {
protected:
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        // The art has to be on disk and its folder listed before the engine starts, since the
        // skins of Doll name these pictures.
        WriteDollArt(_art, {"body", "band", "cap", "crown", "shirt"});
        settings.contentFolders.push_back(_art.Path());
        ports.http = _http;
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        WriteContent("doll", Doll);
        LoadScene("[{name: Stage}]");
    }

    void TearDown() override
    {
        // The factory goes before the engine it works with is torn down.
        _factory.reset();
        for (const std::string& file : _sandbox.Written()) {
            EXPECT_TRUE(file.starts_with("cache/")) << file << " was written outside the cache folder";
        }
        EngineTest::TearDown();
    }

    /// Serves the catalog and each of its files, some with replies of their own.
    void Publish(const RemoteCatalog& catalog, const std::map<std::string, LoopbackServer::Reply>& replies = {})
    {
        _server.Serve("/wardrobe/catalog.json", {200, catalog.Json()});
        for (const auto& file : catalog.Files()) {
            const auto reply = replies.find(file.name);
            _server.Serve("/wardrobe/" + file.name,
                          reply != replies.end() ? reply->second : LoopbackServer::Reply{200, file.body});
        }
    }

    // The factory lasts until NextRun or TearDown, so calls within one run share its state. The
    // limit of one second is what the slow download is measured against.
    SkinFactory& Factory()
    {
        if (!_factory) {
            _factory = std::make_unique<SkinFactory>(_server.Url("/wardrobe/catalog.json"), _sandbox.Cache(),
                                                     Seconds(1), Ref<Engine::IHttp>(_http));
        }
        return *_factory;
    }

    /// Runs frames in real time, since the server answers in real time, until `Initialize` has ended. It throws
    /// nothing, whatever the server does.
    void Initialize()
    {
        const Task<> loading = Factory().Initialize();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The short sleep gives the server's replies time to arrive, and the deadline turns a hang
        // into a failure.
        while (!loading.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(loading.IsCompleted()) << "Still loading after 20 seconds";
        EXPECT_EQ(ErrorOf([&] { loading.Result(); }), "");
    }

    // Asking has a side effect: a ready wardrobe spawns one character of each kind. Without a
    // database nothing is spawned, as && stops at the first null.
    bool IsReady() { return Factory().Database() && Factory().SpawnSkin() && Factory().SpawnUISkin(); }

    std::vector<std::string> Items(const std::string& slot)
    {
        std::vector<std::string> ids;
        // The database may be null while the wardrobe is not ready, so readiness is checked before
        // this is called.
        for (const auto& item : Factory().Database()->GetItemsForSlot(slot)) {
            ids.push_back(item->Id());
        }
        return ids;
    }

    /// A later start of the game over the same cache folder.
    void NextRun()
    {
        // The factory is dropped before the restart, and the cache folder stays because _sandbox
        // owns it.
        _factory.reset();
        Restart();
        LoadScene("[{name: Stage}]");
    }

    static std::string Shows(const SpineSkinController& skin, std::string_view slot)
    {
        auto& figure = skin.SkeletonComponent().Figure();
        // value() throws for a slot that the skeleton lacks, so a misspelt name fails the test
        // instead of passing as an empty slot.
        const Engine::Attachment* attachment = figure.SlotAttachment(figure.Data().FindSlot(slot).value());
        return attachment && attachment->sprite ? attachment->sprite.Address() : "";
    }

    std::shared_ptr<Platform::CurlHttp> _http = std::make_shared<Platform::CurlHttp>();
    LoopbackServer _server;
    CacheSandbox _sandbox;
    std::unique_ptr<SkinFactory> _factory;

private:
    TemporaryFolder _art;
};

TEST_F(RemoteSkinFactory, ACompleteWardrobeDressesBothCharactersAndIsCachedForTheNextRun)
{
    const RemoteCatalog catalog = Wardrobe();
    Publish(catalog);
    Initialize();
    ASSERT_TRUE(IsReady());
    EXPECT_THAT(Factory().Database()->GetAllSlots(), ElementsAre("hat", "top"));
    EXPECT_THAT(Items("hat"), ElementsAre("cap", "crown"));

    const auto world = Factory().SpawnSkin();
    EXPECT_EQ(world->Object().Name(), "World");
    EXPECT_EQ(world->GetItemInSlot("hat"), "cap");
    EXPECT_EQ(world->GetItemInSlot("top"), "shirt");
    EXPECT_EQ(Shows(*world, "hat"), "doll/cap");
    // The cap of this skeleton draws the hat slot alone, so the band can only have come from the
    // base skin.
    EXPECT_EQ(Shows(*world, "hat_trim"), "doll/band") << "the setup's base skin is worn";
    const auto ui = Factory().SpawnUISkin();
    EXPECT_EQ(ui->Object().Name(), "Interface");
    EXPECT_EQ(Shows(*ui, "top"), "doll/shirt");

    // The icon came as a PNG and was decoded for the item that names it.
    const auto& icon = Factory().Database()->GetItemById("hat", "cap")->Sprite();
    EXPECT_EQ(icon.Address(), "icons/cap");
    EXPECT_EQ(icon.Size(), Engine::Vec2(4, 3));
    // The catalog itself is not among the cached files, which is why the next run asks for it
    // again and for nothing else.
    EXPECT_EQ(_sandbox.Written(), CachedFiles(catalog));

    // The next run asks only for the catalog.
    NextRun();
    const int before = _server.Requests();
    Initialize();
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(_server.Requests(), before + 1);
}

TEST_F(RemoteSkinFactory, AFailedItemIsLeftOutWhileAFailedCharacterIsTriedAgain)
{
    struct Case {
        std::string what;
        std::string file;
        LoopbackServer::Reply reply;
        bool ready;
        std::vector<std::string> hats;
    };
    // A failed item costs that item alone, and a missing icon counts against the cap that names
    // it, which leaves the crown. A failed character keeps the whole wardrobe from being ready.
    const Case cases[] = {
        {"a missing item", "items/hat/crown.yaml", {404, "gone"}, true, {"cap"}},
        {"an item of no known type", "items/hat/crown.yaml", {200, "{type: Nonsense}"}, true, {"cap"}},
        {"an item that cannot be prepared",
         "items/hat/crown.yaml",
         {200, "{type: MultiColorSkinItem, _slot: hat, _id: crown, _allColorPresetsSource: {Default: {}}}"},
         true,
         {"cap"}},
        {"a missing icon", "icons/cap.png", {404, "gone"}, true, {"crown"}},
        {"a missing character", "characters/ui.yaml", {404, "gone"}, false, {}},
        {"a character that is no prefab", "characters/world.yaml", {200, "{type: DefaultSpineSkinSetup}"}, false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RemoteCatalog catalog = Wardrobe();
        if (test.reply.status == 200) {
            // The catalog describes what the server sends, so the file downloads whole and fails only as content.
            RemoteCatalog honest;
            for (auto file : catalog.Files()) {
                if (file.name == test.file) {
                    file.body = test.reply.body;
                }
                honest.Add(file);
            }
            catalog = honest;
        }
        Publish(catalog, {{test.file, test.reply}});
        // The log goes on growing over the cases, so just the lines added by this one are
        // searched. A line from an earlier case could otherwise match.
        const std::size_t logged = Logged().size();
        Initialize();
        EXPECT_THAT(std::vector(Logged().begin() + static_cast<std::ptrdiff_t>(logged), Logged().end()),
                    Contains(HasSubstr(test.ready ? "is left out" : "the wardrobe is not ready")));
        EXPECT_EQ(IsReady(), test.ready);
        if (test.ready) {
            EXPECT_EQ(Items("hat"), test.hats);
            EXPECT_THAT(Items("top"), ElementsAre("shirt"));
        } else {
            // Once the server has it, the next call loads it.
            Publish(Wardrobe());
            // This is the same factory as in the failed call, so nothing of that failure may stick
            // to it.
            Initialize();
            EXPECT_TRUE(IsReady());
        }
        NextRun();
        // The cache is emptied once the old factory is gone, so that the next case has to download
        // everything again.
        std::filesystem::remove_all(_sandbox.Cache());
    }
}

TEST_F(RemoteSkinFactory, ABrokenDownloadIsNeverTakenForACachedOne)
{
    // The last file that readiness waits for; the base skins come after it.
    const std::string file = "characters/ui.yaml";
    const std::string body = Character("Interface");
    struct Case {
        std::string what;
        LoopbackServer::Reply reply;
        std::optional<std::string> claimedHash;
    };
    // The first reply stops after half of the body, the second is whole but does not match the
    // hash in the catalog, and the third is twice as long as the catalog says.
    const Case cases[] = {
        {"cut short", {200, body, body.size() / 2, {}}, std::nullopt},
        {"wrong hash", {200, body, std::nullopt, {}}, std::string(64, 'a')},
        {"too long", {200, body + body, std::nullopt, {}}, std::nullopt},
    };
    const RemoteCatalog honest = Wardrobe();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RemoteCatalog lying;
        for (auto each : honest.Files()) {
            if (each.name == file) {
                each.claimedHash = test.claimedHash;
            }
            lying.Add(each);
        }
        Publish(lying, {{file, test.reply}});
        Initialize();
        EXPECT_FALSE(IsReady());
        EXPECT_EQ(_sandbox.Written(), CachedFiles(lying, {file, "setup.yaml"}))
            << "no part of it, nor a temporary file, stays";

        // The next run over the same cache fetches it again.
        NextRun();
        Publish(honest);
        const int before = _server.Requests();
        Initialize();
        EXPECT_TRUE(IsReady());
        // Of the seven files, the five that came whole are read from the cache.
        EXPECT_EQ(_server.Requests(), before + 3) << "the catalog, the file that was broken and the base skins";
        NextRun();
        std::filesystem::remove_all(_sandbox.Cache());
    }
}

TEST_F(RemoteSkinFactory, ADownloadSlowerThanTheTimeLimitFailsCleanlyAndOneWithinItSucceeds)
{
    const RemoteCatalog catalog = Wardrobe();
    // The limit is 1000 ms: a delay of 1300 ms exceeds it and one of 300 ms does not. The slow
    // character holds back the setup as well, so both are absent from the cache.
    Publish(catalog,
            {{"characters/ui.yaml", {200, Character("Interface"), std::nullopt, std::chrono::milliseconds(1300)}}});
    Initialize();
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(Logged(), Contains(HasSubstr("the wardrobe is not ready")));
    EXPECT_EQ(_sandbox.Written(), CachedFiles(catalog, {"characters/ui.yaml", "setup.yaml"}));

    Publish(catalog,
            {{"characters/ui.yaml", {200, Character("Interface"), std::nullopt, std::chrono::milliseconds(300)}}});
    Initialize();
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(_sandbox.Written(), CachedFiles(catalog));
}

TEST_F(RemoteSkinFactory, AHostileNameRefusesTheCatalogAndIsNeverRequested)
{
    // The first three names lead out of the cache folder. The others would end up inside it, yet a
    // dot segment, an empty segment or a trailing slash is refused as well.
    const std::string names[] = {
        "../outside.yaml",        "items/../../outside.yaml", _sandbox.Root() + "/outside.yaml",
        "items/./hat/extra.yaml", "items//hat/extra.yaml",    "items/hat/extra.yaml/"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        RemoteCatalog catalog = Wardrobe();
        catalog.Add({name, {"SkinItem"}, Item("hat", "extra")});
        Publish(catalog);
        const int before = _server.Requests();
        Initialize();
        EXPECT_FALSE(IsReady());
        EXPECT_EQ(_server.Requests(), before + 1) << "only the catalog";
        EXPECT_THAT(Logged(), Contains(HasSubstr("the wardrobe catalog did not load")));
        // One bad name refuses the whole catalog, so not even its good files are stored.
        EXPECT_THAT(_sandbox.Written(), IsEmpty());
    }
}

} // namespace
} // namespace Testing
