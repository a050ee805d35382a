#pragma once

#include "engine/ports/preferences.hpp"

#include <map>

namespace Engine {

/// A preference store in memory, for tools and tests. `committed` is what the next run would find.
struct MemoryPreferences final : IPreferences {
    using Texts = std::map<std::string, std::string, std::less<>>;

    Texts committed;
    /// What the next commit writes; no text erases its key.
    std::map<std::string, std::optional<std::string>, std::less<>> pending;

    std::optional<std::string> Read(std::string_view key) const override
    {
        if (const auto found = pending.find(key); found != pending.end()) {
            return found->second;
        }
        const auto found = committed.find(key);
        return found == committed.end() ? std::nullopt : std::optional(found->second);
    }

    void Write(std::string_view key, std::string text) override { pending[std::string(key)] = std::move(text); }
    void Erase(std::string_view key) override { pending[std::string(key)] = std::nullopt; }

    void Commit() override
    {
        for (auto& [key, text] : pending) {
            if (text) {
                committed[key] = std::move(*text);
            } else {
                committed.erase(key);
            }
        }
        pending.clear();
    }

    void Discard() override { pending.clear(); }
};

} // namespace Engine
