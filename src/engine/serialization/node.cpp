/*
 * Gives checked access to the shapes a parsed value can take. The readers test the variant first
 * and go through `Fail` on a mismatch, so the error carries the location of the node that was
 * asked. Lookup by key is built on `Entries`, so an empty value has no keys and a list or a scalar
 * is refused.
 */
#include "engine/serialization/node.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

// A default `SourceLocation` has no file; its message is then the bare problem, with no line.
ContentError::ContentError(const SourceLocation& where, std::string_view problem)
    : std::runtime_error(where.file ? fmt::format("{}:{}: {}", *where.file, where.line, problem) : std::string(problem))
{}

Node::Node() = default;

Node::Node(SourceLocation where) : _where(std::move(where)) {}

Node::Node(SourceLocation where, std::string text) : _where(std::move(where)), _value(std::move(text)) {}

Node::Node(SourceLocation where, std::vector<Node> items) : _where(std::move(where)), _value(std::move(items)) {}

Node::Node(SourceLocation where, std::vector<Entry> entries) : _where(std::move(where)), _value(std::move(entries)) {}

const std::string& Node::Text() const
{
    if (!IsScalar()) {
        Fail(IsNull() ? "a value is missing" : "expected a single value");
    }
    return std::get<std::string>(_value);
}

const std::vector<Node>& Node::Items() const
{
    static const std::vector<Node> None;
    if (IsNull()) {
        return None;
    }
    if (!IsList()) {
        Fail("expected a list");
    }
    return std::get<std::vector<Node>>(_value);
}

const std::vector<Node::Entry>& Node::Entries() const
{
    static const std::vector<Entry> None;
    if (IsNull()) {
        return None;
    }
    if (!IsMap()) {
        Fail("expected a map");
    }
    return std::get<std::vector<Entry>>(_value);
}

const Node* Node::Find(std::string_view key) const
{
    const std::vector<Entry>& entries = Entries();
    const auto found = std::ranges::find_if(entries, [key](const Entry& entry) {
        // Reads the variant directly, because `Text` would throw on a key that is not a scalar;
        // such a key simply never matches.
        const auto* text = std::get_if<std::string>(&entry.key._value);
        return text && *text == key;
    });
    return found == entries.end() ? nullptr : &found->value;
}

const Node& Node::At(std::string_view key) const
{
    const Node* value = Find(key);
    if (!value) {
        Fail(fmt::format("'{}' is missing", key));
    }
    return *value;
}

void Node::Fail(std::string_view problem) const
{
    throw ContentError(_where, problem);
}

void Node::Blame(FunctionRef<void()> check) const
{
    try {
        check();
    } catch (const ContentError&) {
        // `ContentError` is itself a `std::exception`, so without this clause the one below would
        // put a second location in front of its message.
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Engine
