#include "engine/serialization/node.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

ContentError::ContentError(const SourceLocation& where, std::string_view problem)
    : std::runtime_error(where.file ? fmt::format("{}:{}: {}", *where.file, where.line, problem) : std::string(problem))
{}

Node::Node() = default;

Node::Node(SourceLocation where) : _where(std::move(where)) {}

Node::Node(SourceLocation where, std::string text)
    : _kind(Kind::Scalar), _where(std::move(where)), _text(std::move(text))
{}

Node::Node(SourceLocation where, std::vector<Node> items)
    : _kind(Kind::List), _where(std::move(where)), _items(std::move(items))
{}

Node::Node(SourceLocation where, std::vector<Entry> entries)
    : _kind(Kind::Map), _where(std::move(where)), _entries(std::move(entries))
{}

const std::string& Node::Text() const
{
    if (!IsScalar()) {
        Fail(IsNull() ? "a value is missing" : "expected a single value");
    }
    return _text;
}

const std::vector<Node>& Node::Items() const
{
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return _items;
}

const std::vector<Node::Entry>& Node::Entries() const
{
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return _entries;
}

const Node* Node::Find(std::string_view key) const
{
    const auto found = std::ranges::find_if(Entries(), [key](const Entry& entry) { return entry.key._text == key; });
    return found == _entries.end() ? nullptr : &found->value;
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
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Engine
