#pragma once

#include "engine/serialization/node.hpp"

#include <string>

namespace Engine {

/// Parses one YAML document; `file` is its name in error messages. An unquoted `$name` stands for the value under that
/// key of `constants`. A key written twice in one map is an error.
Node ParseYaml(const std::string& text, std::string file, const Node& constants = {});

/// Parses a map of constants, each of which may use those above it.
Node ParseYamlConstants(const std::string& text, std::string file);

} // namespace Engine
