/*
 * Script commands that set how adverts behave, ask for one, close it, and read the mediation
 * requests. Ask leaves its pending request in the runtime, where Status finds it later, so a
 * script can run other commands in between. The two mediation commands take requests out of the
 * same queue in the driver.
 */
#include "playtest/finger.hpp"
#include "playtest/script/command.hpp"
#include "playtest/services.hpp"
#include "playtest/target.hpp"
#include "services/advertising/advertisement_service.hpp"

namespace Playtest {
namespace {

using Engine::Runtime;
using Quorbel::Rerudar::AdvertisementStatus;
using Quorbel::Rerudar::IAdvertisementService;

/// Lives in the runtime, so that it goes with the game.
struct AskedAdvert {
    std::optional<Engine::Task<AdvertisementStatus>> request;
};

void SetAdverts(Driver& driver, Arguments& arguments)
{
    const std::string mode = arguments.OneOf({"on", "off", "silent", "refusing", "broken"});
    // The switches are replaced as a whole, so each call undoes the mode before it. "on" matches
    // none of the comparisons and leaves these four false.
    driver.Adverts().GetSwitches() = {
        .failsToStart = mode == "refusing",
        .hasNoAdverts = mode == "off",
        .failsToDisplay = mode == "broken",
        .silent = mode == "silent",
    };
}

void RunUntilShowing(Driver& driver, const Target& target, int seconds, const char* complaint)
{
    // The limit counts game frames, not real time. The target is looked for before the count is
    // tested, so one that appears in the very last frame is still found.
    for (int frames = seconds * Driver::FramesPerSecond; !target.Find(); --frames) {
        if (frames == 0) {
            throw std::runtime_error(complaint);
        }
        driver.RunFrame();
    }
}

void CloseAdvert(Driver& driver, const char* buttonName)
{
    driver.RequireInForeground();
    const Target button(buttonName);
    // The screen must come up within a second, but the button gets up to a minute because it may
    // appear only later in the advert.
    RunUntilShowing(driver, Target("HouseAdvertScreen"), 1, "no advert is on screen");
    RunUntilShowing(driver, button, 60, "the advert does not end");
    Finger(driver).Tap(button);
}

void Ask(Driver& driver, Arguments& arguments)
{
    driver.RequireInForeground();
    const bool rewarded = arguments.OneOf({"interstitial", "rewarded"}) == "rewarded";
    const auto service = RootServices().Resolve<IAdvertisementService>();
    // A new request replaces the stored one, so Status speaks only of the latest.
    Runtime::Get<AskedAdvert>().request =
        rewarded ? service->ShowRewardedAsync("playtest") : service->ShowInterstitialAsync();
}

std::string Status(Driver& driver, Arguments&)
{
    driver.RequireRunning();
    const auto& request = Runtime::Get<AskedAdvert>().request;
    if (!request) {
        throw std::runtime_error("no advert was asked for");
    }
    return std::string(request->IsCompleted() ? Engine::EnumName(request->Result()) : "pending");
}

std::string NextRequest(Driver& driver, Arguments&)
{
    auto& requests = driver.MediationRequests();
    // An empty queue gives an empty answer, not an error.
    if (requests.empty()) {
        return {};
    }
    std::string oldest = std::move(requests.front());
    requests.pop_front();
    return oldest;
}

std::string AllRequests(Driver& driver, Arguments&)
{
    std::string line;
    // The exchange empties the queue, so a later command does not return these requests again.
    for (const std::string& request : std::exchange(driver.MediationRequests(), {})) {
        line += (line.empty() ? "" : ", ") + request;
    }
    return line;
}

const bool added = AddCommands({
    {"adverts", "on|off|silent|refusing|broken", SetAdverts},
    {"advert finish", "", [](Driver& driver, Arguments&) { CloseAdvert(driver, "HouseAdvertScreen._continueButton"); }},
    {"advert skip", "", [](Driver& driver, Arguments&) { CloseAdvert(driver, "HouseAdvertScreen._closeButton"); }},
    {"advert ask", "interstitial|rewarded", Ask},
    {"advert status", "", Status},
    {"mediation next", "", NextRequest},
    {"mediation rest", "", AllRequests},
});

} // namespace
} // namespace Playtest
