/*
 * Drives the advertising services against a fake mediation whose adverts stay still until a test
 * reports an event. A test installs the services, starts the mediation, marks adverts as loaded
 * and makes requests, then checks the status each request ends with and how often the adverts were
 * loaded and shown. The fixture keeps the current mediation, and through it the advert last
 * created for each format. The countdown tests let frames run and note the second at which each
 * interstitial becomes visible. A second fixture covers a separate service that limits
 * interstitials to one an interval.
 */
#include "engine/ports/advert_mediation.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/advertising/facade/advertisement.hpp"
#include "services/advertising/mediation/format_wrappers.hpp"
#include "services/advertising/timed/timed_interstitial_service.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using Dravel::Advertisement::Advertisement;
using Engine::AdvertEvent;
using Engine::AdvertFormat;
using Quorbel::Rerudar::IAdvertisementService;
using testing::Contains;
using testing::ElementsAre;
using enum Dravel::Advertisement::AdvertisementStatus;
using Status = Dravel::Advertisement::AdvertisementStatus;

/// Does nothing until the test tells it what has happened.
struct FakeAdvert final : Engine::IAdvert {
    Observable<AdvertEvent, std::string> Events() const override { return events; }
    void Load() override { ++loads; }
    bool IsReady() const override { return ready; }
    bool IsPlacementCapped(std::string_view) const override { return capped; }
    void Hide() override { visible = false; }
    void Destroy() override { visible = false; }

    void Show(std::string_view) override
    {
        // Thrown before anything is recorded, so a failed call leaves the advert hidden and its
        // count of shows unchanged.
        if (throws) {
            throw std::runtime_error("out of order");
        }
        visible = true;
        ++shows;
        if (answer) {
            // Emitted inside Show, before the caller has its request back. The exchange empties
            // the answer first, so it serves one call.
            events.Emit(*std::exchange(answer, std::nullopt), "detail");
        }
    }

    void Tell(std::initializer_list<AdvertEvent> happenings)
    {
        for (const AdvertEvent event : happenings) {
            // Set before the event goes out, so an observer that asks IsReady sees the new state.
            // Any event but Loaded makes the advert unready: after {Closed, Loaded} it is ready,
            // after {Loaded, Closed} it is not.
            ready = event == AdvertEvent::Loaded;
            events.Emit(event, "detail");
        }
    }

    Subject<AdvertEvent, std::string> events;
    int loads = 0;
    int shows = 0;
    bool ready = false;
    bool capped = false;
    bool visible = false;
    bool throws = false;
    /// What happens while the advert is being asked to show.
    std::optional<AdvertEvent> answer;
};

struct FakeMediation final : Engine::IAdvertMediation {
    void SetMetadata(std::string_view, std::string_view) override {}
    void SetSegment(const Engine::AdvertSegment& given) override { segment = given.name; }
    void SetConsent(bool) override {}
    void SetPaused(bool) override {}

    Task<bool> Start(std::string) override
    {
        // The answer comes a frame after the call, so there is a time in which the services are
        // asked for adverts while the mediation is still starting. It also means that `starts` may
        // still be changed until then.
        co_await NextFrame();
        co_return starts;
    }

    std::shared_ptr<Engine::IAdvert> CreateAdvert(AdvertFormat format, std::string_view) override
    {
        // A later advert of the same format replaces the earlier one in the map, so a reference
        // taken from Rewarded() or its siblings should not be kept across a new start.
        return adverts[format] = std::make_shared<FakeAdvert>();
    }

    std::map<AdvertFormat, std::shared_ptr<FakeAdvert>> adverts;
    std::string segment;
    bool starts = true;
};

class AdvertisingTest : public ServiceTest {
protected:
    AdvertisingTest() : ServiceTest("", "{type: MediationAdvertisementsInstaller, _intervalBetweenShowAd: 10s}")
    {
        WriteContent("scenes/adverts/root", "objects: [{name: Advertisement, Advertisement: {}}]");
        WriteConfig("AdvertisingSourceType: Mediation");
        WriteAppKey("key");
    }

    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override
    {
        ports.adverts = _mediation = std::make_shared<FakeMediation>();
    }

    void WriteConfig(std::string_view fields)
    {
        WriteContent("config/adverts/advertisement_config", fmt::format("{{type: AdvertisementConfig, {}}}", fields));
    }

