#pragma once

#include "engine/animation/ease.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/core/time/duration.hpp"

#include <algorithm>
#include <vector>

namespace Engine {

class Node;
struct ContentContext;

namespace Detail {

void ForEachKey(const Node& keys, const ContentContext& context, FunctionRef<void(Seconds, const Node&)> visit);

void ReadKey(const Node& text, float& value, Ease& ease, const ContentContext& context);
void ReadKey(const Node& text, Vec2& value, Ease& ease, const ContentContext& context);

/// Anything else cannot be blended, so it takes no easing.
template <class T>
void ReadKey(const Node& text, T& value, Ease&, const ContentContext& context)
{
    ReadContent(text, value, context);
}

} // namespace Detail

/// A value that changes from key to key. As a field it is a map from rising times to values, each followed by an easing
/// if that is not the usual one: `{0: 0 0, .4: 0 -90 OutQuad}`.
template <class T>
struct Keyframes {
    struct Key {
        Seconds time{};
        T value{};
        /// How the value comes here from the key before.
        Ease ease = Ease::InOutSine;
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }
    Seconds End() const { return keys.empty() ? Seconds::zero() : keys.back().time; }

    /// The last key at or before a time, or null.
    const Key* Latest(Seconds time) const
    {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        return next == keys.begin() ? nullptr : &*(next - 1);
    }

    /// The first and last keys hold beyond their times. Without keys it stays at rest.
    T Sample(Seconds time, T rest) const
    {
        const Key* from = Latest(time);
        if (!from) {
            return keys.empty() ? rest : keys.front().value;
        }
        if (from == &keys.back()) {
            return from->value;
        }
        const Key& to = *(from + 1);
        const auto progress = static_cast<float>((time - from->time) / (to.time - from->time));
        return from->value + (to.value - from->value) * Evaluate(to.ease, progress);
    }

    void ReadFrom(const Node& node, const ContentContext& context)
    {
        keys.clear();
        Detail::ForEachKey(node, context, [&](Seconds time, const Node& text) {
            Key& key = keys.emplace_back(Key{.time = time});
            Detail::ReadKey(text, key.value, key.ease, context);
        });
    }
};

} // namespace Engine
