#include "playtest/script/command.hpp"
#include "services/cloud/cloud_copy.hpp"

namespace Playtest {
namespace {

constexpr std::string_view CloudKey = Quorbel::Rerudar::Peristence::CloudCopy::CloudKey;

void Put(Driver& driver, Arguments& arguments)
{
    driver.RequireClosed();
    const std::string key = arguments.Word();
    driver.Preferences()->Write(key, arguments.Text());
    driver.Preferences()->Commit();
}

std::string Get(Driver& driver, Arguments& arguments)
{
    return driver.Preferences()->ReadCommitted(arguments.Word()).value_or("");
}

void PutCloud(Driver& driver, Arguments& arguments)
{
    driver.GameServices().WriteCloud(CloudKey, arguments.Text());
}

std::string GetCloud(Driver& driver, Arguments&)
{
    return driver.GameServices().ReadCloud(CloudKey).value_or("");
}

void SetSignIn(Driver& driver, Arguments& arguments)
{
    const std::string mode = arguments.OneOf({"on", "off", "silent"});
    auto& switches = driver.GameServices().GetSwitches();
    switches.refusesSignIn = mode == "off";
    switches.silent = mode == "silent";
    if (switches.refusesSignIn) {
        driver.GameServices().SignOut();
    }
}

void SetCloud(Driver& driver, Arguments& arguments)
{
    driver.GameServices().GetSwitches().cloudUnreachable = arguments.OneOf({"on", "off"}) == "off";
}

void SetLatency(Driver& driver, Arguments& arguments)
{
    driver.GameServices().GetSwitches().delay = Engine::Seconds(arguments.NonNegativeNumber());
}

const bool added = AddCommands({
    {"put", "KEY TEXT", Put},
    {"get", "KEY", Get},
    {"put-cloud", "TEXT", PutCloud},
    {"get-cloud", "", GetCloud},
    {"signin", "on|off|silent", SetSignIn},
    {"cloud", "on|off", SetCloud},
    {"latency", "SECONDS", SetLatency},
});

} // namespace
} // namespace Playtest