    void WriteAppKey(std::string_view key)
    {
        WriteContent("config/adverts/mediation",
                     fmt::format("{{type: MediationDeveloperSettings, AppKey: '{}'}}", key));
    }

    /// A new run, in which the mediation has started and nothing has loaded yet.
    void Start()
    {
        Install();
        Finish(Service().InitializeAsync(30));
        // InitializeAsync finishes before the mediation has answered; the adverts exist once a
        // frame has passed.
        RunFrames();
    }

    void StartLoaded()
    {
        Start();
        Interstitial().Tell({AdvertEvent::Loaded});
        Rewarded().Tell({AdvertEvent::Loaded});
    }

    /// Lets time pass and closes each interstitial at once. Gives the whole seconds at which they came.
    std::vector<long> InterstitialsWithin(Seconds span)
    {
        std::vector<long> times;
        const TimeSpan start = Time::SinceStart(Engine::Timeline::Real);
        for (Seconds passed{0}; passed < span; passed = Time::SinceStart(Engine::Timeline::Real) - start) {
            RunFrames();
            if (std::exchange(Interstitial().visible, false)) {
                times.push_back(std::lround(passed.count()));
                Interstitial().Tell({AdvertEvent::Closed, AdvertEvent::Loaded});
            }
        }
        return times;
    }

    static IAdvertisementService& Service() { return Resolve<IAdvertisementService>(); }
    // at() throws when no advert of the format has been created, so these three accessors need a
    // mediation that has started.
    FakeAdvert& Banner() { return *_mediation->adverts.at(AdvertFormat::Banner); }
    FakeAdvert& Interstitial() { return *_mediation->adverts.at(AdvertFormat::Interstitial); }
    FakeAdvert& Rewarded() { return *_mediation->adverts.at(AdvertFormat::Rewarded); }

    std::shared_ptr<FakeMediation> _mediation;
};

TEST_F(AdvertisingTest, NothingIsLoadedUntilTheMediationHasStartedAndAnAdvertMayShow)
{
    Install();
    EXPECT_EQ(Service().ShowRewardedAsync("").Result(), NotLoaded);
    EXPECT_THAT(Logged(), Contains("Advertisement: Not initialized!"));

    Finish(Service().InitializeAsync(30));
    // Initialized as far as the caller can tell, but no frame has passed, so there is no advert to
    // show yet.
    EXPECT_EQ(Service().ShowInterstitialAsync().Result(), NotLoaded);
    Finish(Service().InitializeAsync(5));
    EXPECT_EQ(_mediation->segment, "") << "The first age decides";

    RunFrames();
    // Repeating the call was accepted while the mediation was starting; once it has started, the
    // same call throws.
    EXPECT_EQ(ErrorOf([] { Service().InitializeAsync(30).Forget(); }), "Already initialized");
    EXPECT_EQ(Service().ShowRewardedAsync("").Result(), NotLoaded);
    // The refused request must not add a load of its own.
    EXPECT_EQ(Rewarded().loads, 1) << "The first load is still under way";

    Rewarded().Tell({AdvertEvent::Loaded});
    // The advert is ready now, so the cap alone is what refuses the request, and it does so before
    // Show is called.
    Rewarded().capped = true;
    EXPECT_EQ(Service().ShowRewardedAsync("").Result(), NotLoaded);
    EXPECT_EQ(Rewarded().shows, 0);
}

TEST_F(AdvertisingTest, TheGameDoesWithoutAdvertsWhenTheyCannotStart)
{
    // Goes through the same calls as a normal start and expects them to do nothing: the start
    // completes, a banner request is harmless, a rewarded request ends at once and no advert is
    // ever created. Each reason is told apart by its log line.
    const auto expectNoAdverts = [this](std::string_view error) {
        Finish(Service().InitializeAsync(30));
        RunFrames(2);
        Service().ShowBanner();
        EXPECT_EQ(Service().ShowRewardedAsync("").Result(), NotLoaded);
        EXPECT_TRUE(_mediation->adverts.empty());
        EXPECT_THAT(Logged(), Contains(error));
    };

    Install();
    // Read when the fake answers a frame after the start, so setting it after Install is early
    // enough.
    _mediation->starts = false;
    expectNoAdverts("[MediationAdapter]: SDK initialization failed!");

    WriteAppKey("");
    Install();
    expectNoAdverts("[MediationAdapter]: Cannot init without AppKey!");

    WriteConfig("AdvertisingSourceType: Debug");
    Install();
    expectNoAdverts("Advertisement: AdvertisementDebug not found!");
}

