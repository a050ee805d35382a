/*
 * Plays the game through a test driver, by taps on named targets, and records balances and
 * milestones on the way. Play repeats Session until the play time is used up or all milestones are
 * reached; a session alternates between tapping and shopping in a room and building on the street.
 * WorkStreet leaves in _goal what the player cannot yet afford, and Reserve and BestRoom steer
 * spending and the choice of room by it. _room says where the player stands: it is empty outside a
 * room, and must follow each move, because the next button to tap is chosen by it.
 */
#include "pace/player.hpp"

#include "engine/assets/content.hpp"
#include "engine/serialization/json/json.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/input/pointer_handler.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/bus_service.hpp"
#include "game/roadmap/bank/bank_ui_element.hpp"
#include "game/roadmap/bank/exchange_btn.hpp"
#include "game/roadmap/bank/money_container_extentions.hpp"
#include "game/roadmap/clear_popup.hpp"
#include "game/roadmap/incorporated_chose_btn.hpp"
#include "game/roadmap/roadmap_save_data.hpp"
#include "game/roadmap/unlocked_item.hpp"
#include "game/rooms/boosters/booster_btn.hpp"
#include "game/rooms/shop/room_shop_btn.hpp"
#include "playtest/finger.hpp"
#include "playtest/obstacles.hpp"
#include "playtest/script/script.hpp"
#include "playtest/services.hpp"
#include "playtest/target.hpp"

#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <sstream>

