/*
 * Script commands that tap, drag and turn the wheel, each with a finger made for that one command.
 * Making the finger comes first and throws when the game is closed or paused. Dragging and
 * flinging share one function and differ only in the rest before the finger lifts.
 */
#include "playtest/finger.hpp"
#include "playtest/script/command.hpp"
#include "playtest/target.hpp"

namespace Playtest {
namespace {

using Engine::Seconds;
using Engine::Vec2;

/// Long enough for a scroll view to forget the finger's speed.
constexpr Seconds RestAfterDrag{0.4};

Vec2 ReadVector(Arguments& arguments)
{
    // Initialisers in braces are evaluated from left to right, so X is read before Y. Arguments in
    // an ordinary call would not promise that.
    return {arguments.Number(), arguments.Number()};
}

void Tap(Driver& driver, Arguments& arguments)
{
    Finger finger(driver);
    const Target target(arguments.Word());
    for (auto count = arguments.IsEmpty() ? 1 : arguments.Count(); count > 0; --count) {
        finger.Tap(target);
    }
}

void Drag(Driver& driver, Arguments& arguments, Seconds rest)
{
    Finger finger(driver);
    const Vec2 from = CenterOf(Target(arguments.Word()));
    finger.Drag(from, ReadVector(arguments), rest);
}

void TurnWheel(Driver& driver, Arguments& arguments)
{
    Finger finger(driver);
    const Vec2 point = CenterOf(Target(arguments.Word()));
    finger.TurnWheel(point, {0, arguments.Number()});
}

const bool added = AddCommands({
    {"tap", "TARGET [COUNT]", Tap},
    {"tap-at", "X Y", [](Driver& driver, Arguments& arguments) { Finger(driver).TapAt(ReadVector(arguments)); }},
    {"drag", "TARGET DX DY", [](Driver& driver, Arguments& arguments) { Drag(driver, arguments, RestAfterDrag); }},
    {"fling", "TARGET DX DY", [](Driver& driver, Arguments& arguments) { Drag(driver, arguments, Seconds(0)); }},
    {"wheel", "TARGET NOTCHES", TurnWheel},
});

} // namespace
} // namespace Playtest