TEST_F(AdvertisingTest, AutomaticSetUpUsesTheDefaultAge)
{
    Install();
    // Without the AutoInitialize field in the configuration the call does nothing.
    Advertisement::AutoInitialize();
    EXPECT_FALSE(Advertisement::IsInitialized());

    WriteConfig("AdvertisingSourceType: Mediation, AutoInitialize: true");
    Install();
    Advertisement::AutoInitialize();
    // No frame has run since the call, so the segment is handed over before the mediation is
    // started or within the same frame.
    EXPECT_EQ(_mediation->segment, "children");
}

// Checks that a request stays pending through every event but the last one of its round. In the
// first round the reward alone does not complete it; closing does. Closing without a reward
// cancels, a failed display ends the request without any Closed, and a reward counts even when no
// Displayed came before it.
TEST_F(AdvertisingTest, EachRewardedRequestEndsByWhatHappenedToItsOwnAdvert)
{
    using enum AdvertEvent;
    const std::pair<std::vector<AdvertEvent>, Status> rounds[] = {
        {{Displayed, Rewarded, Closed}, Completed},
        {{Displayed, Closed}, Canceled},
        {{DisplayFailed}, Failed},
        {{Rewarded, Closed}, Completed},
    };
    Start();
    // The using declaration above makes Rewarded an enumerator in this scope, so the accessor
    // needs `this->`.
    FakeAdvert& advert = this->Rewarded();
    for (const auto& [events, expected] : rounds) {
        advert.Tell({Loaded});
        const int loads = advert.loads;
        const auto request = Service().ShowRewardedAsync("");
        for (const AdvertEvent event : events) {
            EXPECT_FALSE(request.IsCompleted());
            advert.Tell({event});
        }
        EXPECT_EQ(request.Result(), expected);
        // However the request ended, exactly one new load follows it.
        EXPECT_EQ(advert.loads, loads + 1);
    }
}

TEST_F(AdvertisingTest, OneRequestOfEachKindIsPendingUntilItsCallerHasHeard)
{
    StartLoaded();
    std::vector<Status> heard;
    const auto hear = [&](Status status) { heard.push_back(status); };
    // The callback asks for another rewarded advert from within its own answer. The first request
    // still counts as pending there, so the inner one hears AlreadyShowing.
    Advertisement::ShowReward([&](Status) { Advertisement::ShowReward(hear, "", true); }, "", true);
    const auto interstitial = Service().ShowInterstitialAsync();
    EXPECT_EQ(Service().ShowRewardedAsync("").Result(), AlreadyShowing);

    Rewarded().Tell({AdvertEvent::Closed});
    EXPECT_THAT(heard, ElementsAre(AlreadyShowing));
    // Rewarded and interstitial requests are pending independently: closing one leaves the other
    // open.
    EXPECT_FALSE(interstitial.IsCompleted());
    Interstitial().Tell({AdvertEvent::Closed});
    EXPECT_EQ(interstitial.Result(), Completed);
}

TEST_F(AdvertisingTest, AnExceptionFailsOneRequestAndNotThoseAfterIt)
{
    StartLoaded();
    Rewarded().throws = true;
    EXPECT_EQ(Service().ShowRewardedAsync("").Result(), Failed);
    Rewarded().throws = false;

    std::vector<Status> heard;
    // Throws at each call. It first hears Completed, and because it threw it is told Failed as
    // well, yet a single exception is passed on as unhandled.
    const auto throwing = [&](Status status) {
        heard.push_back(status);
        throw std::runtime_error("caller");
    };
    Advertisement::ShowReward(throwing, "", true);
    Rewarded().Tell({AdvertEvent::Rewarded, AdvertEvent::Closed});
    EXPECT_THAT(heard, ElementsAre(Completed, Failed));
    EXPECT_THAT(TakeUnhandled(), ElementsAre("caller"));
    // One load from the start and one after the closing. The exception in Show started none, and
    // the advert stayed ready for the second request.
    EXPECT_EQ(Rewarded().loads, 2);

    Rewarded().Tell({AdvertEvent::Loaded});
    // A pending request, not AlreadyShowing, shows that the throwing callback did not keep its
    // place taken.
    EXPECT_FALSE(Service().ShowRewardedAsync("").IsCompleted());
}

