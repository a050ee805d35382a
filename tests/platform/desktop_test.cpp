/*
 * Tests the desktop platform layer with real SDL events, a shipped font, log files on disk and the
 * system's time zones. The tests share no state of their own, but some change things that belong
 * to the whole process, such as standard error or the TZ variable, and put them back before they
 * end. The log tests run from a bounded file through an unwritable path to a disk that fills up
 * and recovers.
 */
#include "engine/core/log.hpp"
#include "platform/environment.hpp"
#include "platform/log_output.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_glyph_rasteriser.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system_clock.hpp"
#include "support/full_disk.hpp"
#include "support/temporary_folder.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <glm/common.hpp>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono;

TEST(SdlInput, TheMouseIsFingerZeroAndTouchesTakeTheLowestFreeNumber)
{
    const auto window = Platform::SdlWindow::Offscreen(100, 200);
    Platform::SdlInput input(*window);
    const auto touch = [](Uint32 type, SDL_FingerID id) {
        // Touches come as fractions of the window: 0.5 of 100 and 0.25 of 200 are both 50, the
        // same point as the click.
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = 0.5F, .y = 0.25F}};
    };
    const auto click = [](Uint8 button) {
        return SDL_Event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = 50, .y = 50}};
    };
    // The bare motion and the right button yield no pointer event. The left button is finger 0,
    // touch 70 takes 1 and touch 80 takes 2; 70 lifts as 1, 80 moves as 2, and 90 then gets the
    // freed 1.
    for (SDL_Event event : {SDL_Event{.motion = {.type = SDL_MOUSEMOTION}}, click(SDL_BUTTON_RIGHT),
                            click(SDL_BUTTON_LEFT), touch(SDL_FINGERDOWN, 70), touch(SDL_FINGERDOWN, 80),
                            touch(SDL_FINGERUP, 70), touch(SDL_FINGERMOTION, 80), touch(SDL_FINGERDOWN, 90)}) {
        SDL_PushEvent(&event);
    }

    std::vector<int> fingers;
    while (const auto event = input.Poll()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&*event)) {
            fingers.push_back(pointer->finger);
            EXPECT_EQ(pointer->position, Vec2(50, 50));
        }
    }
    EXPECT_THAT(fingers, testing::ElementsAre(0, 1, 2, 1, 2, 1));
}

TEST(SdlGlyphRasteriser, KernsAndGrowsAnOutlineEvenlyAroundTheGlyph)
{
    const auto face = Platform::SdlGlyphRasteriser().Open(Platform::ContentFolder() + "/fonts/Comfortaa-Bold.ttf");
    EXPECT_LT(face->Kerning(U'T', U'o'), -0.05F);
    EXPECT_EQ(face->Kerning(U'l', U'l'), 0);

    // "j" reaches left of the pen and "Й" above the ascent, which both move a glyph in the line that SDL renders.
    for (const char32_t character : {U'o', U'j', U'Й'}) {
        for (const int outline : {0, 5}) {
            const auto [box, coverage] = face->Rasterise(character, 90, outline);
            // Starts at the far corner and the other at zero, so the first covered pixel moves
            // both. A glyph with no coverage leaves them there and fails the check below.
            Vec2 first(box.width, box.height);
            Vec2 last(0);
            for (int at = 0; at < std::ssize(coverage); ++at) {
                if (coverage[at] > 0) {
                    // Coverage is stored row by row, so the remainder is the column and the
                    // quotient the row.
                    first = glm::min(first, Vec2(at % box.width, at / box.width));
                    last = glm::max(last, Vec2(at % box.width, at / box.width));
                }
            }
            // The wider empty margin on each axis: in a box 10 wide with columns 1 to 8 covered,
            // both sides spare 1.
            const Vec2 spare = glm::max(first, Vec2(box.width - 1, box.height - 1) - last);
            EXPECT_LE(std::max(spare.x, spare.y), 1) << static_cast<int>(character) << " with outline " << outline;
        }
    }
}

