/*
 * Checks that visible labels fit their boxes and that buttons are big enough and on the canvas.
 * ExpectFits walks the active objects, skips the invisible ones, and collects the misfits so that
 * one error lists them together. ExpectTranslationsFit repeats that walk in each language.
 */
#include "engine/localization/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/input/pressable.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/viewport.hpp"
#include "playtest/script/command.hpp"
#include "playtest/target.hpp"

namespace Playtest {
namespace {

using namespace Engine;

/// A fingertip, in canvas units.
constexpr float SmallestButton = 126;
// Slack for rounding: a button side of 125.5 still passes.
constexpr float Tolerance = 0.5F;

bool IsVisible(const SceneObject& object)
{
    const auto canvas = object.GetComponent<Canvas>();
    const auto group = object.GetComponent<CanvasGroup>();
    const bool isHidden = (canvas && !canvas->IsEnabled()) || (group && group->IsEnabled() && group->Alpha() <= 0) ||
                          object.Transform().Scale() == Vec2(0);
    // Visibility is inherited, so one hidden ancestor hides everything below it.
    return !isHidden && (!object.Parent() || IsVisible(*object.Parent()));
}

bool IsOnCanvas(const Rect& bounds)
{
    // The size grows by twice the tolerance because the origin has moved back by one: a width of
    // 1000 runs from -0.5 to 1000.5.
    const Rect canvas{Vec2(-Tolerance), Runtime::Get<Viewport>().Size() + 2 * Tolerance};
    return canvas.Contains(bounds.position) && canvas.Contains(bounds.End());
}

std::optional<std::string> FindMisfit(const SceneObject& object)
{
    // The first misfit wins, so an object with an overflowing label is not checked further.
    if (const auto label = object.GetComponent<Label>(); label && label->IsEnabled() && label->Overflows()) {
        return fmt::format("\"{}\" overflows its box", label->Text());
    }
    const auto button = object.GetComponent<Pressable>();
    if (!button || !button->IsEnabled()) {
        return std::nullopt;
    }
    // The touch area is measured, not the drawn bounds, and its shorter side decides: 200x100 is
    // too small.
    const Vec2 size = object.Transform().LocalToWorld().Bounds(button->TouchArea()).size;
    if (std::min(size.x, size.y) < SmallestButton - Tolerance) {
        return fmt::format("{:.0f}x{:.0f} is too small for a finger", size.x, size.y);
    }
    // A button inside a scroll view may lie outside, since scrolling can bring it in.
    if (!IsOnCanvas(object.Transform().WorldBounds()) && !object.GetComponentInParents<ScrollView>()) {
        return "it leaves the canvas";
    }
    return std::nullopt;
}

void ExpectFits(Driver& driver, Arguments&)
{
    driver.RequireRunning();
    std::string misfits;
    VisitActiveObjects([&](SceneObject& object, int) {
        if (const auto misfit = IsVisible(object) ? FindMisfit(object) : std::nullopt) {
            misfits += fmt::format("\n  {}: {}", PathOf(object), *misfit);
        }
    });
    if (!misfits.empty()) {
        throw std::runtime_error("not everything fits" + misfits);
    }
}

void ExpectTranslationsFit(Driver& driver, Arguments& arguments)
{
    driver.RequireRunning();
    auto& localization = Runtime::Get<Localization>();
    const std::string before = localization.Language().Value();
    for (const std::string_view code : Localization::Languages) {
        localization.SetLanguage(std::string(code));
        // Lets the new texts take effect before they are measured.
        driver.RunFrame();
        ExpectFits(driver, arguments);
    }
    // Reached only when every language fits; a misfit leaves the game in the language where it was
    // found.
    localization.SetLanguage(before);
    driver.RunFrame();
}

const bool added = AddCommands({
    {"expect fits", "", ExpectFits},
    {"expect translations fit", "", ExpectTranslationsFit},
});

} // namespace
} // namespace Playtest
