/*
 * Script commands that read and write the preferences store and the local cloud copy, audit a
 * chain of saves, and set the switches of the game services. The handlers take their words from
 * the arguments in order and work on stores that the driver keeps between launches, so what one
 * command leaves there is met by later commands and by the next launch. The table at the end ties
 * each command's name to its handler while the program's statics are set up, before any script
 * runs.
 */
#include "engine/serialization/json/json.hpp"
#include "playtest/monkey/purchase_audit.hpp"
#include "playtest/script/command.hpp"
#include "services/cloud/cloud_copy.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Playtest {
namespace {

constexpr std::string_view CloudKey = Quorbel::Rerudar::Peristence::CloudCopy::CloudKey;

void Put(Driver& driver, Arguments& arguments)
{
    // The game writes to this same store while it runs, so a commit from here could take its
    // unfinished writes along.
    driver.RequireClosed();
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of one call are evaluated, and the key must be read before the text.
    const std::string key = arguments.Word();
    driver.Preferences()->Write(key, arguments.Text());
    driver.Preferences()->Commit();
}

std::string Get(Driver& driver, Arguments& arguments)
{
    // A write that is not committed yet does not show here, and a missing key gives the same empty
    // answer as an empty text.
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

using Save = std::map<std::string, std::string>;

/// A save copied from outside the game, as one JSON object of keys and their texts.
Save ReadCopy(const std::string& file)
{
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    // A file that did not open fails here. An empty file fails only the string stream, so it goes
    // on to the parser.
    if (!input) {
        throw std::runtime_error("cannot read the save " + file);
    }
    try {
        return Engine::Json::Deserialize<Save>(text.str());
    } catch (const Engine::Json::Error& error) {
        throw std::runtime_error(fmt::format("{} is not a save: {}", file, error.what()));
    }
}

PurchaseAudit::Reader ReaderOf(const Save& save)
{
    // Holds a reference, so the save must outlive the reader. Audit therefore fills its whole list
    // before it makes the first reader, as a growing vector moves its elements.
    return [&save](const std::string& key) {
        const auto found = save.find(key);
        return found == save.end() ? std::nullopt : std::optional(found->second);
    };
}

/// Each step from one save to the next must balance, as each commit does in the game; the last step is to the store.
std::string Audit(Driver& driver, Arguments& arguments)
{
    std::vector<std::pair<std::string, Save>> saves;
    // One file is asked for before the check for more, so the list has a front element below.
    do {
        std::string file = arguments.Word();
        saves.emplace_back(file, ReadCopy(file));
    } while (!arguments.IsEmpty());

    // The first save is only the starting point. Files a and b give the steps a to b and b to the
    // store; a alone gives just the step to the store.
    PurchaseAudit audit(ReaderOf(saves.front().second));
    PurchaseAudit::Purchases total;
    const auto step = [&](const std::string& to, PurchaseAudit::Reader read) {
        audit.ReadFrom(std::move(read));
        try {
            const PurchaseAudit::Purchases bought = audit.Check();
            total.props += bought.props;
            total.tapUpgrades += bought.tapUpgrades;
            total.boosters += bought.boosters;
            total.exchanges += bought.exchanges;
            total.plots += bought.plots;
            total.entries += bought.entries;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("on the way to {}, {}", to, error.what()));
        }
    };
    for (auto save = std::next(saves.begin()); save != saves.end(); ++save) {
        step(save->first, ReaderOf(save->second));
    }
    step("the store", [&driver](const std::string& key) { return driver.Preferences()->ReadCommitted(key); });
    return fmt::format("props {} tap-upgrades {} boosters {} exchanges {} plots {} entries {}", total.props,
                       total.tapUpgrades, total.boosters, total.exchanges, total.plots, total.entries);
}

void SetSignIn(Driver& driver, Arguments& arguments)
{
    const std::string mode = arguments.OneOf({"on", "off", "silent"});
    auto& switches = driver.GameServices().GetSwitches();
    // Both switches are set each time, so "on" clears what an earlier "off" or "silent" left. Only
    // "off" signs the player out as well.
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
    {"audit", "FILE...", Audit},
    {"signin", "on|off|silent", SetSignIn},
    {"cloud", "on|off", SetCloud},
    {"latency", "SECONDS", SetLatency},
});

} // namespace
} // namespace Playtest
