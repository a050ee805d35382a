#pragma once

#include "engine/assets/content.hpp"
#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/serialization/fields.hpp"
#include "engine/serialization/node.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

/// What a value may refer to while it is being read.
struct ContentContext {
    Content& content;

    /// Finds an object of the scene or prefab being built. Assets have none to find.
    std::function<Ref<SceneObject>(const Node& name)> findObject;
};

/// How content spells a `T`. Strict: a wrong shape, an unknown field or a dangling reference is a `ContentError`.
/// A class with a spelling of its own has a member `void ReadFrom(const Node&, const ContentContext&)`.
template <class T>
struct ContentFormat;

template <class T>
concept ReadsItself =
    requires(T& value, const Node& node, const ContentContext& context) { value.ReadFrom(node, context); };

/// Reads over the given value: a record keeps the fields that the content leaves out; everything else is replaced.
template <class T>
void ReadContent(const Node& node, T& value, const ContentContext& context)
{
    if constexpr (ReadsItself<T>) {
        node.Blame([&] { value.ReadFrom(node, context); });
    } else {
        ContentFormat<T>::Read(node, value, context);
    }
}

template <class T>
T ReadContent(const Node& node, const ContentContext& context)
{
    T value{};
    ReadContent(node, value, context);
    return value;
}

namespace Detail {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, std::int64_t& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Color& value);   // "#RRGGBB" or "#RRGGBBAA"
void ReadPlain(const Node& node, Vec2& value);    // [x, y], or one number for both
void ReadPlain(const Node& node, Insets& value);  // [left, top, right, bottom], or one number for all
void ReadPlain(const Node& node, Seconds& value); // seconds, or a number with ms, s, min, h or d

[[noreturn]] void FailUnknown(const Node& name, std::string_view what, const std::string& known);

template <class T>
concept Plain = requires(const Node& node, T& value) { ReadPlain(node, value); };

} // namespace Detail

/// Fills the fields that a map names. A type without a field table takes none.
template <class T>
void ReadFields(const Node& node, T& record, const ContentContext& context)
{
    for (const Node::Entry& entry : node.Entries()) {
        bool found = false;
        std::string known;
        if constexpr (HasFields<T>) {
            ForEachField(record, [&](std::string_view name, auto& field) {
                if (name == entry.key.Text()) {
                    found = true;
                    ReadContent(entry.value, field, context);
                }
            });
            if (!found) {
                ForEachField(record, [&](std::string_view name, auto&) { known.append(" ").append(name); });
            }
        }
        if (!found) {
            Detail::FailUnknown(entry.key, "field", known);
        }
    }
}

template <Detail::Plain T>
struct ContentFormat<T> {
    static void Read(const Node& node, T& value, const ContentContext&) { Detail::ReadPlain(node, value); }
};

template <class T>
    requires(std::integral<T> && !Detail::Plain<T>)
struct ContentFormat<T> {
    static void Read(const Node& node, T& value, const ContentContext& context)
    {
        const auto number = ReadContent<std::int64_t>(node, context);
        if (!std::in_range<T>(number)) {
            node.Fail("the number is out of range");
        }
        value = static_cast<T>(number);
    }
};

template <>
struct ContentFormat<float> {
    static void Read(const Node& node, float& value, const ContentContext& context)
    {
        value = static_cast<float>(ReadContent<double>(node, context));
    }
};

template <class Count, class Period>
    requires(!Detail::Plain<std::chrono::duration<Count, Period>>)
struct ContentFormat<std::chrono::duration<Count, Period>> {
    using Span = std::chrono::duration<Count, Period>;

    static void Read(const Node& node, Span& value, const ContentContext& context)
    {
        value = std::chrono::duration_cast<Span>(ToTimeSpan(ReadContent<Seconds>(node, context)));
    }
};

template <NamedEnum T>
struct ContentFormat<T> {
    static void Read(const Node& node, T& value, const ContentContext&)
    {
        if (const auto parsed = ParseEnum<T>(node.Text())) {
            value = *parsed;
            return;
        }
        std::string known;
        ForEachEnumerator<T>([&](std::string_view name, T) { known.append(" ").append(name); });
        Detail::FailUnknown(node, "value", known);
    }
};

/// A record is a map of its fields. Its public `Validate()`, if it has one, runs afterwards.
template <HasFields T>
struct ContentFormat<T> {
    static void Read(const Node& node, T& record, const ContentContext& context)
    {
        ReadFields(node, record, context);
        if constexpr (requires { record.Validate(); }) {
            node.Blame([&] { record.Validate(); });
        }
    }
};

template <class T>
struct ContentFormat<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const ContentContext& context)
    {
        if (node.IsNull()) {
            value.reset();
        } else {
            ReadContent(node, value ? *value : value.emplace(), context);
        }
    }
};

template <class T>
struct ContentFormat<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, const ContentContext& context)
    {
        list.clear();
        for (const Node& item : node.Items()) {
            list.push_back(ReadContent<T>(item, context));
        }
    }
};

/// Any map. A `tsl::ordered_map` keeps the order in which the entries were written.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct ContentFormat<Map> {
    static void Read(const Node& node, Map& map, const ContentContext& context)
    {
        map.clear();
        for (const Node::Entry& entry : node.Entries()) {
            map.emplace(ReadContent<typename Map::key_type>(entry.key, context),
                        ReadContent<typename Map::mapped_type>(entry.value, context));
        }
    }
};

/// `null` is no asset, as a field that is left out: a list may have gaps.
template <std::derived_from<AAsset> T>
struct ContentFormat<Asset<T>> {
    static void Read(const Node& node, Asset<T>& asset, const ContentContext& context)
    {
        asset = node.IsNull() ? nullptr : context.content.Read<T>(node);
    }
};

} // namespace Engine