TEST(LogOutput, TheFileStaysBoundedAndAnUnwritableOneIsNoFailure)
{
    const TemporaryFolder folder;
    const Subscription file = Platform::LogToFile(folder.Path() + "/game.log", 1000);
    for (int line = 0; line < 500; ++line) {
        // Puts literal braces in the line, which must not be taken for a format again on the way
        // to the file.
        Log::Info("Line {} with {{braces}}", line);
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        bytes += entry.file_size();
    }
    // The sum is over all files in the folder, and may reach twice the limit of 1000. The 500
    // lines come to far more than that, so an unbounded log would fail.
    EXPECT_THAT(bytes, testing::AllOf(testing::Gt(900U), testing::Le(2000U)));
    // The parent of this path is a regular file, so it cannot be opened and the subscription is
    // empty.
    EXPECT_FALSE(Platform::LogToFile(folder.Path() + "/game.log/below_a_file"));
}

/// What is written to standard error while it lasts, through a pipe, which no limit on file sizes stops.
class CapturedStandardError final {
public:
    CapturedStandardError()
    {
        // Non-blocking, because this object keeps the write end open itself and a read of the
        // emptied pipe would otherwise wait for ever.
        if (pipe2(_pipe.data(), O_NONBLOCK) != 0) {
            throw std::runtime_error("Cannot make a pipe");
        }
        // Text buffered earlier belongs to the usual output, so it goes out before the switch.
        std::fflush(stderr);
        _usual = dup(STDERR_FILENO);
        dup2(_pipe[1], STDERR_FILENO);
    }
    // A copy would close the same descriptors twice.
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;
    ~CapturedStandardError()
    {
        // Puts standard error back before the pipe it points to is closed.
        Take();
        close(_pipe[0]);
        close(_pipe[1]);
    }

    // Ends the capture on the first call and returns what the pipe holds. A later call finds the
    // usual output already restored and only drains the pipe.
    std::string Take()
    {
        // Flushed while still redirected, so the last words land in the pipe.
        std::fflush(stderr);
        if (_usual >= 0) {
            dup2(_usual, STDERR_FILENO);
            close(_usual);
            _usual = -1;
        }
        std::string text;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(_pipe[0], buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    std::array<int, 2> _pipe{};
    int _usual = -1;
};

TEST(LogOutput, AFileOnAFullDiskIsReportedOnceAndOnceMoreWhenItIsWrittenAgain)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/game.log";
    const Subscription file = Platform::LogToFile(path);
    Log::Info("before");
    CapturedStandardError console;
    {
        // The disk is full only while this subscription lives, that is, to the end of the block.
        const Subscription fullDisk = Testing::FillTheDisk();
        // Long enough for a report each second to come twice.
        for (int line = 0; line < 30; ++line) {
            Log::Info("lost {}", line);
            // 30 lines at 50 ms apart take about 1.5 seconds.
            std::this_thread::sleep_for(50ms);
        }
    }
    Log::Info("after");
    // A second line after the recovery shows that the recovery is not reported again.
    Log::Info("later");
    const std::string reported = console.Take();

    const auto count = [&reported](std::string_view words) {
        std::size_t times = 0;
        // Goes on one character past each match until nothing is found.
        for (auto at = reported.find(words); at != std::string::npos; at = reported.find(words, at + 1)) {
            ++times;
        }
        return times;
    };
    EXPECT_EQ(count("cannot be written"), 1U) << reported;
    EXPECT_EQ(count("is written again"), 1U) << reported;
    std::ifstream in(path);
    const std::string kept{std::istreambuf_iterator(in), {}};
    EXPECT_THAT(kept, testing::AllOf(testing::HasSubstr("before"), testing::HasSubstr("after")));
}

TEST(SdlDevice, OpensOnlyWebAddresses)
{
    std::vector<std::string> warnings;
    const Subscription listening = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    // Each of these would have the system's opener run a file, or read an option.
    for (const char* address : {"file:///bin/sh", "-e", "/etc/passwd", "javascript:alert(1)"}) {
        Platform::SdlDevice().OpenAddress(address);
    }
    EXPECT_EQ(warnings.size(), 4U);
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("is not a web address, and is not opened")));
}

TEST(SystemClock, FollowsDaylightSaving)
{
    // The C library reads TZ again only at tzset, so both calls are needed here and when it is
    // unset.
    setenv("TZ", "Europe/Madrid", 1);
    tzset();
    // Madrid is an hour ahead of UTC in January and two in July.
    EXPECT_EQ(Platform::SystemClock().UtcOffset(sys_days(2030y / 1 / 7)), 1h);
    EXPECT_EQ(Platform::SystemClock().UtcOffset(sys_days(2030y / 7 / 7)), 2h);
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace Testing
