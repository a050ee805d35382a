#pragma once

#include "engine/core/function_ref.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A fault in a content file. The message begins with the file and the line.
class ContentError final : public std::runtime_error {
public:
    ContentError(const SourceLocation& where, std::string_view problem);
};

/// One value of a parsed content file, which remembers where it was written. Asking it for a shape that it does not
/// have is a `ContentError`.
class Node final {
public:
    struct Entry;

    Node();
    explicit Node(SourceLocation where);
    Node(SourceLocation where, std::string text);
    Node(SourceLocation where, std::vector<Node> items);
    Node(SourceLocation where, std::vector<Entry> entries);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsScalar() const { return std::holds_alternative<std::string>(_value); }
    bool IsList() const { return std::holds_alternative<std::vector<Node>>(_value); }
    bool IsMap() const { return std::holds_alternative<std::vector<Entry>>(_value); }

    const std::string& Text() const;

    /// An empty value counts as an empty list.
    const std::vector<Node>& Items() const;

    /// In the order they were written. An empty value counts as an empty map.
    const std::vector<Entry>& Entries() const;

    /// The value under a map's key, or null.
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;

    const SourceLocation& Where() const { return _where; }
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs a check and gives this value's location to any error that has none.
    void Blame(FunctionRef<void()> check) const;

private:
    SourceLocation _where;
    /// One of the four shapes, and no room for the others: every value of every file that the game has read is kept.
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> _value;
};

struct Node::Entry {
    Node key;
    Node value;
};

} // namespace Engine
