#pragma once

#include "engine/serialization/fields.hpp"
#include "engine/serialization/json/time_text.hpp"
#include "engine/serialization/json/value.hpp"
#include "engine/serialization/json/writer.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The format of everything that is saved. Players' devices and cloud copies hold it, so it must not change.
namespace Engine::Json {

/// How a `T` is written, and how it is read over an existing value.
template <class T>
struct Format;

template <class T>
void Write(Writer& writer, const T& value)
{
    Format<T>::Write(writer, value);
}

template <class T>
void Read(const Value& json, T& value)
{
    Format<T>::Read(json, value);
}

template <class T>
std::string Serialize(const T& value)
{
    Writer writer;
    Write(writer, value);
    return std::move(writer).Take();
}

/// Throws `Error` for a text that is not JSON or has the wrong shape for a `T`.
template <class T>
T Deserialize(std::string_view text)
{
    T value{};
    Read(Value::Parse(text), value);
    return value;
}

namespace Detail {

bool EqualExactly(std::string_view left, std::string_view right);
bool EqualIgnoringCase(std::string_view left, std::string_view right);

template <class T>
void WriteMember(Writer& writer, std::string_view name, const T& value)
{
    writer.Key(name);
    Write(writer, value);
}

} // namespace Detail

template <>
struct Format<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static void Read(const Value& json, bool& value) { value = json.AsBool(); }
};

template <std::signed_integral T>
struct Format<T> {
    static void Write(Writer& writer, T value) { writer.Integer(value); }

    static void Read(const Value& json, T& value)
    {
        const std::int64_t number = json.AsInteger();
        if (!std::in_range<T>(number)) {
            throw Error(std::to_string(number) + " is out of range");
        }
        value = static_cast<T>(number);
    }
};

template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
struct Format<T> {
    static void Write(Writer& writer, T value) { writer.Unsigned(value); }

    static void Read(const Value& json, T& value)
    {
        const std::uint64_t number = json.AsUnsigned();
        if (!std::in_range<T>(number)) {
            throw Error(std::to_string(number) + " is out of range");
        }
        value = static_cast<T>(number);
    }
};

template <>
struct Format<float> {
    static void Write(Writer& writer, float value) { writer.Real(value); }
    static void Read(const Value& json, float& value) { value = json.AsFloat(); }
};

template <>
struct Format<double> {
    static void Write(Writer& writer, double value) { writer.Real(value); }
    static void Read(const Value& json, double& value) { value = json.AsDouble(); }
};

/// An enumeration is its number.
template <class T>
    requires std::is_enum_v<T>
struct Format<T> {
    static void Write(Writer& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }

    static void Read(const Value& json, T& value)
    {
        std::underlying_type_t<T> number{};
        Json::Read(json, number);
        value = static_cast<T>(number);
    }
};

/// A null is read as the empty string.
template <>
struct Format<std::string> {
    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
    static void Read(const Value& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
};

template <>
struct Format<DateTime> {
    static void Write(Writer& writer, const DateTime& value) { writer.String(FormatDateTime(value)); }
    static void Read(const Value& json, DateTime& value) { value = ParseDateTime(json.AsString()); }
};

template <>
struct Format<TimeSpan> {
    static void Write(Writer& writer, TimeSpan value) { writer.String(FormatTimeSpan(value)); }
    static void Read(const Value& json, TimeSpan& value) { value = ParseTimeSpan(json.AsString()); }
};

template <class T>
struct Format<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value)
    {
        value ? Json::Write(writer, *value) : writer.Null();
    }

    static void Read(const Value& json, std::optional<T>& value)
    {
        json.IsNull() ? value.reset() : Json::Read(json, value ? *value : value.emplace());
    }
};

/// The stored entries are appended to those that the list was made with.
template <class T>
struct Format<std::vector<T>> {
    static void Write(Writer& writer, const std::vector<T>& list)
    {
        writer.BeginArray();
        for (const T& item : list) {
            Json::Write(writer, item);
        }
        writer.EndArray();
    }

