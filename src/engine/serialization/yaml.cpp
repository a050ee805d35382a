/*
 * Turns YAML text into `Node` trees, replacing `$name` scalars with constants on the way. yaml-cpp
 * parses the text in `Load`, and `Convert` then walks the result recursively, giving nodes a file
 * and line. Both entry points share one `Converter`, which only refers to its constants, so they
 * must outlive it. Parser errors leave as `ContentError`.
 */
#include "engine/serialization/yaml.hpp"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace Engine {
namespace {

using Entries = std::vector<Node::Entry>;

const Node* FindIn(const Entries& entries, std::string_view key)
{
    const auto found = std::ranges::find_if(entries, [key](const auto& entry) { return entry.key.Text() == key; });
    return found == entries.end() ? nullptr : &found->value;
}

class Converter final {
public:
    Converter(std::string file, const Entries& constants)
        : _file(std::make_shared<const std::string>(std::move(file))), _constants(constants)
    {}

    YAML::Node Load(const std::string& text) const
    {
        try {
            const std::vector<YAML::Node> documents = YAML::LoadAll(text);
            if (documents.size() > 1) {
                throw ContentError(At(documents[1].Mark()), "a file holds one document");
            }
            // Empty text yields no documents and becomes a null node, which reads as an empty list
            // or map.
            return documents.empty() ? YAML::Node() : documents.front();
        } catch (const YAML::Exception& error) {
            throw ContentError(At(error.mark), error.msg);
        }
    }

    Node Convert(const YAML::Node& source) const
    {
        const SourceLocation where = At(source.Mark());
        if (source.IsMap()) {
            Entries entries;
            AppendEntries(source, entries);
            return {where, std::move(entries)};
        }
        if (source.IsSequence()) {
            std::vector<Node> items;
            for (const YAML::Node& item : source) {
                items.push_back(Convert(item));
            }
            return {where, std::move(items)};
        }
        return source.IsScalar() ? ConvertScalar(source, where) : Node(where);
    }

    void AppendEntries(const YAML::Node& map, Entries& entries) const
    {
        for (const auto& pair : map) {
            Node key = Convert(pair.first);
            // `key.Text()` also refuses a key that is a list, a map or empty, before it can be
            // stored. Keys are compared after substitution, so `$a` clashes with the name it
            // stands for.
            if (FindIn(entries, key.Text())) {
                key.Fail(fmt::format("'{}' is given twice", key.Text()));
            }
            // The parser places an empty value at whatever follows it.
            Node value = pair.second.IsNull() ? Node(key.Where()) : Convert(pair.second);
            entries.push_back({std::move(key), std::move(value)});
        }
    }

    SourceLocation At(const YAML::Mark& mark) const { return {_file, std::max(mark.line, 0) + 1}; }

private:
    Node ConvertScalar(const YAML::Node& source, const SourceLocation& where) const
    {
        const std::string& text = source.Scalar();
        // yaml-cpp gives quoted scalars the tag `!`, so '$5' in quotes stays literal text.
        const bool isQuoted = source.Tag() == "!";
        if (isQuoted || !text.starts_with('$')) {
            return {where, text};
        }
        const Node* constant = FindIn(_constants, std::string_view(text).substr(1));
        if (!constant) {
            throw ContentError(where, fmt::format("the theme has no '{}'", text));
        }
        // A scalar takes the location where it is used, so a later complaint points there. Any
        // other constant is copied whole and keeps the locations of its own file.
        return constant->IsScalar() ? Node(where, constant->Text()) : *constant;
    }

    std::shared_ptr<const std::string> _file;
    const Entries& _constants;
};

} // namespace

Node ParseYaml(const std::string& text, std::string file, const Node& constants)
{
    const Converter converter(std::move(file), constants.Entries());
    return converter.Convert(converter.Load(text));
}

Node ParseYamlConstants(const std::string& text, std::string file)
{
    Entries constants;
    // The converter refers to the very vector that is filled below. With `a: 1` and then `b: $a`,
    // `a` is already there when `b` is converted; in the reverse order the lookup fails.
    const Converter converter(std::move(file), constants);
    const YAML::Node root = converter.Load(text);
    if (!root.IsMap() && !root.IsNull()) {
        throw ContentError(converter.At(root.Mark()), "expected a map");
    }
    converter.AppendEntries(root, constants);
    return {converter.At(root.Mark()), std::move(constants)};
}

} // namespace Engine
