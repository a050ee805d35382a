/*
 * Boots the application against preset local preferences and a preset cloud copy, then checks
 * which of the two the save service goes on from and what it writes back to each. A test first
 * fills the stores, then boots, because the choice between the saves is made during boot, and then
 * saves and lets simulated time run so that an upload can happen. Both stores hold each value as
 * JSON text, so a string carries its own quotes and the cloud copy is JSON within JSON. The last
 * test leaves the application out and joins two stores through a dispatcher by hand.
 */
#include "engine/core/version.hpp"
#include "services/cloud/cloud_service.hpp"
#include "services/save/save_service_dispatcher.hpp"
#include "services/save/save_service_preferences_json.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using namespace Quorbel::Rerudar::Peristence;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;
namespace Json = Engine::Json;

// The multiplier is pasted in as written, so a caller can give one number two spellings, such as 2
// and 2.0. The entry before it holds 9, so a reader that took the first or the largest value
// instead of looking for the key would choose wrongly. Doubled braces stand for single ones in the
// format string.
std::string Progress(std::string_view multiplier)
{
    return fmt::format(R"({{"levelProgressMap":[{{"gameParameterStartValues":[{{"Key":"other","Value":9}},)"
                       R"({{"Key":"pCoinsPerAutoClickMultiplier","Value":{}}}],"boosters":null}}]}})",
                       multiplier);
}

class Saves : public ServiceTest {
protected:
    Saves() : ServiceTest("Coins, Side, Settings, GameProgress, OldSaveParsed", {}, "Settings") {}

    // Gives the length of one boot only because the time since the start begins again with each
    // boot: a later call in the same test expects 1.1 after an earlier 2.1.
    double SecondsToBoot()
    {
        Boot();
        return Seconds(Time::SinceStart()).count();
    }

    static CludService& Cloud() { return Resolve<CludService>(); }
    // Hands out a reference, so a test assigns to it to plant a copy, and a comparison sees the
    // text as it is at that moment.
    std::string& CloudText() { return GameServices().cloud["AllSavedData"]; }

    // The 300 ms also age the copy just uploaded, which matters to tests that count on its age.
    void SaveAndLetUpload(int coins)
    {
        EXPECT_TRUE(SaveService().SaveAsync("Coins", coins).Result().Successful);
        RunFor(300ms);
    }

    // Yields an empty string when the copy has no such key, since indexing the temporary map adds
    // one.
    std::string CoinsInCloud() { return Json::Deserialize<SaveMap>(CloudText())["Coins"]; }
};

TEST_F(Saves, OnlyListedKeysOutlastARestart)
{
    Boot();
    EXPECT_THAT(Preferences().committed,
                ElementsAre(Key("CloseTime"), Key("CreateTime"), Key("GameVersion"), Key("UpdateTime")));
    const std::string created = Preferences().committed["CreateTime"];

    std::vector<std::string> unlisted;
    // The observer writes to the vector by reference, so the vector is declared first and outlives
    // the subscription.
    const auto watch =
        SaveServicePreferencesJson::OnUnlistedSave().Subscribe([&](const auto& key) { unlisted.push_back(key); });
    SaveService().FastSave("Coins", 1.0F);
    // Differs from the listed key in case alone: it can be saved and read within this run, but is
    // reported as unlisted and is gone after the next boot.
    SaveService().FastSave("coins", 2.0F);
    EXPECT_EQ(SaveService().FastLoad<float>("coins"), 2.0F);
    EXPECT_THAT(unlisted, ElementsAre("coins"));

    // A foreign version shows that the second boot writes this stamp anew, while the creation time
    // must come through unchanged.
    Preferences().committed["GameVersion"] = R"("0.0.1")";
    Boot();
    EXPECT_EQ(SaveService().FastLoad<float>("Coins"), 1.0F);
    EXPECT_EQ(SaveService().FastLoad<float>("coins"), std::nullopt);
    EXPECT_THAT(Logged(), Contains("Key 'coins' not found"));
    EXPECT_EQ(SaveService().FastLoad<std::string>("GameVersion"), Engine::ApplicationVersion());
    EXPECT_EQ(Preferences().committed["CreateTime"], created);
}

