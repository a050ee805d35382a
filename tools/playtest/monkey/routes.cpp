/*
 * Finds the way to the main menu, the street or the room by pressing only what a finger could
 * reach. In each round `GoTo` looks for its destination's landmark; while that cannot be pressed,
 * `FollowSignposts` uses the first fitting row of `Signposts`, and the game then runs for a
 * moment. No route is remembered between rounds, so a popup that opens on the way is dealt with in
 * the next one. `LeadsBack` and `LeadsAside` read the same table for the monkey's `Aim`, so a new
 * row can change how it wanders too.
 */
#include "playtest/monkey/routes.hpp"

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/input/pointer_handler.hpp"
#include "playtest/driver.hpp"
#include "playtest/finger.hpp"
#include "playtest/obstacles.hpp"
#include "playtest/target.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Playtest {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// Where pressing a control leads; one can lead towards more than one place. `Aside` is off every way: into the
/// wardrobe or the arcade, which the monkey mostly passes over, as it does the ways back, so that it plays the rest as
/// well.
enum Leads : unsigned { Past = 1, Back = 2, ToRoom = 4, ToStreet = 8, Aside = 16 };

// `control` is the name that `Target` looks up, `leads` a mask tested against the way wanted, and
// `drag` an offset from the control's center.
struct Signpost {
    const char* control;
    Leads leads;
    /// None for a tap.
    Vec2 drag{0.0F};
};

/// Each screen and popup has a row for its way out. The first control that a finger can reach is used.
constexpr Signpost Signposts[] = {
    {"HouseAdvertScreen._continueButton", Leads::Past},
    {"NeutralScreenManager._applyButton", Leads::Past},
    {"SnapScrolling._scrollRect", Leads::Past, {0, -300}},
    {"Narrative._nextButton", Leads::Past},
    {"InfoMessagePopup._closeButton", Leads::Past},
    {"ErrorMessagePopup._closeButton", Leads::Past},
    {"SettingsScreen._cancelButton[0]", Leads::Past},
    {"RateMePopup._closeButton", Leads::Past},
    {"OurGamesScreen._closeButton", Leads::Past},
    {"RaitingPopup._closeButtons[0]", Leads::Past},
    {"DailyRewardPopup._calmButton", Leads::Past},
    {"DailyRewardScreen._close", Leads::Past},
    {"DonateScreen._close", Leads::Past},
    {"ConfirmationPopup._closeButton", Leads::Past},
    {"EventEnterPopup.CancelButton", Leads::Past},
    {"EventRewardScreen.ClaimButton", Leads::Past},
    {"ExitConfirmationPopup.ConfrimButton", Leads::Past},
    {"BankBrain._closeCross", Leads::Past},
    {"ClearPopup._rejectBtn", Leads::Past},
    {"IncorporatedChosePopup._returnCross", Leads::Past},
    {"PlayerCustomizationScreen.CloseButton", Leads(Leads::Back | Leads::ToStreet | Leads::ToRoom)},
    {"PlayerAvatarScreen.ReturnButton", Leads(Leads::Back | Leads::ToStreet | Leads::ToRoom)},
    {"MiniGameResultScreen._getButton", Leads(Leads::Back | Leads::ToStreet | Leads::ToRoom)},
    {"MiniGameScreen._roadmapBtn", Leads(Leads::Back | Leads::ToStreet | Leads::ToRoom)},
    {"RoomScreen._roadmapBtn[0]", Leads(Leads::Back | Leads::ToStreet)},
    {"CookingScreen.ExitButton", Leads(Leads::Back | Leads::ToStreet | Leads::ToRoom)},
    {"RoadmapScreen._mainMenuButton", Leads::Back},
    {"MainMenuScreen._playButton", Leads(Leads::ToRoom | Leads::ToStreet)},
    {"RoadmapBrain._baseRerudarBtn", Leads::ToRoom},
    {"MainMenuScreen._playerAvatarBtn", Leads::Aside},
    {"RoadmapScreen._customizationMenuButton", Leads::Aside},
    {"RoadmapBrain._playerAvatarBtn", Leads::Aside},
    {"PlayerAvatarScreen.OpenSkinCustomizationButton", Leads::Aside},
    {"RoadmapBrain._miniGamesButton", Leads::Aside},
};

struct Destination {
    const char* name;
    /// The player is there when this can be pressed.
    const char* landmark;
    // Rows that share a bit with this are followed, besides those marked `Past`.
    Leads way;
};

