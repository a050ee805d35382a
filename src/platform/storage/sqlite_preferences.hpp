#pragma once

#include "engine/ports/preferences.hpp"
#include "platform/storage/sqlite_database.hpp"

namespace Platform {

/// The preferences as a SQLite file in the player's data folder. It is read whole when it opens, and a commit is one
/// transaction. A commit that fails, as on a full disk, is logged once, and each later commit tries again.
class SqlitePreferences final : public Engine::IPreferences {
public:
    static constexpr std::string_view FileName = "preferences.sqlite";

    /// Throws, with a message for the player, when another copy of the game is using the folder.
    explicit SqlitePreferences(const std::string& folder);

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string text) override;
    void Erase(std::string_view key) override;
    void Commit() override;
    void Discard() override { _pending.clear(); }

    /// What the next run would read if this one died now.
    std::optional<std::string> ReadCommitted(std::string_view key) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    void StorePending();

    SqliteDatabase _database;
    Texts _committed;
    /// No text erases its key.
    std::map<std::string, std::optional<std::string>, std::less<>> _pending;
    bool _isFailing = false;
};

} // namespace Platform