TEST_F(Saves, FailuresAreResultsAndLeaveTheStoredTextAlone)
{
    // A stored null is a different failure from a missing key: this one reports that the data is
    // null, while the key that was never written is reported as not found.
    Preferences().committed["Coins"] = "null";
    // Only installed, not booted: loading already reaches the stored text, but saving is refused.
    Install();
    EXPECT_EQ(SaveService().LoadAsync<int>("Coins").Result().ErrorMessage,
              "Failed to load int data. Error: Data is null");
    EXPECT_FALSE(SaveService().SaveAsync("Coins", 0).Result().Successful) << "nothing is saved before boot";

    Boot();
    EXPECT_EQ(SaveService().LoadAsync<int>("Side").Result().ErrorMessage,
              "Failed to load int data. Error: key Side not found");
    EXPECT_THAT(SaveService().LoadAsync<std::vector<int>>("Coins").Result().ErrorMessage,
                HasSubstr("expected an array"));
    // The fast call turns the same failure into an empty result and a log line, where the
    // asynchronous one returns the message.
    EXPECT_EQ(SaveService().FastLoad<std::vector<int>>("Coins"), std::nullopt);
    EXPECT_THAT(Logged(), Contains(StartsWith("Failed to deserialize key 'Coins': ")));

    // A lone 0xFF byte is not valid UTF-8, so it cannot become JSON. The asynchronous save reports
    // this in its result and the fast save throws; the old text must outlast both.
    EXPECT_THAT(SaveService().SaveAsync("Coins", std::string("\xFF")).Result().ErrorMessage,
                StartsWith("Failed serializing "));
    EXPECT_THROW(SaveService().FastSave("Coins", std::string("\xFF")), Json::Error);
    EXPECT_EQ(Preferences().Read("Coins"), "null");
}

TEST_F(Saves, OldProgressIsOfferedUntilItIsMarkedAsConverted)
{
    // Deliberately not JSON: the old progress is handed back as raw text, without being parsed.
    Preferences().committed["GameProgress"] = "raw text";
    Boot();
    EXPECT_EQ(SaveService().IsOldDataNotParsedAsync(), "raw text");
    SaveService().FastSave("OldSaveParsed", true);
    EXPECT_EQ(SaveService().IsOldDataNotParsedAsync(), std::nullopt);
}

TEST_F(Saves, BootChoosesBetweenTheLocalAndTheCloudSave)
{
    // The saves differ in this marker, 0 here and 1 in the cloud, so the value after boot tells
    // which one was taken.
    const auto local = [](std::string progress) {
        return SaveMap{{"Side", "0"}, {"GameProgress", std::move(progress)}};
    };
    const auto cloud = [](std::string progress) {
        return SaveMap{{"Side", "1"}, {"GameProgress", std::move(progress)}};
    };
    const SaveMap stamps{{"UpdateTime", "1"}, {"CreateTime", "1"}, {"CloseTime", "1"}, {"GameVersion", "1"}};
    SaveMap startedOnce = stamps;
    // Stamps, settings and an empty object, even one padded with blanks, do not count as having
    // played, so a cloud save still wins over them.
    startedOnce.insert({{"Settings", R"({"Volume":0.5})"}, {"Coins", " { } "}});
    // With old progress on both sides the cloud must be strictly further: 2 against 2.0 stays
    // local, 2 against 1.5 does not. A parameter of 0 still beats a missing or unreadable one. If
    // only one side has the old key, that side wins, even when its text is an empty object. If
    // neither has it, a local save that has been played stays, whatever the cloud holds.
    const struct {
        const char* name;
        SaveMap local;
        SaveMap cloud;
        bool cloudWins;
    } cases[] = {
        {"equal old progress", local(Progress("2")), cloud(Progress("2.0")), false},
        {"further in the cloud", local(Progress("1.5")), cloud(Progress("2")), true},
        {"further here", local(Progress("3")), cloud(Progress("2")), false},
        {"parameter only in the cloud", local(R"({"levelProgressMap":[]})"), cloud(Progress("0")), true},
        {"parameter only here", local(Progress("0")), cloud(R"({"levelProgressMap":[{}]})"), false},
        {"parameter nowhere", local(" "), cloud("null"), false},
        {"unreadable here", local("{broken"), cloud(Progress("1")), true},
        {"unreadable in the cloud", local(Progress("1")), cloud("[1]"), false},
        {"old progress only in the cloud", {{"Side", "0"}, {"Coins", "5"}}, cloud("{}"), true},
        {"old progress only here", local("{}"), {{"Side", "1"}}, false},
        {"both of this version", {{"Side", "0"}}, {{"Side", "1"}, {"Coins", "9"}}, false},
        {"a fresh installation", {}, {{"Side", "1"}}, true},
        {"an installation that only ever started", stamps, {{"Side", "1"}}, true},
        {"one that has started and been set, but not played", startedOnce, {{"Side", "1"}}, true},
    };
    for (const auto& [name, localSave, cloudSave, cloudWins] : cases) {
        Preferences().committed = {localSave.begin(), localSave.end()};
        CloudText() = Json::Serialize(cloudSave);
        Boot();
        EXPECT_EQ(SaveService().FastLoad<int>("Side"), cloudWins ? 1 : 0) << name;
        EXPECT_EQ(Preferences().committed["Side"], cloudWins ? "1" : "0") << name;
        // A winning cloud save replaces the local one instead of being merged into it: the local
        // "Coins" of 5 must vanish, as the cloud has none. Stamps are left out of this check
        // because a boot writes them itself.
        for (const auto& [key, text] : localSave) {
            if (cloudWins && !cloudSave.contains(key) && !stamps.contains(key)) {
                EXPECT_FALSE(Preferences().committed.contains(key)) << name << ": " << key;
            }
        }
    }

    // Checked apart from the table, whose loop needs a "Side" value in the winning save.
    Preferences().committed = {stamps.begin(), stamps.end()};
    CloudText() = Json::Serialize(SaveMap{{"Settings", R"({"Volume":0.5})"}});
    Boot();
    EXPECT_EQ(Preferences().committed["Settings"], R"({"Volume":0.5})") << "settings alone in the cloud";
}