constexpr Destination MainMenu{"the main menu", "MainMenuScreen._playButton", Leads::Back};
constexpr Destination Room{"the room", "RoomScreen._roadmapBtn[0]", Leads::ToRoom};
constexpr Destination Street{"the street", "RoadmapScreen._mainMenuButton", Leads::ToStreet};

// Together these allow 360 rounds. Only the wait of each round is counted, so the time a drag
// takes comes on top.
constexpr Seconds Patience = 90s;
constexpr Seconds Glance = 250ms;

/// Where to press it, if it responds and nothing is in front of it.
std::optional<Vec2> FindPressable(const char* target)
{
    const auto control = Target(target).Find().As<PointerHandler>();
    if (!control || !control->Responds()) {
        return std::nullopt;
    }
    // Scrolls before measuring, as the center moves along with the view. Merely asking about a
    // control may therefore scroll it.
    ScrollIntoView(control->Object());
    const Vec2 center = control->Object().Transform().WorldBounds().Center();
    return IsReachableAt(control->Object(), center) ? std::optional(center) : std::nullopt;
}

void FollowSignposts(Driver& driver, Leads way)
{
    for (const auto& [control, leads, drag] : Signposts) {
        // `Past` is mixed into every way, since a popup has to be closed wherever one is heading.
        // Towards the street the mask is 8 | 1 = 9, and `RoomScreen._roadmapBtn[0]`, with 2 | 8 =
        // 10, shares a bit with it; towards the room the mask is 5 and shares none. No destination
        // has `Aside`, so those rows are not followed here.
        if (const auto point = (leads & (way | Leads::Past)) != 0 ? FindPressable(control) : std::nullopt) {
            Finger finger(driver);
            drag == Vec2(0) ? finger.TapAt(*point) : finger.Drag(*point, drag, Glance);
            // One press a call: it may change the screen, so the other rows are judged anew in the
            // next round.
            return;
        }
    }
}

std::string LoadedScenes()
{
    std::vector<std::string> addresses;
    for (const auto& scene : Runtime::Get<SceneManager>().Scenes()) {
        addresses.push_back(scene->address);
    }
    return fmt::to_string(fmt::join(addresses, ", "));
}

} // namespace

void GoTo(Driver& driver, Place place)
{
    const Destination& destination = place == Place::MainMenu ? MainMenu : place == Place::Room ? Room : Street;
    for (Seconds spent{}; spent < Patience; spent += Glance) {
        // Once the landmark can be pressed, nothing else is: the loop only waits for any
        // transition to pass. The landmark itself is left unpressed.
        if (!FindPressable(destination.landmark)) {
            FollowSignposts(driver, destination.way);
        } else if (!FindTransition()) {
            return;
        }
        driver.RunFor(Glance);
    }
    throw std::runtime_error(fmt::format("dead end: no way to {} in {} s; {}; the scenes are {}", destination.name,
                                         Patience.count(), FindTransition().value_or("nothing is in transition"),
                                         LoadedScenes()));
}

// Ways aside count as well, so `Aim` holds both back at the same odds. Controls are compared as
// objects, not by name.
bool LeadsBack(const SceneObject& control)
{
    return std::ranges::any_of(Signposts, [&](const Signpost& signpost) {
        return (signpost.leads & (Leads::Back | Leads::Aside)) != 0 &&
               ObjectOf(Target(signpost.control).Find()).Get() == &control;
    });
}

// Leaves out the plain ways back, as `Aim` uses this to choose what is worth scrolling to.
bool LeadsAside(const SceneObject& control)
{
    return std::ranges::any_of(Signposts, [&](const Signpost& signpost) {
        return (signpost.leads & Leads::Aside) != 0 && ObjectOf(Target(signpost.control).Find()).Get() == &control;
    });
}

// The kiosks have no row in `Signposts`, so once in view they are pressed without the odds that
// `LeadsBack` brings.
bool LiesFarAlongTheStreet(const SceneObject& control)
{
    // The fair's kiosks, at the far end of the street from the bank.
    constexpr const char* Kiosks[] = {"RoadmapEventButton[0]._button", "RoadmapEventButton[1]._button",
                                      "RoadmapEventButton[2]._button"};
    return std::ranges::any_of(Kiosks,
                               [&](const char* kiosk) { return ObjectOf(Target(kiosk).Find()).Get() == &control; });
}

} // namespace Playtest