    static void Read(const Value& json, std::vector<T>& list)
    {
        for (const Value& stored : json.Items()) {
            T item{};
            Json::Read(stored, item);
            list.push_back(std::move(item));
        }
    }
};

/// Any map, in its own order, with its keys as text. The stored entries are set by key.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Format<Map> {
    using Key = typename Map::key_type;

    static void Write(Writer& writer, const Map& map)
    {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            Detail::WriteMember(writer, KeyText(key), value);
        }
        writer.EndObject();
    }

    static void Read(const Value& json, Map& map)
    {
        for (const Value& member : json.Members()) {
            typename Map::mapped_type value{};
            Json::Read(member, value);
            map.insert_or_assign(ParseKey(member.Name()), std::move(value));
        }
    }

private:
    static std::string KeyText(const Key& key)
    {
        if constexpr (std::same_as<Key, std::string>) {
            return key;
        } else if constexpr (NamedEnum<Key>) {
            return EnumName(key).empty() ? Serialize(key) : std::string(EnumName(key));
        } else {
            return Serialize(key);
        }
    }

    static Key ParseKey(const std::string& text)
    {
        if constexpr (std::same_as<Key, std::string>) {
            return text;
        } else if constexpr (NamedEnum<Key>) {
            const auto named = ParseEnum<Key>(text);
            return named ? *named : Deserialize<Key>(text);
        } else {
            return Deserialize<Key>(text);
        }
    }
};

/// A record is an object of its fields and then its computed properties. Reading matches names exactly and then
/// ignoring case; it skips the computed properties and the members that the record lacks, and leaves alone the fields
/// that the text lacks.
template <HasFields T>
struct Format<T> {
    static void Write(Writer& writer, const T& record)
    {
        const auto write = [&writer](std::string_view name, const auto& value) {
            Detail::WriteMember(writer, name, value);
        };
        writer.BeginObject();
        ForEachField(record, write);
        ForEachProperty(record, write);
        writer.EndObject();
    }

    static void Read(const Value& json, T& record)
    {
        for (const Value& member : json.Members()) {
            // A property that was written is not read back, also where a field's name differs from it only in case.
            if (!ReadMember(member, record, Detail::EqualExactly) && !HasProperty<T>(member.Name())) {
                ReadMember(member, record, Detail::EqualIgnoringCase);
            }
        }
    }

private:
    static bool ReadMember(const Value& member, T& record, bool (*matches)(std::string_view, std::string_view))
    {
        bool found = false;
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (!found && matches(name, member.Name())) {
                found = true;
                Json::Read(member, field);
            }
        });
        return found;
    }
};

/// Reads an object into a map with text keys, member by member: one that cannot be read is left out and handed to
/// `skip` with the reason, so that a damaged entry costs only itself. Throws `Error` when the value is no object.
template <class Map, class Skip>
    requires std::same_as<typename Map::key_type, std::string>
void ReadEach(const Value& json, Map& map, Skip&& skip)
{
    for (const Value& member : json.Members()) {
        try {
            typename Map::mapped_type value{};
            Read(member, value);
            map.insert_or_assign(member.Name(), std::move(value));
        } catch (const Error& error) {
            skip(member.Name(), error.what());
        }
    }
}

template <class First, class Second>
struct Format<std::pair<First, Second>> {
    static void Write(Writer& writer, const std::pair<First, Second>& pair)
    {
        Json::Write(writer, Items{pair.first, pair.second});
    }

    static void Read(const Value& json, std::pair<First, Second>& pair)
    {
        Items items{pair.first, pair.second};
        Json::Read(json, items);
        pair = {std::move(items.Item1), std::move(items.Item2)};
    }

private:
    struct Items {
        First Item1;
        Second Item2;

        ENGINE_FIELDS(Items, (), Item1, Item2)
    };
};

} // namespace Engine::Json