TEST_F(Saves, AnUploadReplacesOnlyACopyThatIsOverASecondOlder)
{
    Boot();
    SaveService().FastSave("Side", std::string("left"));
    // A fast save alone starts no upload, however long it waits, but its value travels with the
    // next asynchronous save.
    RunFor(2s);
    EXPECT_EQ(GameServices().cloudWrites, 0);

    SaveAndLetUpload(1);
    EXPECT_THAT(CloudText(), testing::EndsWith(R"("Side":"\"left\"","Coins":"1"})"));
    // Comes 300 ms after the first upload, so the copy is too young to be replaced. The third save
    // comes after 300 + 300 + 500 = 1100 ms and goes through.
    SaveAndLetUpload(2);
    EXPECT_EQ(CoinsInCloud(), "1");
    RunFor(500ms);
    SaveAndLetUpload(3);
    EXPECT_EQ(CoinsInCloud(), "3");

    // Makes the copy old enough, so that only the lost connection, and then the missing sign-in,
    // can hold the uploads back.
    RunFor(2s);
    GameServices().cloudReachable = false;
    SaveAndLetUpload(4);
    GameServices().cloudReachable = true;
    GameServices().signedIn = false;
    SaveAndLetUpload(5);
    EXPECT_EQ(CoinsInCloud(), "3");
}

TEST_F(Saves, ACopyWithProgressThatTheLocalSaveGoesOnOverIsSetAsideFirst)
{
    // The date is long past, so the age of this copy never stands in the way of an upload.
    const std::string played = R"({"UpdateTime":"\"2020-01-01T00:00:00Z\"","Coins":"9"})";
    const struct {
        const char* name;
        std::string copy;
        bool isSetAside;
    } cases[] = {
        {"a played copy", played, true},
        {"settings alone", R"({"Settings":"{\"Volume\":0.5}"})", false},
        {"a copy that wins", fmt::format(R"({{"GameProgress":{}}})", Json::Serialize(Progress("2"))), false},
        {"no copy", "", false},
    };
    for (const auto& [name, copy, isSetAside] : cases) {
        // Removes what an earlier case set aside, which would otherwise be taken for the result of
        // this one.
        GameServices().cloud.erase(CloudCopy::SetAsideKey);
        Preferences().committed = {{"Coins", "7"}};
        CloudText() = copy;
        Boot();
        EXPECT_EQ(GameServices().cloud.contains(CloudCopy::SetAsideKey), isSetAside) << name;
    }

    CloudText() = played;
    Preferences().committed = {{"Coins", "7"}};
    Boot();
    const std::string kept = GameServices().cloud[CloudCopy::SetAsideKey];
    EXPECT_THAT(kept, HasSubstr(R"("Copy":)" + played));
    EXPECT_THAT(Logged(), Contains(HasSubstr(CloudCopy::SetAsideKey)));
    // Once the copy has been kept, the upload may replace it, and the kept text must not change
    // with it.
    SaveAndLetUpload(8);
    EXPECT_EQ(CoinsInCloud(), "8");
    EXPECT_EQ(GameServices().cloud[CloudCopy::SetAsideKey], kept);

    // A copy that cannot be kept is not replaced either.
    CloudText() = played;
    GameServices().cloud.erase(CloudCopy::SetAsideKey);
    // Writing fails during the boot alone. It works again before the save, so the copy can only
    // survive because setting it aside failed.
    GameServices().cloudWritable = false;
    Boot();
    GameServices().cloudWritable = true;
    SaveAndLetUpload(8);
    EXPECT_EQ(CloudText(), played);
    EXPECT_THAT(Logged(), Contains(HasSubstr("could not be set aside")));
}

