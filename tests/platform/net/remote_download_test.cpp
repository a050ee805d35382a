/*
 * Tests remote content end to end, over libcurl from a loopback server into a sandboxed cache
 * folder. Publish serves a catalog and loads it, the test serves the files that the catalog lists,
 * and Wait runs frames until an operation ends. Results are judged by the operation's status, the
 * size still to download and the files written, so a failed download must leave the cache empty.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/remote_content.hpp"
#include "platform/net/curl_http.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"
#include "support/remote_catalog.hpp"

#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Costume final : AAsset {
    std::string colour;

    ENGINE_FIELDS(Costume, (), colour)
};
// The served files say "type: Costume", which the loader can resolve only for a registered type.
ENGINE_REGISTER_ASSET(Costume);

/// Remote content over libcurl, from a server on the loopback address.
class RemoteDownloads : public EngineTest {
protected:
    void Configure(Ports& ports, ApplicationSettings&) override { ports.http = _http; }

    void TearDown() override
    {
        // Released while the engine is still up; left to the destructor, it would go after the
        // engine's teardown.
        _remote.reset();
        EngineTest::TearDown();
    }

    RemoteContent& Remote()
    {
        // Made on first use and then kept, so one test's catalogs and downloads all meet the same
        // object. Its timeout of one second is what the slow replies below exceed.
        if (!_remote) {
            _remote = std::make_unique<RemoteContent>(
                _http, RemoteContentSettings{.cacheFolder = _sandbox.Cache(), .timeout = std::chrono::seconds(1)});
        }
        return *_remote;
    }

    /// Runs frames in real time, since the server answers in real time.
    template <class T>
    ContentOperation<T> Wait(ContentOperation<T> operation)
    {
        // The limit turns a hang into a failed expectation. The operation is returned even then,
        // so callers still check its status.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!operation.IsDone() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(operation.IsDone()) << "Still waiting after 20 seconds";
        return operation;
    }

    ContentOperation<> Publish(const RemoteCatalog& catalog)
    {
        // The files of the catalog are served under the same /pack/ folder, at the paths it lists.
        _server.Serve("/pack/catalog.json", {200, catalog.Json()});
        return Wait(Remote().LoadCatalog(_server.Url("/pack/catalog.json")));
    }

    // One client serves both the engine's ports and the remote content.
    std::shared_ptr<Platform::CurlHttp> _http = std::make_shared<Platform::CurlHttp>();
    LoopbackServer _server;
    CacheSandbox _sandbox;
    std::unique_ptr<RemoteContent> _remote;
};

TEST_F(RemoteDownloads, ACompleteFileIsCachedAndLoaded)
{
    RemoteCatalog catalog;
    // The filler is a YAML comment, so the file is over 200,000 bytes long and still parses to a
    // single field.
    const std::string body = "type: Costume\ncolour: teal\n# " + std::string(200000, 'x') + "\n";
    catalog.Add({"skins/teal.yaml", {"SkinItem"}, body});
    ASSERT_EQ(Publish(catalog).Status(), ContentStatus::Succeeded);
    _server.Serve("/pack/skins/teal.yaml", {200, body});
    EXPECT_EQ(Remote().DownloadSize("SkinItem"), body.size());

    const auto items = Wait(Remote().LoadLabels<Costume>({"SkinItem"}));
    ASSERT_EQ(items.Status(), ContentStatus::Succeeded) << items.Error();
    EXPECT_EQ(items.Result().front()->colour, "teal");
    // Nothing is left to fetch once the file is in the cache.
    EXPECT_EQ(Remote().DownloadSize("SkinItem"), 0U);
    EXPECT_THAT(_sandbox.Written(), ElementsAre("cache/skins/teal.yaml"));
}

TEST_F(RemoteDownloads, AFailedDownloadIsAFailedOperationAndLeavesNoFile)
{
    const std::string body = "{type: Costume, colour: plum}";
    struct Case {
        std::string what;
        LoopbackServer::Reply reply;
        // Set only for the wrong hash, so the other cases must fail by their reply alone.
        std::optional<std::string> claimedHash;
        std::string error;
    };
    // The catalog describes the right body in each case but the wrong hash, and the reply departs
    // from it otherwise: twice the body is longer than listed, and a delay of 3 seconds outlasts
    // the timeout.
    const Case cases[] = {
        {"missing", {404, "no such file", std::nullopt, {}}, std::nullopt, "answered 404"},
        {"cut short", {200, body, 10, {}}, std::nullopt, "did not download"},
        {"wrong hash", {200, body, std::nullopt, {}}, std::string(64, 'a'), "hash is wrong"},
        {"too long", {200, body + body, std::nullopt, {}}, std::nullopt, "did not download"},
        {"slow", {200, body, std::nullopt, std::chrono::milliseconds(3000)}, std::nullopt, "did not download"},
    };
    for (const Case& test : cases) {
        RemoteCatalog catalog;
        catalog.Add({"skins/plum.yaml", {"SkinItem"}, body, test.claimedHash, std::nullopt});
        ASSERT_EQ(Publish(catalog).Status(), ContentStatus::Succeeded) << test.what;
        _server.Serve("/pack/skins/plum.yaml", test.reply);

        const auto plum = Wait(Remote().Load<Costume>("skins/plum"));
        EXPECT_EQ(plum.Status(), ContentStatus::Failed) << test.what;
        EXPECT_THAT(plum.Error(), HasSubstr(test.error)) << test.what;
        // The full size is still due, so the failed file does not count as cached. The next case
        // relies on that, as it uses the same path and the same cache.
        EXPECT_EQ(Remote().DownloadSize("SkinItem"), body.size()) << test.what;
        EXPECT_THAT(_sandbox.Written(), IsEmpty()) << test.what;
    }
}

TEST_F(RemoteDownloads, AMissingOrUnreachableCatalogFails)
{
    EXPECT_THAT(Wait(Remote().LoadCatalog(_server.Url("/nothing.json"))).Error(), HasSubstr("answered 404"));
    _server.Serve("/slow.json", {200, "{\"entries\": []}", std::nullopt, std::chrono::milliseconds(3000)});
    EXPECT_EQ(Wait(Remote().LoadCatalog(_server.Url("/slow.json"))).Status(), ContentStatus::Failed);
    // A port on which nothing listens: that of a server that has gone.
    std::string gone;
    {
        // Lives only for this block, which gives a well-formed address whose port is closed again
        // when it is used.
        const LoopbackServer closed;
        gone = closed.Url("/catalog.json");
    }
    EXPECT_EQ(Wait(Remote().LoadCatalog(gone)).Status(), ContentStatus::Failed);
    EXPECT_EQ(Wait(Remote().LoadCatalog("file:///etc/passwd")).Status(), ContentStatus::Failed);
}

TEST_F(RemoteDownloads, AHostilePathIsNeverRequestedNorWritten)
{
    // One name climbs out at once, one climbs out from inside a folder, and one is absolute.
    for (const std::string name : {"../outside.yaml", "skins/../../outside.yaml", "/tmp/outside.yaml"}) {
        RemoteCatalog catalog;
        catalog.Add({name, {"SkinItem"}, "{type: Costume}"});
        const int before = _server.Requests();
        EXPECT_EQ(Publish(catalog).Status(), ContentStatus::Failed) << name;
        // The one request is for the catalog itself, so the listed file was not asked for.
        EXPECT_EQ(_server.Requests(), before + 1) << name;
        // A refused catalog leaves no entries behind to be found by label or loaded by name.
        EXPECT_THAT(Remote().WithLabels({"SkinItem"}), IsEmpty());
        EXPECT_EQ(Wait(Remote().Load<Costume>("outside")).Status(), ContentStatus::Failed);
    }
    EXPECT_THAT(_sandbox.Written(), IsEmpty());
}

} // namespace
} // namespace Testing
