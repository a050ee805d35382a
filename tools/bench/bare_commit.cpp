/*
 * Times many small commits to a fresh SQLite file and returns the median, which a few slow commits
 * hardly move.
 */
#include "bench/bare_commit.hpp"

#include "bench/figures.hpp"
#include "platform/storage/sqlite_database.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>

#include <chrono>

namespace Bench {

double BareCommitMilliseconds()
{
    constexpr int Commits = 2000;
    // Declared before the database, so the database is closed before its folder is deleted.
    const Testing::TemporaryFolder folder;
    Platform::SqliteDatabase database(fmt::format("{}/bare.sqlite", folder.Path()),
                                      Platform::SqliteDatabase::Access::Exclusive,
                                      "CREATE TABLE t (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID");
    Samples samples;
    for (int commit = 0; commit < Commits; ++commit) {
        // The text differs each time and is built before the clock starts.
        const std::string text = fmt::format(R"({{"Coins":{}.5}})", commit);
        const auto start = std::chrono::steady_clock::now();
        database.Transact([&] {
            // The first commit inserts the row and later ones update it, so the table stays at one
            // row.
            database.Run("INSERT INTO t VALUES ('BUS_Money', ?1) ON CONFLICT (key) DO UPDATE SET text = ?1", {text});
        });
        samples.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return samples.Median();
}

} // namespace Bench