// The request must be on record before Show is called. Otherwise the failure that arrives inside
// Show would find nothing to end, and the request would stay pending and block the next one.
TEST_F(AdvertisingTest, AnAnswerThatComesWhileTheAdvertIsAskedToShowEndsItsRequest)
{
    StartLoaded();
    Interstitial().answer = AdvertEvent::DisplayFailed;
    EXPECT_EQ(Service().ShowInterstitialAsync().Result(), Failed);
    Interstitial().Tell({AdvertEvent::Loaded});
    EXPECT_FALSE(Service().ShowInterstitialAsync().IsCompleted());
}

TEST_F(AdvertisingTest, RetriesWaitInRealTimeWithinAWindowThatGrowsToItsCapAndResets)
{
    Start();
    // Game time stands still from here on, so a retry that waited in game time would never come.
    Time::SetScale(0);
    // Reports a failed load and counts frames of one second until the next load, giving 1 if the
    // first frame already brings it. The limit of 1000 keeps a retry that never comes from hanging
    // the test.
    const auto waitAfterFailure = [this] {
        const int loads = Rewarded().loads;
        Rewarded().Tell({AdvertEvent::LoadFailed});
        int seconds = 0;
        for (; Rewarded().loads == loads && seconds < 1000; ++seconds) {
            App().RunFrame(1s, Engine::Drawing::Skip);
        }
        return seconds;
    };

    // The window doubles from 20 to 80 seconds; the next step would be 160, but it stops at 120.
    // The fifth entry checks that it stays there.
    const std::array windows{20, 40, 80, 120, 120};
    std::array<int, windows.size()> longest{};
    for (int series = 0; series < 30; ++series) {
        for (int& wait : longest) {
            wait = std::max(wait, waitAfterFailure());
        }
        // A successful load ends the series, so the next failure must start from the 20 second
        // window again.
        Rewarded().Tell({AdvertEvent::Loaded});
    }
    for (std::size_t attempt = 0; attempt < windows.size(); ++attempt) {
        EXPECT_LE(longest[attempt], windows[attempt]);
        // Single waits vary, so the longest of 30 stands for the size of the window. For the
        // window of 80 it must lie between 61 and 80 seconds.
        EXPECT_GT(longest[attempt], windows[attempt] * 3 / 4);
    }
}

TEST_F(AdvertisingTest, ADisposedWrapperNeitherRetriesNorShows)
{
    Dravel::Advertisement::MediationRewardAd wrapper(*_mediation, "unit");
    Rewarded().Tell({AdvertEvent::LoadFailed});
    wrapper.Dispose();
    // One second more than the longest first wait, so a retry that had survived the disposal would
    // have shown up in the count of loads.
    RunFor(21s);
    Rewarded().Tell({AdvertEvent::Loaded});

    Status status = None;
    wrapper.ShowReward([&status](Status given) { status = given; }, "");
    // The advert itself reports that it is ready; the refusal comes from the disposed wrapper. The
    // single load is the one made when the wrapper was built.
    EXPECT_EQ(status, NotLoaded);
    EXPECT_EQ(Rewarded().loads, 1);
}

TEST_F(AdvertisingTest, ABannerLoadsIntoTheStateLastAskedFor)
{
    for (const bool wanted : {true, false}) {
        Start();
        Service().ShowBanner();
        if (!wanted) {
            Service().HideBanner();
        }
        EXPECT_FALSE(Banner().visible);
        // The banner was asked for before it had loaded. Its loading must follow the last wish, so
        // a HideBanner in between keeps it hidden.
        Banner().Tell({AdvertEvent::Loaded});
        EXPECT_EQ(Banner().visible, wanted);
    }
}