TEST_F(Saves, AnUnreadableOrUndatedCloudCopyIsLeftAsItIs)
{
    Preferences().committed["Coins"] = "7";
    // In turn: broken JSON, a value that is not text, no update time, and an update time that is
    // not a date.
    for (const std::string copy : {"{broken", R"({"Coins":9})", R"({"Coins":"9"})", R"({"UpdateTime":"soon"})"}) {
        CloudText() = copy;
        Boot();
        EXPECT_EQ(SaveService().FastLoad<int>("Coins"), 7) << copy;
        SaveAndLetUpload(7);
        EXPECT_EQ(CloudText(), copy);
    }
    EXPECT_THAT(Logged(), Contains(StartsWith("[Cloud]: The cloud copy is unreadable")));
}

TEST_F(Saves, BootWaitsForTheGameServicesButNeverForEver)
{
    GameServices().acceptsSignIn = false;
    EXPECT_NEAR(SecondsToBoot(), 2.1, 0.15);
    EXPECT_TRUE(Cloud().IsConnected());

    GameServices().available = false;
    EXPECT_NEAR(SecondsToBoot(), 1.1, 0.15);
    // Still the one request from the first boot: services that are not available are not asked to
    // sign in.
    EXPECT_EQ(GameServices().signInRequests, 1);

    GameServices().available = GameServices().acceptsSignIn = GameServices().silent = true;
    const std::string copy = CloudText() = R"({"UpdateTime":"\"2020-01-01T00:00:00Z\"","Coins":"9"})";
    EXPECT_NEAR(SecondsToBoot(), 20.1, 0.15);

    // The answer arrives only after boot gave up at about 20 seconds. The sign-in itself succeeds,
    // which shows that the service stays unconnected by its own choice.
    GameServices().silent = false;
    RunFor(3s);
    ASSERT_TRUE(GameServices().signedIn);
    EXPECT_FALSE(Cloud().IsConnected()) << "a late answer is ignored";
    EXPECT_EQ(SaveService().FastLoad<int>("Coins"), std::nullopt);
    SaveAndLetUpload(0);
    EXPECT_EQ(CloudText(), copy) << "a run that never saw the copy must not replace it";
}

TEST_F(Saves, ARunThatCouldNotReadTheCloudAtTheStartNeverReplacesIt)
{
    const std::string copy = CloudText() = R"({"UpdateTime":"\"2020-01-01T00:00:00Z\"","Coins":"9"})";
    GameServices().cloudReachable = false;
    Boot();
    EXPECT_EQ(SaveService().FastLoad<int>("Coins"), std::nullopt);

    GameServices().cloudReachable = true;
    SaveAndLetUpload(1);
    EXPECT_EQ(CloudText(), copy);

    // This boot can read the copy, so the ban on replacing it ends with the run that could not.
    Boot();
    EXPECT_EQ(SaveService().FastLoad<int>("Coins"), 1)
        << "the local save holds progress, and the copy none of the old kind";
    SaveAndLetUpload(2);
    EXPECT_EQ(CoinsInCloud(), "2");
}

TEST_F(Saves, TheDispatcherRoutesOnlyTheAsynchronousOperationsOfExactKeys)
{
    const auto gameServices = std::make_shared<FakeGameServices>();
    const auto mainStore = std::make_shared<Engine::MemoryPreferences>();
    const auto sideStore = std::make_shared<Engine::MemoryPreferences>();
    const auto side = std::make_shared<SaveServicePreferencesJson>(std::nullopt, sideStore, gameServices);
    SaveServiceDispatcher dispatcher(
        std::make_shared<SaveServicePreferencesJson>(std::nullopt, mainStore, gameServices), {{"Vibro", side}});
    // Readies the main store only; the side service has to be readied by itself before it is used.
    Finish(dispatcher.ActualizeData());
    EXPECT_TRUE(dispatcher.IsInited());
    EXPECT_FALSE(side->IsInited());
    Finish(side->ActualizeData());

    dispatcher.SaveAsync("Vibro", 1).Forget();
    // Fast calls pass the route by, so one key holds two values: 1 in the side store and 2 in the
    // main service.
    dispatcher.FastSave("Vibro", 2);
    dispatcher.SaveAsync("vibro", 3).Forget();
    EXPECT_EQ(sideStore->Read("Vibro"), "1");
    EXPECT_EQ(dispatcher.LoadAsync<int>("Vibro").Result().ResultData, 1);
    EXPECT_EQ(dispatcher.FastLoad<int>("Vibro"), 2);
    EXPECT_EQ(mainStore->Read("vibro"), "3");
}

} // namespace
} // namespace Testing