namespace Pace {

using namespace std::chrono_literals;
using Engine::Seconds;
using Playtest::Target;
namespace Game = Quorbel::Rerudar;

namespace {

constexpr auto BaseRoom = "Korrik";
constexpr auto PlotCurrency = "DozOduzi";
// Also used by Reserve and BuyBoosters to estimate income from tapping, so a change here alters
// what the player buys as well as how fast it taps.
constexpr int TapsPerSecond = 5;
constexpr int FramesOfTap = 2;
// The frames left of one tap's share: at 60 frames per second that would be 60 / 5 - 2 = 10.
constexpr int FramesBetweenTaps = Playtest::Driver::FramesPerSecond / TapsPerSecond - FramesOfTap;
/// How often the player looks at the shops, and at the street.
constexpr Seconds ShopEvery = 10s;
constexpr Seconds BoostersEvery = 60s;
constexpr Seconds StreetEvery = 90s;
/// A goal that tapping and income reach within this is saved for; a further one is not.
constexpr Seconds SavingHorizon = 5min;
constexpr Seconds SampleEvery = 10s;
/// How long a player counts as new.
constexpr Seconds NewPlayer = 2min;
/// Boosters and bank rounds that one look buys at most, so that a fault cannot loop for ever.
constexpr int MostPurchases = 60;

// Gives an empty reference when the target is not on screen. The loops that count up an index in
// "Name[index]" rely on this to find the end of the list.
template <class T>
Engine::Ref<T> Component(const std::string& target)
{
    const auto found = Target(target).Find();
    if (!found) {
        return {};
    }
    // A type names its object, and a field its component.
    if (const auto component = found.As<T>()) {
        return component;
    }
    return Playtest::ObjectOf(found)->GetComponent<T>();
}

bool IsThere(const std::string& target)
{
    return static_cast<bool>(Target(target).Find());
}

/// A plot as the player sees it.
struct Plot {
    std::string key;
    int index = 0;
    bool paid = false;
    bool cleared = false;
    std::string room;
    bool built = false;
    std::optional<Engine::Instant> clearedAt;
    std::optional<Engine::Instant> builtAt;
};

// Gives the end of a timer that has run out, and nothing both for a running timer and for one that
// does not exist. A caller that must tell these two apart has to ask for the timer data itself, as
// Observe does.
std::optional<Engine::Instant> EndOf(Game::IBusService& bus, const std::string& timer, Engine::Instant now)
{
    const auto data = bus.GetTimerData(timer);
    if (!data) {
        return std::nullopt;
    }
    const Engine::Instant end = data->EndTime().ToInstant();
    return end <= now ? std::optional(end) : std::nullopt;
}

} // namespace

Player::Player(PlayerOptions options) : _options(options), _driver({.seed = options.seed})
{
    // The zero point of all calendar times in the record.
    _start = _driver.Clock().now;
}

Record Player::Play()
{
    // The age question is the only thing that a script answers for the player: it is no purchase.
    Run(R"(put YoungMode {"Age":30})");
    _sessionStart = _start;
    while (_played < _options.playTime && !AllBuilt()) {
        Session();
    }
    // The record is moved out, so a player can play only once.
    return std::move(_record);
}

// Scripted steps go through here, so that a failure is reported with the play time and the command
// that caused it. What a command prints is dropped.
void Player::Run(const std::string& line)
{
    std::ostringstream ignored;
    if (_options.trace) {
        std::cerr << fmt::format("{:>8.0f} {}\n", Now().played.count(), line);
    }
    try {
        Playtest::RunLine(_driver, line, ignored);
    } catch (const std::exception& error) {
        // The tree shows what was on screen at the failure, and is asked for only while the game
        // runs.
        if (_options.trace && _driver.IsRunning()) {
            Playtest::RunLine(_driver, "tree", std::cerr);
        }
        throw std::runtime_error(fmt::format("after {} of play, {}: {}", Duration(Now().played), line, error.what()));
    }
}

/// Reads what the game has to say, and closes what it offers in passing: the player came to play.
void Player::Settle()
{
    Run("settle");
    for (const char* close :
         {"DailyRewardPopup._calmButton", "RateMePopup._closeButton", "InfoMessagePopup._closeButton",
          "ErrorMessagePopup._closeButton", "HouseAdvertScreen._continueButton"}) {
        // A popup that is absent, or whose button does not respond yet, is passed over without an
        // error. The list is gone through once, in order.
        const auto button = Component<Engine::PointerHandler>(close);
        if (button && button->Responds()) {
            Run(fmt::format("tap {}", close));
            Run("wait 1");
            Run("settle");
        }
    }
}

Game::IBusService& Player::Bus()
{
    return *Playtest::RootServices().Resolve<Game::IBusService>();
}

// Play time stands still while the game is not running; calendar time goes on. With 600 s in
// _played and 30 s into a running session, played is 630 s.
Moment Player::Now()
{
    const Engine::Instant now = _driver.Clock().now;
    const Seconds inSession = _driver.IsRunning() ? Seconds(now - _sessionStart) : 0s;
    return {.played = _played + inSession, .calendar = now - _start};
}

void Player::Session()
{
    // Play time runs from the main menu: the loading screen is not play.
    _sessionStart = _driver.Clock().now;
    Run("launch");
    Run("await MainMenuScreen");
    // The earlier setting keeps the time away out of Now while the game loads; this one then drops
    // the loading time as well.
    _sessionStart = _driver.Clock().now;
    ToStreet();
    // A new player has nothing to spend on the street yet.
    if (Now().played > NewPlayer) {
        WorkStreet();
    }
    // Income earned away is paid only in its room: collect it everywhere, and spend it there.
    for (const std::string& room : BuiltRooms().size() > 1 ? BuiltRooms() : std::vector<std::string>{}) {
        // The tour is skipped while the base room is the only one, since the player goes there
        // next in any case.
        EnterRoom(room);
        Shop();
        BuyBoosters();
        ToStreet();
    }
    if (Now().played > NewPlayer) {
        WorkStreet();
    }
    // Must follow WorkStreet, whose _goal decides which room is best.
    EnterRoom(BestRoom());

    Seconds sinceStreet = 0s;
    Seconds sinceBoosters = 0s;
    const auto sessionLeft = [this] {
        // Whichever ends first, the session or the whole play time: with 100 s of the session left
        // but only 50 s of play, this gives 50 s.
        return std::min(_options.session - Seconds(_driver.Clock().now - _sessionStart),
                        _options.playTime - Now().played);
    };
    while (sessionLeft() > 0s && !AllBuilt()) {
        // At first everything is cheap, and the shop is looked at more often.
        const Seconds shopEvery = Now().played < NewPlayer ? ShopEvery / 4 : ShopEvery;
        TapFor(std::min<Seconds>(shopEvery, sessionLeft()));
        // Counts planned tapping, not the clock: time spent in menus is left out. At 10 s a round,
        // boosters come up every 6th round and the street every 9th.
        sinceStreet += shopEvery;
        sinceBoosters += shopEvery;
        Shop();
        if (sinceBoosters >= BoostersEvery) {
            BuyBoosters();
            sinceBoosters = 0s;
        }
        if (sinceStreet >= StreetEvery) {
            ToStreet();
            WorkStreet();
            // Chosen anew, because the visit to the street may have built a room or changed the
            // goal.
            EnterRoom(BestRoom());
            sinceStreet = 0s;
        }
    }
    // Has to happen while the game still runs, since Observe asks its services.
    Observe();

    // Half the sessions end with the game swiped away, the others in order.
    const Seconds played = Now().played;
    Run(++_sessions % 2 == 0 ? "kill" : "quit");
    _played = played;
    // The next session starts at the main menu, and ToStreet recognises that by the empty name.
    _room.clear();
    // Sessions start sessionEvery apart, loading aside: with 4 hours between them and 10 minutes
    // played, the player is away 13800 s. A session longer than the interval gives no time away.
    const Seconds away = _options.sessionEvery - Seconds(_driver.Clock().now - _sessionStart);
    Run(fmt::format("away {:.0f}", std::max<Seconds>(away, 0s).count()));
}

void Player::ToStreet()
{
    if (!_room.empty()) {
        Run("tap RoomScreen._roadmapBtn[0]");
    } else {
        Settle();
        Run("tap MainMenuScreen._playButton");
    }
    Run("await RoadmapScreen");
    Settle();
    _room.clear();
    Observe();
}

// Expects the player on the street. The base room has a button of its own; any other room is found
// through the plot that holds it.
void Player::EnterRoom(const std::string& room)
{
    if (room == BaseRoom) {
        Run("tap RoadmapBrain._baseRerudarBtn");
    } else {
        for (int index = 0;; ++index) {
            const auto plot = Component<Game::UnlockedItem>(fmt::format("UnlockedItem[{}]", index));
            if (!plot) {
                throw std::runtime_error("no plot holds " + room);
            }
            // The screen shows plots and the save says which room each holds, so the two are
            // matched by the plot's key and not by position. Without a saved record the list is
            // empty, and the search ends in the exception above.
            const auto record = _driver.Preferences()->ReadCommitted("Roadmap");
            const auto plots = Engine::Json::Deserialize<std::vector<Game::RoadmapSaveData>>(record.value_or("[]"));
            const auto held = std::ranges::find(plots, plot->NameKey(), &Game::RoadmapSaveData::BuildKey);
            if (held != plots.end() && held->RoomKey == room) {
                Run(fmt::format("tap UnlockedItem[{}]._interact", index));
                break;
            }
        }
    }
    Run("await RoomScreen");
    Run("wait 1");
    // The popup that pays for the time away can be closed a few seconds after it comes.
    if (IsThere("DailyRewardPopup")) {
        Run("wait 3");
    }
    Settle();
    // Shop, BuyBoosters and Reserve look up the current room by this name, so it must be set
    // before they are called.
    _room = room;
    Observe();
}

// ---- The street --------------------------------------------------------------------------------------------------

void Player::WorkStreet()
{
    for (int step = 0; step < MostPurchases; ++step) {
        // Each round starts without a goal, so one that is left at the end was set by the last
        // attempt and is still out of reach.
        _goal.reset();
        if (BuildOnClearedPlot()) {
            continue;
        }
        // While a cleared plot waits for money, no further plot is cleared, which would spend gems
        // the building may need.
        if (!_goal && ClearNextPlot()) {
            continue;
        }
        // With no goal there is nothing left to do here. If the bank supplies the whole sum, the
        // next round tries the same purchase again.
        if (!_goal || !BuyInBank(*_goal)) {
            break;
        }
    }
    Observe();
}

/// Chooses, among the rooms that the plot can hold, the one that the fewest bank purchases would pay for, but the
/// first room that earns gems before any other.
bool Player::BuildOnClearedPlot()
{
    const auto record = _driver.Preferences()->ReadCommitted("Roadmap");
    const auto plots = Engine::Json::Deserialize<std::vector<Game::RoadmapSaveData>>(record.value_or("[]"));
    const Engine::Instant now = _driver.Clock().now;
    for (int index = 0;; ++index) {
        const auto plot = Component<Game::UnlockedItem>(fmt::format("UnlockedItem[{}]", index));
        if (!plot) {
            return false;
        }
        const auto held = std::ranges::find(plots, plot->NameKey(), &Game::RoadmapSaveData::BuildKey);
        // Passes over plots that are not in the save, already hold a room or are still being
        // cleared. The first one that remains settles the result: each path below returns.
        if (held == plots.end() || !held->RoomKey.empty() ||
            !EndOf(Bus(), Game::TrashClearTimerKey(plot->NameKey()), now)) {
            continue;
        }
        Run(fmt::format("tap UnlockedItem[{}]._interact", index));
        Run("wait 1");
        std::optional<int> choice;
        float fewest = 0;
        for (int room = 0;; ++room) {
            const auto button = Component<Game::IncorporatedChoseBtn>(fmt::format("IncorporatedChoseBtn[{}]", room));
            if (!button) {
                break;
            }
            if (button->IsPurchased()) {
                continue;
            }
            const Game::MoneyContainer& money = *button->Room()->MoneyContainer;
            const float missing = std::max(0.0F, button->Price() - Bus().GetCurrentCoins(money.MoneyKey));
            // A price of 1000 with 400 in hand, a rate of 50 and an income of 10 counts as 600 /
            // 60 = 10 purchases.
            float purchases = missing / (money.MoneyOutputRate + Bus().GetCurrentCPS(money.MoneyKey));
            // Every clearing is paid in gems, so a room that earns them comes before all others.
            if (money.MoneyKey == PlotCurrency && Bus().GetCurrentCPS(PlotCurrency) <= 0) {
                // Below any count the formula gives for positive rates, because missing is never
                // negative.
                purchases = -1;
            }
            // On a tie the earlier room stays, so among several that are affordable now the first
            // is taken.
            if (!choice || purchases < fewest) {
                choice = room;
                fewest = purchases;
            }
        }
        // All the rooms on offer are bought already. No goal is set, so WorkStreet can go on to
        // clear a plot.
        if (!choice) {
            Run("tap IncorporatedChosePopup._returnCross");
            Run("wait 1");
            return false;
        }
        const auto button = Component<Game::IncorporatedChoseBtn>(fmt::format("IncorporatedChoseBtn[{}]", *choice));
        const std::string currency = button->Room()->MoneyContainer->MoneyKey;
        const float price = button->Price();
        if (Bus().GetCurrentCoins(currency) >= price) {
            Run(fmt::format("tap IncorporatedChoseBtn[{}]._btn", *choice));
            Pay(currency, std::trunc(price));
            Run("wait 1");
            Settle();
            return true;
        }
        _goal = Goal{.currency = currency, .amount = price};
        Run("tap IncorporatedChosePopup._returnCross");
        Run("wait 1");
        return false;
    }
}

bool Player::ClearNextPlot()
{
    const auto record = _driver.Preferences()->ReadCommitted("Roadmap");
    const auto plots = Engine::Json::Deserialize<std::vector<Game::RoadmapSaveData>>(record.value_or("[]"));
    for (int index = 0;; ++index) {
        const auto plot = Component<Game::UnlockedItem>(fmt::format("UnlockedItem[{}]", index));
        if (!plot) {
            return false;
        }
        // A plot in the save has been dealt with before, whether its clearing is still running or
        // done. Only the first one not in it is tried.
        if (std::ranges::find(plots, plot->NameKey(), &Game::RoadmapSaveData::BuildKey) != plots.end()) {
            continue;
        }
        Run(fmt::format("tap UnlockedItem[{}]._interact", index));
        Run("wait 1");
        const float price = Component<Game::ClearPopup>("ClearPopup")->Price();
        if (Bus().GetCurrentCoins(PlotCurrency) >= price) {
            Run("tap ClearPopup._confirmBtn");
            Pay(PlotCurrency, std::trunc(price));
            Run("wait 1");
            Settle();
            return true;
        }
        // The popup is closed again without buying, and the price becomes what the player saves
        // for.
        _goal = Goal{.currency = PlotCurrency, .amount = price};
        Run("tap ClearPopup._rejectBtn");
        Run("wait 1");
        return false;
    }
}

/// Buys the goal's currency when one payer can buy all that is missing at the rates on show, with the payer that this
/// costs the smallest share of its balance.
bool Player::BuyInBank(const Goal& goal)
{
    // Nothing to buy counts as success, and the bank is not opened.
    const float missing = goal.amount - Bus().GetCurrentCoins(goal.currency);
    if (missing <= 0) {
        return true;
    }
    Run("tap BankBrain._bankBtn");
    Run("wait 1");
    Settle();
    bool bought = false;
    for (int row = 0; !bought; ++row) {
        const std::string rowTarget = fmt::format("BankUIElement[{}]", row);
        const auto element = Component<Game::View::BankUIElement>(rowTarget);
        if (!element) {
            break;
        }
        const Game::MoneyContainer& out = *element->Config()->OutMoney;
        if (out.MoneyKey != goal.currency) {
            continue;
        }
        std::optional<int> payer;
        int purchases = 0;
        float price = 0;
        float share = 0;
        for (int index = 0;; ++index) {
            const auto button =
                Component<Game::View::ExchangeBtn>(fmt::format("{}._exchangeBtns[{}]", rowTarget, index));
            if (!button) {
                break;
            }
            const Game::MoneyContainer& pays = *button->Config();
            Game::BankArrow arrow{};
            const float each = Game::MoneyContainerExtentions::GetBankPrice(pays, Bus(), out, arrow);
            // Rounded up, so that the last purchase covers the rest: 950 missing at 200 a purchase
            // takes 5.
            int count =
                static_cast<int>(std::ceil(missing / Game::MoneyContainerExtentions::GetBankBuy(pays, Bus(), out)));
            const float balance = Bus().GetCurrentCoins(pays.MoneyKey);
            // What no room earns is bought in parts, with up to half of the payer's balance at a time.
            if (Bus().GetCurrentCPS(goal.currency) <= 0 && pays.MoneyKey != goal.currency) {
                // With a balance of 1000 and a price of 120, at most 500 / 120 = 4 purchases are
                // made, even if 5 are needed. The rest is left for a later visit.
                count = std::min(count, static_cast<int>(balance / 2 / each));
            }
            const float cost = each * static_cast<float>(count);
            // The cap above can bring the count to 0, which rules the payer out. At a positive
            // price an empty balance fails the cost test, so it is never divided by. A cost of 300
            // out of 1000 beats 50 out of 100, since only the share counts.
            if (count > 0 && cost <= balance && count <= MostPurchases && (!payer || cost / balance < share)) {
                payer = index;
                purchases = count;
                price = each;
                share = cost / balance;
            }
        }
        if (payer) {
            const auto button =
                Component<Game::View::ExchangeBtn>(fmt::format("{}._exchangeBtns[{}]", rowTarget, *payer));
            const std::string currency = button->Config()->MoneyKey;
            for (int purchase = 0; purchase < purchases; ++purchase) {
                Run(fmt::format("tap {}._exchangeBtns[{}]", rowTarget, *payer));
                Pay(currency, price);
            }
            bought = true;
        }
    }
    Run("tap BankBrain._closeCross");
    Run("wait 1");
    Settle();
    // A purchase in parts leaves the goal unmet and gives false, which ends WorkStreet's loop with
    // the goal still set.
    return bought && Bus().GetCurrentCoins(goal.currency) >= goal.amount;
}

// ---- A room ------------------------------------------------------------------------------------------------------

void Player::TapFor(Seconds span)
{
    // Rounded down: the 2.5 s of a new player make 12 taps, and a span under 0.2 s makes none.
    const int taps = static_cast<int>(span.count() * TapsPerSecond);
    for (int tap = 0; tap < taps; ++tap) {
        if (Playtest::AdvanceNarrative(_driver) || Playtest::FindTransition()) {
            Settle();
        }
        try {
            // Goes straight to the finger and not through Run, so a trace is not filled with
            // single taps, and a missed one does not print the tree.
            Playtest::Finger(_driver).Tap(Target("RoomBrain._clickBtn"));
        } catch (const std::runtime_error&) {
            // A tip has come up over the room: it is read, and the next tap goes through.
            Settle();
        }
        for (int frame = 0; frame < FramesBetweenTaps; ++frame) {
            _driver.RunFrame();
        }
        // True at the 5th tap, the 10th and so on, about once a second, so that milestones are
        // noticed soon after they happen.
        if (tap % TapsPerSecond == TapsPerSecond - 1) {
            Observe();
        }
    }
}

const Game::Balancer& Player::RoomOf(const std::string& room) const
{
    // Loaded at the first call and kept for the rest of the program. An unknown room name throws.
    static const auto rooms = Engine::Runtime::Get<Engine::Content>().Load<Game::NewRoomsData>("config/economy/rooms");
    const auto found = rooms->Find(room);
    if (!found) {
        throw std::runtime_error("no room " + room);
    }
    return *found;
}

// The money that shopping in this room must leave untouched. It is the goal's whole amount or
// nothing, and it needs _room to be set.
float Player::Reserve() const
{
    if (!_goal) {
        return 0;
    }
    // Bus() is not const and cannot be called from here.
    auto& bus = *Playtest::RootServices().Resolve<Game::IBusService>();
    const Game::Balancer& room = RoomOf(_room);
    const std::string& currency = room._moneyKey();
    // A goal in another currency does not hold back spending in this one.
    if (_goal->currency != currency) {
        return 0;
    }
    const float tapping = room.ClickConfig->GetClickIncome(bus.GetClick(currency)) * TapsPerSecond;
    const float perSecond = bus.GetCurrentCPS(currency) + tapping;
    const float missing = _goal->amount - bus.GetCurrentCoins(currency);
    // With 3000 missing, an income of 4 and 5 a second from tapping, 300 s bring 2700: too little,
    // so nothing is reserved. At an income of 6 they bring 3300, and the full amount is kept.
    return missing <= perSecond * static_cast<float>(SavingHorizon.count()) ? _goal->amount : 0;
}

void Player::Shop()
{
    BuyProps(Reserve());
}

/// The cheapest level first, whether of a prop or of the tap, until the money above the reserve runs out.
void Player::BuyProps(float reserve)
{
    const Game::Balancer& room = RoomOf(_room);
    const std::string& currency = room._moneyKey();
    // Reads the balance at each call, because each purchase lowers it. Below the reserve it is
    // negative, and nothing is bought.
    const auto spare = [&] { return Bus().GetCurrentCoins(currency) - reserve; };

    Run("tap ShopTypeSelector._localRoomShopButton");
    Run("wait 0.5");
    Settle();
    float cheapestProp = std::numeric_limits<float>::infinity();
    for (int purchase = 0; purchase < MostPurchases; ++purchase) {
        std::optional<int> best;
        // Reset and searched anew after each purchase, as the last one may have changed the
        // prices. The value of the final round also limits the tap levels further down.
        cheapestProp = std::numeric_limits<float>::infinity();
        for (int row = 0;; ++row) {
            const auto button = Component<Game::RoomShopBtn>(fmt::format("RoomShopBtn[{}]", row));
            if (!button) {
                break;
            }
            const Game::ShopBtnData& data = button->CashedData();
            const auto upgrade = Component<Engine::Button>(fmt::format("RoomShopBtn[{}]._upgrade", row));
            if (data.IsMax || data.Price < 0 || !upgrade || !upgrade->IsInteractable()) {
                continue;
            }
            if (std::trunc(data.Price) < cheapestProp) {
                cheapestProp = std::trunc(data.Price);
                best = row;
            }
        }
        const float tapPrice = room.ClickConfig->GetClickPrice(Bus().GetClick(currency));
        // Also stops when the next tap level is cheaper than any prop; those are bought below,
        // once the list is closed.
        if (!best || cheapestProp > spare() || tapPrice < cheapestProp) {
            break;
        }
        Run(fmt::format("tap RoomShopBtn[{}]._upgrade", *best));
        Pay(currency, cheapestProp);
        _record.Reach("first prop", Now());
        Settle();
    }
    Run("tap ShopTypeSelector._closeLocalRoomShopButtons[0]");
    Settle();

    // A tap level that costs less than any prop comes first.
    for (int purchase = 0; purchase < MostPurchases; ++purchase) {
        const float price = std::trunc(room.ClickConfig->GetClickPrice(Bus().GetClick(currency)));
        // With the cheapest prop at 50, tap levels at 30 and 45 are bought and one at 68 is not.
        // Props get their next turn at the next visit. If no prop is for sale the limit is
        // infinite, and only the spare money counts.
        if (price > spare() || price > cheapestProp || !IsThere("ClickUpgrater._upgradeBtn")) {
            break;
        }
        Run("tap ClickUpgrater._upgradeBtn");
        Pay(currency, price);
        Settle();
    }
}

/// A booster is worth its price when what it adds while it runs is more.
void Player::BuyBoosters()
{
    const Game::Balancer& room = RoomOf(_room);
    const std::string& currency = room._moneyKey();
    // Taken once, before any booster lowers the balance it is worked out from.
    const float reserve = Reserve();
    Run("tap ShopTypeSelector._boostersShopButton");
    Run("wait 0.5");
    Settle();
    for (int row = 0;; ++row) {
        const auto button = Component<Game::BoosterBtn>(fmt::format("BoosterBtn[{}]", row));
        if (!button) {
            break;
        }
        const Game::BoosterData& data = button->Data();
        const float passive = data.WorksOnPassiveIncome ? Bus().GetCurrentCPS(currency, _room) : 0.0F;
        const float tapping =
            data.WorksOnClickIncome ? room.ClickConfig->GetClickIncome(Bus().GetClick(currency)) * TapsPerSecond : 0.0F;
        // A coefficient of 2, a duration count of 60 and an income of 8 make a gain of 960: a
        // price of 900 is paid, one of 960 is not.
        const float gain = data.Coefficient * static_cast<float>(data.Duration().count()) * (passive + tapping);
        const float price = button->BoosterPrice();
        // A booster that is turned down does not end the look, since a later one may still pay
        // off. Each is bought at most once.
        if (button->IsCoolingDown() || price <= 0 || price >= gain ||
            price > Bus().GetCurrentCoins(currency) - reserve) {
            continue;
        }
        Run(fmt::format("tap BoosterBtn[{}]._btn", row));
        Pay(currency, price);
        Settle();
    }
    Run("tap ShopTypeSelector._closeBoosterButtons[0]");
    Settle();
}

// ---- What the player keeps track of --------------------------------------------------------------------------------

/// Notes the balances now and then, and each plot that has been cleared or built on since the last look, at the time
/// it was done.
void Player::Observe()
{
    const Moment now = Now();
    if (now.played >= _nextSample) {
        Sample sample{.at = now};
        for (const std::string& currency : Currencies) {
            sample.balances[currency] = Bus().GetCurrentCoins(currency);
            sample.incomes[currency] = Bus().GetCurrentCPS(currency);
        }
        _record.samples.push_back(std::move(sample));
        // Counted from this sample and not on a fixed grid: one taken at 23 s puts the next at 33
        // s or later.
        _nextSample = now.played + SampleEvery;
    }

    const auto momentOf = [&](Engine::Instant at) {
        // What finished while the player was away counts, in play time, as done at the start of
        // this session. Calendar time keeps the true moment, which may lie hours earlier.
        const Seconds inSession = std::max<Seconds>(Seconds(at - _sessionStart), 0s);
        return Moment{.played = _played + inSession, .calendar = at - _start};
    };
    const auto record = _driver.Preferences()->ReadCommitted("Roadmap");
    const auto plots = Engine::Json::Deserialize<std::vector<Game::RoadmapSaveData>>(record.value_or("[]"));
    const Engine::Instant clock = _driver.Clock().now;
    for (const Game::RoadmapSaveData& plot : plots) {
        if (const auto cleared = EndOf(Bus(), Game::TrashClearTimerKey(plot.BuildKey), clock)) {
            _record.Reach("first plot cleared", momentOf(*cleared));
        }
        if (plot.RoomKey.empty()) {
            continue;
        }
        // The first room of a currency has no building time.
        const auto built = EndOf(Bus(), Game::IncorpBuildTimerKey(plot.BuildKey), clock);
        // Either the building timer has run out or there is none. A timer that is still running
        // fails both tests, and the plot is looked at again next time.
        if (built || !Bus().GetTimerData(Game::IncorpBuildTimerKey(plot.BuildKey))) {
            const Moment at = built ? momentOf(*built) : now;
            _record.Reach("first room built", at);
            // BuiltRooms gets the room back from this name, so the suffix must stay the same in
            // both places.
            _record.Reach(plot.RoomKey + " built", at);
        }
    }
}

bool Player::AllBuilt() const
{
    // True for an empty list as well, so the milestones must be in the record from the start, or
    // Play would end before its first session.
    return std::ranges::all_of(_record.milestones, [](const Milestone& each) { return each.reached.has_value(); });
}

std::vector<std::string> Player::BuiltRooms() const
{
    std::vector<std::string> rooms{BaseRoom};
    for (const Milestone& milestone : _record.milestones) {
        // Room names are read from the milestones: "Attic built", once reached, gives "Attic". The
        // general "first room built" ends the same way but names no room, so it is left out.
        const auto suffix = milestone.name.rfind(" built");
        if (milestone.reached && milestone.name != "first room built" && suffix != std::string::npos) {
            rooms.push_back(milestone.name.substr(0, suffix));
        }
    }
    return rooms;
}

/// The built room that earns the most of the currency needed next; the first room when none earns it.
std::string Player::BestRoom()
{
    std::string best = BaseRoom;
    // Below zero, so that a room of the right currency is chosen even while it earns nothing by
    // itself: tapping there still brings that currency in.
    float bestIncome = -1;
    for (const std::string& room : BuiltRooms()) {
        const std::string& currency = RoomOf(room)._moneyKey();
        if (_goal && currency == _goal->currency && Bus().GetCurrentCPS(currency, room) > bestIncome) {
            best = room;
            bestIncome = Bus().GetCurrentCPS(currency, room);
        }
    }
    return best;
}

} // namespace Pace