TEST_F(AdvertisingTest, ThePeriodicInterstitialKeepsItsBeatInGameTime)
{
    StartLoaded();
    auto& manager = Resolve<Quorbel::Rerudar::AdDisplayManager>();
    manager.BootInitializeAsync().Forget();
    // The second comes one interval of 10 seconds after the first, which puts the following ones
    // at 33 and 43.
    EXPECT_THAT(InterstitialsWithin(25s), ElementsAre(13, 23));

    manager.LockAd();
    // Locks are not counted: the single UnLockAd below is enough to release both.
    manager.LockAd();
    EXPECT_THAT(InterstitialsWithin(10s), ElementsAre());
    manager.UnLockAd();
    Time::SetScale(0);
    EXPECT_THAT(InterstitialsWithin(30s), ElementsAre());
    Time::SetScale(1);
    // The beat went on under the lock, so the one due at 33 was passed over. Game time then stood
    // at 35 during the 30 frozen seconds, and the next one, due at 43, comes 8 seconds later.
    EXPECT_THAT(InterstitialsWithin(10s), ElementsAre(8));
}

TEST_F(AdvertisingTest, TheCountdownFiresOnTheTickBelowZero)
{
    StartLoaded();
    Advertisement::StartInterstitialTimer(3, false);
    // A countdown from 3 goes 2, 1, 0 and fires on the fourth tick. With false it does not start
    // again, so the rest of the 10 seconds stays empty.
    EXPECT_THAT(InterstitialsWithin(10s), ElementsAre(4));

    // A second start while it runs changes only what the next round does: here, that there is none.
    Advertisement::StartInterstitialTimer(3, true);
    Advertisement::StartInterstitialTimer(1, false);
    // The first countdown keeps its length and fires at 4, not at 2 as a countdown from 1 would.
    // Had it still been repeating, another would have come at 8.
    EXPECT_THAT(InterstitialsWithin(9.5s), ElementsAre(4));

    Advertisement::StopInterstitialTimer();
    Advertisement::StartInterstitialTimer(5, true);
    EXPECT_THAT(InterstitialsWithin(7s), ElementsAre(6)) << "The stopped countdown must not tick beside the new one";
}

// A countdown from 9 fires on its tenth tick. After 5.5 seconds five ticks are gone and about four
// and a half seconds are left. They are still left after 20 seconds with the rewarded advert open,
// so the countdown was held. It starts over, with ten ticks to go, only when the reward was earned
// and the request asked for a reset.
TEST_F(AdvertisingTest, ARewardedAdvertHoldsTheCountdownAndMayRestartIt)
{
    const struct {
        bool earned;
        bool resets;
        long secondsLeft;
    } cases[] = {{true, true, 10}, {true, false, 4}, {false, true, 4}};

    for (const auto& [earned, resets, secondsLeft] : cases) {
        // Each case installs the services anew, so no countdown or pending request is carried
        // over.
        StartLoaded();
        Advertisement::StartInterstitialTimer(9, false);
        RunFor(5.5s);
        Advertisement::ShowReward(nullptr, "", resets);
        EXPECT_THAT(InterstitialsWithin(20s), ElementsAre());
        Rewarded().Tell({earned ? AdvertEvent::Rewarded : AdvertEvent::Clicked, AdvertEvent::Closed});
        EXPECT_THAT(InterstitialsWithin(12s), ElementsAre(secondsLeft));
    }
}

class TimedInterstitialTest : public ServiceTest {
protected:
    TimedInterstitialTest() : ServiceTest("", "{type: TestAdvertisementsInstaller, _timer: 5s}") {}
};

// The interval is 5 seconds and a refused request does not start it again: 4 seconds are too few,
// and 2 more make 6, which is enough. An interstitial that was shown does start it again, so the
// same pattern repeats.
TEST_F(TimedInterstitialTest, PassesOneRequestAnInterval)
{
    Install();
    const auto shownAfter = [this](Seconds wait) {
        RunFor(wait);
        return Finish(Resolve<QuorbelAdvertisements::ITimedInterstitialService>().ShowInterstitialIfNeededAsync()) ==
               QuorbelAdvertisements::AdvertisementStatus::Completed;
    };
    EXPECT_FALSE(shownAfter(4s));
    EXPECT_TRUE(shownAfter(2s));
    EXPECT_FALSE(shownAfter(4s));
    EXPECT_TRUE(shownAfter(2s));
}

} // namespace
} // namespace Testing
