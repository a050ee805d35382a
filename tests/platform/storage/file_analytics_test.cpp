/*
 * Runs a FileAnalytics on a file in a temporary folder and judges it by the lines it leaves there
 * and by what it logs. The cases cover the form of a line, the size limit with its second file, a
 * path that cannot be written and a disk that fills up and recovers. Lines() opens the file anew
 * for each call, so the checks see what has reached the file.
 */
#include "engine/core/unhandled.hpp"
#include "platform/storage/file_analytics.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class FileAnalyticsTest : public EngineTest {
protected:
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    TemporaryFolder folder;
    // Built from `folder`, which therefore has to be declared first.
    std::string file = folder.Path() + "/analytics.jsonl";
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(FileAnalyticsTest, EachEventAndEachUncaughtExceptionIsOneLineOfJson)
{
    Platform::FileAnalytics analytics(file, clock);
    EXPECT_EQ(Finish(analytics.CheckAndFixDependencies()), std::nullopt);
    analytics.ReportUncaughtExceptionsAsFatal();
    analytics.LogEvent({"baked", {{"cakes", 3}, {"name", "two\nlines"}}});
    Engine::Guarded([] { throw std::runtime_error("burnt"); });
    TakeUnhandled();

    // The raw strings hold a backslash and an n, so the line break inside the name has to be
    // escaped, or the event would take two lines.
    EXPECT_THAT(Lines(), ElementsAre(EndsWith(R"(Z","event":"baked","parameters":{"cakes":3,"name":"two\nlines"}})"),
                                     EndsWith(R"("event":"fatal_error","parameters":{"message":"burnt"}})")));
}

TEST_F(FileAnalyticsTest, TheFilesStayWithinTheirSizeAndKeepTheNewestEvents)
{
    constexpr std::uintmax_t Largest = 500;
    Platform::FileAnalytics analytics(file, clock, Largest);
    // A line takes more than 40 bytes, so a hundred of them cannot fit in two files of 500, and
    // old events have to go.
    for (int number = 1; number <= 100; ++number) {
        analytics.LogEvent({"tick", {{"number", number}}});
    }
    EXPECT_LE(std::filesystem::file_size(file), Largest);
    // file_size() throws for a file that does not exist, so this also demands that the older file
    // was made.
    EXPECT_LE(std::filesystem::file_size(file + ".old"), Largest);
    EXPECT_THAT(Lines().back(), HasSubstr(R"("number":100)"));
}

TEST_F(FileAnalyticsTest, AFileThatCannotBeWrittenIsReportedAndStopsNothing)
{
    Platform::FileAnalytics analytics(folder.Path() + "/missing/analytics.jsonl", clock);
    EXPECT_NE(Finish(analytics.CheckAndFixDependencies()), std::nullopt);
    analytics.LogEvent({"lost"});
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("'lost' was dropped")));
}

TEST_F(FileAnalyticsTest, EventsDroppedOnAFullDiskAreLoggedOnceAndTheNextOneAfterItIsWritten)
{
    Platform::FileAnalytics analytics(file, clock);
    analytics.LogEvent({"before"});
    {
        const Subscription fullDisk = FillTheDisk();
        for (int tap = 0; tap < 5; ++tap) {
            analytics.LogEvent({"tap"});
        }
    }
    analytics.LogEvent({"after"});
    analytics.LogEvent({"later"});

    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("was dropped")).Times(1));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("written again")).Times(1));
    // "before", "after" and "later" remain, and none of the five taps. This is an ASSERT because
    // the next line indexes the result.
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_THAT(Lines()[1], HasSubstr("\"after\""));
}

} // namespace
} // namespace Testing
