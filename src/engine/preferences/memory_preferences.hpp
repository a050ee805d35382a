#pragma once

#include "engine/ports/preferences.hpp"

#include <map>

namespace Engine {

/// A preference store in memory, for tools and tests. `committed` is what the next run would find.
struct MemoryPreferences final : IPreferences {
    using Texts = std::map<std::string, std::string, std::less<>>;

    Texts committed;
    Texts pending;

    std::optional<std::string> Read(std::string_view key) const override
    {
        for (const Texts* texts : {&pending, &committed}) {
            if (const auto found = texts->find(key); found != texts->end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }

    void Write(std::string_view key, std::string text) override { pending[std::string(key)] = std::move(text); }

    void Commit() override
    {
        for (auto& [key, text] : pending) {
            committed[key] = std::move(text);
        }
        pending.clear();
    }

    void Discard() override { pending.clear(); }
};

} // namespace Engine
