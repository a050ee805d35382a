/*
 * Commands that let a script look at the game: the state of one target, the tree of active
 * objects, a screenshot and some counts. Tree gets each line from the Describe for objects, which
 * calls the one for components. Stats draws a frame and wraps the answer of Alive in a JSON
 * object.
 */
#include "engine/async/scheduler.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/input/pressable.hpp"
#include "engine/ui/label.hpp"
#include "framework/customization/spine_skin_controller.hpp"
#include "playtest/script/command.hpp"
#include "playtest/target.hpp"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

namespace Playtest {
namespace {

using namespace Engine;

// Answers and tree entries take one line each, so a line break inside a label has to be escaped.
std::string OnOneLine(std::string text)
{
    // The search resumes at the replaced spot; the new text is a backslash and an "n", so it is
    // not matched again and the loop ends.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

/// The component that a field refers to, or one of the object that is named.
template <class T>
Ref<T> Seen(const Ref<SceneEntity>& entity)
{
    const auto object = entity.As<SceneObject>();
    return object ? object->GetComponent<T>() : entity.As<T>();
}

/// What a dressed character wears, slot by slot: `hat=beanie:red top=tee_shirt`.
std::string Look(const Quorbel::Customization::SpineSkinController& character)
{
    const auto& colours = character.GetSkinConfiguration().second;
    std::string look;
    for (const auto& [slot, item] : character.Items()) {
        look += fmt::format("{}{}={}", look.empty() ? "" : " ", slot, item);
        // Colours are looked up by item, not by slot; an item without one is written without the
        // colon.
        if (const auto colour = colours.find(item); colour != colours.end()) {
            look += ":" + colour->second;
        }
    }
    return look;
}

std::string Read(Driver& driver, Arguments& arguments)
{
    driver.RequireRunning();
    const Ref<SceneEntity> found = Target(arguments.Word()).Find();
    if (!found) {
        // A target that is not found is a valid answer here, not an error.
        return "hidden";
    }
    // The order of these checks decides the answer: an object with both a label and a button reads
    // as its text, not as "enabled".
    if (const auto label = Seen<Label>(found)) {
        return label->IsEnabled() ? OnOneLine(label->Text()) : "hidden";
    }
    if (const auto button = Seen<Pressable>(found)) {
        return button->Responds() ? "enabled" : "disabled";
    }
    if (const auto character = Seen<Quorbel::Customization::SpineSkinController>(found)) {
        return Look(*character);
    }
    return "shown";
}

std::string Describe(const Component& component)
{
    // Falls back to the C++ type name for a component without a registered type.
    const ComponentType* type = ComponentType::Of(component);
    std::string text = type ? std::string(type->name) : TypeName(typeid(component));
    const auto* control = dynamic_cast<const PointerHandler*>(&component);
    // Being switched off is tested first, so "(disabled)" means an enabled control that does not
    // respond. A label shows its text only when neither applies.
    if (!component.IsEnabled()) {
        text += "(off)";
    } else if (control && !control->Responds()) {
        text += "(disabled)";
    } else if (const auto* label = dynamic_cast<const Label*>(&component)) {
        text += fmt::format(" \"{}\"", OnOneLine(label->Text()));
    }
    return text;
}

std::string Describe(const SceneObject& object)
{
    const Rect bounds = object.Transform().WorldBounds();
    std::string text =
        fmt::format("{} [{},{} {}x{}]", object.Name(), std::lround(bounds.position.x), std::lround(bounds.position.y),
                    std::lround(bounds.size.x), std::lround(bounds.size.y));
    for (const auto& component : object.Components()) {
        text += ' ' + Describe(*component);
    }
    return text;
}

std::string Tree(Driver& driver, Arguments& arguments)
{
    driver.RequireRunning();
    // Without an argument there is no top, and every active object is listed.
    const Ref<SceneObject> top = arguments.IsEmpty() ? nullptr : Target(arguments.Word()).Object();
    std::vector<std::string> lines;
    int topDepth = 0;
    VisitActiveObjects([&](SceneObject& object, int depth) {
        if (!top || object.IsWithin(*top)) {
            // The first listed object sets the left margin: if it lies at depth 3, a child at
            // depth 4 is indented by 2 spaces.
            topDepth = lines.empty() ? depth : topDepth;
            lines.push_back(fmt::format("{:{}}{}", "", 2 * (depth - topDepth), Describe(object)));
        }
    });
    return fmt::to_string(fmt::join(lines, "\n"));
}

void Shot(Driver& driver, Arguments& arguments)
{
    // Made absolute first, so that a bare file name also has a parent folder to create.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Word());
    driver.Draw();
    std::filesystem::create_directories(file.parent_path());
    driver.Display().SaveScreenshot(file);
}

std::string Alive(Driver& driver, Arguments&)
{
    driver.RequireRunning();
    // Gives the JSON members without braces, so that Stats can put its own beside them.
    return fmt::format(R"("objects":{},"tasks":{},"subscriptions":{})", Runtime::Get<SceneManager>().ObjectCount(),
                       Runtime::Get<Scheduler>().TaskCount(), LiveListenerCount());
}

std::string Stats(Driver& driver, Arguments& arguments)
{
    // Draws first, so that there is a current frame whose draw calls can be read.
    driver.Draw();
    return fmt::format(R"({{{},"draw_calls":{}}})", Alive(driver, arguments), Runtime::Get<Graphics>().DrawCalls());
}

const bool added = AddCommands({
    {"read", "TARGET", Read},
    {"tree", "[TARGET]", Tree},
    {"shot", "FILE.png", Shot},
    {"stats", "", Stats},
    {"alive", "", Alive},
});

} // namespace
} // namespace Playtest
