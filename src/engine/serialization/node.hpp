#pragma once

#include "engine/core/function_ref.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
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
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Node();
    explicit Node(SourceLocation where);
    Node(SourceLocation where, std::string text);
    Node(SourceLocation where, std::vector<Node> items);
    Node(SourceLocation where, std::vector<Entry> entries);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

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
    Kind _kind = Kind::Null;
    SourceLocation _where;
    std::string _text;
    std::vector<Node> _items;
    std::vector<Entry> _entries;
};

struct Node::Entry {
    Node key;
    Node value;
};

} // namespace Engine
