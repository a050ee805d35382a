/*
 * Parses a map of times and texts into keys. ForEachKey checks each time before passing it on with
 * its text, and ReadKey takes the numbers first and leaves the remaining words to ReadEase.
 */
#include "engine/animation/keyframes.hpp"

#include "engine/assets/content_reader.hpp"

#include <sstream>

namespace Engine::Detail {
namespace {

void ReadEase(std::istream& words, const Node& text, Ease& ease, const ContentContext& context)
{
    // When nothing follows the numbers, the read fails and the key keeps its preset easing. From
    // "0 -90 OutQuad" the name left is "OutQuad".
    if (std::string name; std::getline(words >> std::ws, name)) {
        ease = ReadContent<Ease>(Node(text.Where(), name), context);
    }
}

} // namespace

void ForEachKey(const Node& keys, const ContentContext& context, FunctionRef<void(Seconds, const Node&)> visit)
{
    std::optional<Seconds> previous;
    for (const auto& [when, text] : keys.Entries()) {
        const auto time = ReadContent<Seconds>(when, context);
        if (time < Seconds::zero()) {
            when.Fail("the key at " + when.Text() + " lies outside the animation");
        }
        // Equal times are refused too. Keyframes::Latest searches by bisection, which needs the
        // keys in rising order.
        if (previous && time <= *previous) {
            when.Fail("the key at " + when.Text() + " is not later than the one before it");
        }
        visit(time, text);
        previous = time;
    }
}

void ReadKey(const Node& text, float& value, Ease& ease, const ContentContext& context)
{
    std::istringstream words(text.Text());
    if (!(words >> value)) {
        text.Fail("this key needs a number");
    }
    ReadEase(words, text, ease, context);
}

void ReadKey(const Node& text, Vec2& value, Ease& ease, const ContentContext& context)
{
    std::istringstream words(text.Text());
    if (!(words >> value.x >> value.y)) {
        text.Fail("this key needs x and y");
    }
    ReadEase(words, text, ease, context);
}

} // namespace Engine::Detail
