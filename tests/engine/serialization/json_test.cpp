/*
 * Checks the JSON text format by sending stored texts through Deserialize and Serialize and
 * comparing what comes out. Most rules are rows of one table, which pairs a type and a stored text
 * with the text it is rewritten as; a refused text appears there as the word "unreadable". Dates
 * lean on the fixture's clock, which stands still and changes its UTC offset at one known instant,
 * so local times come out alike on any machine. The other tests cover date arithmetic at its
 * limits and a string that can't be written.
 */
#include "engine/serialization/json/json.hpp"
#include "support/engine_test.hpp"

#include <tsl/ordered_map.h>

#include <limits>
#include <map>

namespace Testing {
namespace {

using namespace std::chrono;
using Engine::Instant;
namespace Json = Engine::Json;

enum class Fruit { Apple, Pear };
ENGINE_ENUM(Fruit, Apple, Pear)

struct Basket {
    // The defaults differ from empty values, so a field that is absent from the text can be told
    // from one that was emptied.
    std::string Owner = "nobody";
    // Reading a list appends to what the field already holds: "counts":[1] leaves 7 and 1 here.
    std::vector<int> Counts{7};
    std::optional<Fruit> Favourite;
    int Total() const { return static_cast<int>(Counts.size()); }
    int total = 0;

    // Total is a method, so it is written but not read, and it goes after the fields although it
    // is listed third. Names match in any case, yet "Total":1 must not end up in the field total,
    // which stays 0.
    ENGINE_FIELDS(Basket, (), Owner, Counts, Total, Favourite, total)
};

// This is 00:30 UTC, so 02:30 on the local clock. At 01:00 UTC the local clock jumps from 03:00 to
// 04:00.
constexpr Instant Winter = sys_days(2030y / 3 / 31) + 30min;
constexpr Instant ClocksGoForward = sys_days(2030y / 3 / 31) + 1h;

/// Two hours ahead of UTC in winter and three in summer.
struct DaylightSavingClock final : Engine::IClock {
    Instant Now() const override { return Winter; }
    // The comparison is strict, so the instant of the change already counts as summer.
    minutes UtcOffset(Instant at) const override { return at < ClocksGoForward ? 2h : 3h; }
};

/// The text after a trip through a `T`, or "unreadable".
template <class T>
std::string Through(std::string_view text)
{
    // Serialize stands inside the try as well, so a failure to write also gives "unreadable". An
    // exception that is not a Json::Error passes through and fails the test.
    try {
        return Json::Serialize(Json::Deserialize<T>(text));
    } catch (const Json::Error&) {
        return "unreadable";
    }
}

class JsonConventions : public EngineTest {
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override
    {
        ports.clock = std::make_shared<DaylightSavingClock>();
    }
};

TEST_F(JsonConventions, StoredTextsReadAndWriteAsTheFormatSays)
{
    using Balances = tsl::ordered_map<std::string, float>;
    // The object counts as one level, so nested(64) is an object around 63 arrays. Basket has no
    // field "x", which shows that the limit of 64 also holds for content that is skipped.
    const auto nested = [](std::size_t depth) {
        return R"({"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const std::string freshBasket = R"({"Owner":"nobody","Counts":[7],"Favourite":null,"total":0,"Total":1})";
    const struct {
        // A plain function pointer lets rows for different types share one table.
        std::string (*through)(std::string_view);
        std::string stored;
        // A row with two items expects its text back unchanged. This member has to follow stored,
        // because its default copies it.
        std::string rewritten = stored;
    } cases[] = {
        {Through<bool>, " true ", "true"},
        {Through<int>, "-12"},
        {Through<int>, "3.0", "3"},
        {Through<int>, "3.5", "unreadable"},
        {Through<int>, "2147483648", "unreadable"},
        {Through<int>, "null", "unreadable"},
        {Through<int>, "", "unreadable"},
        {Through<int>, "1 2", "unreadable"},
        {Through<std::uint64_t>, "18446744073709551615"},
        {Through<std::uint64_t>, "9223372036854775808"},
        {Through<std::uint64_t>, "4.0", "4"},
        {Through<std::uint64_t>, "18446744073709551616", "unreadable"},
        {Through<std::uint64_t>, "-1", "unreadable"},
        {Through<std::uint8_t>, "256", "unreadable"},
        {Through<float>, "1", "1.0"},
        {Through<float>, "0.8"},
        {Through<float>, "1.8446744E+19", "1.8446744e+19"},
        {Through<float>, "1e60", "unreadable"},
        {Through<float>, R"("NaN")"},
        {Through<double>, R"("-Infinity")"},
        {Through<double>, R"("12")", "unreadable"},
        {Through<std::string>, R"("Қ \"a\" \\ \n \u0001 /")"},
        {Through<Fruit>, "1"},
        {Through<std::optional<int>>, "null"},
        {Through<std::vector<std::pair<int, std::string>>>, R"([{"Item1":1,"Item2":"a"},{"Item1":2,"Item2":""}])"},
        {Through<std::vector<int>>, "{}", "unreadable"},
        {Through<std::vector<int>>, "null", "unreadable"},
        {Through<Balances>, R"({"DozOduzi":1520.5,"Coins":0.0})"},
        {Through<Balances>, "null", "unreadable"},
        {Through<std::map<int, bool>>, R"({"-1":true,"2":false})"},
        {Through<std::map<Fruit, int>>, R"({"Apple":1,"1":2})", R"({"Apple":1,"Pear":2})"},

        {Through<Basket>, "{}", freshBasket},
        {Through<Basket>, R"({"total":0,"Total":1})", freshBasket},
        {Through<Basket>, R"({"OWNER":"Pip","counts":[1],"Favourite":1,"Weight":[{}],"total":5})",
         R"({"Owner":"Pip","Counts":[7,1],"Favourite":1,"total":5,"Total":2})"},
        {Through<Basket>, R"({"Counts":null})", "unreadable"},
        {Through<Basket>, "null", "unreadable"},
        {Through<Basket>, "[]", "unreadable"},
        {Through<Basket>, nested(64), freshBasket},
        {Through<Basket>, nested(65), "unreadable"},

        {Through<DateTime>, R"("0001-01-01T00:00:00")"},
        {Through<DateTime>, R"("2030-01-07T10:00:00.1234567Z")"},
        {Through<DateTime>, R"("2030-01-07T10:00:00.2500000+02:00")", R"("2030-01-07T10:00:00.25+02:00")"},
        {Through<DateTime>, R"("2030-01-07T23:00:00-05:30")", R"("2030-01-08T06:30:00+02:00")"},
        {Through<DateTime>, R"("2030-03-31T02:59:59+02:00")"},
        {Through<DateTime>, R"("2030-03-31T03:00:00+02:00")", R"("2030-03-31T04:00:00+03:00")"},
        {Through<DateTime>, R"("2030-02-30T10:00:00")", "unreadable"},
        {Through<DateTime>, R"("2030-01-07T10:00:00+")", "unreadable"},
        {Through<TimeSpan>, R"("00:00:00")"},
        {Through<TimeSpan>, R"("-1.02:03:04.5")", R"("-1.02:03:04.5000000")"},
        {Through<TimeSpan>, R"("10675199.02:48:05.4775807")"},
        {Through<TimeSpan>, R"("10675199.23:00:00")", "unreadable"},
        {Through<TimeSpan>, R"("25:00:00")", "unreadable"},
    };
    // Offsets in stored dates are converted to the local one: 23:00 at -05:30 is 04:30 UTC on the
    // next day, hence 06:30+02:00. Likewise 03:00+02:00 is 01:00 UTC, the very instant of the
    // change, hence 04:00+03:00.
    for (const auto& [through, stored, rewritten] : cases) {
        EXPECT_EQ(through(stored), rewritten) << "stored as " << stored;
    }
}

TEST_F(JsonConventions, ASpanAcrossADaylightSavingChangeIsTheTimeThatPassed)
{
    // The two clock faces are two hours apart, but the instants are 00:30 and 01:30 UTC, so the
    // difference has to be one hour.
    const auto before = Json::Deserialize<DateTime>(R"("2030-03-31T02:30:00+02:00")");
    const auto after = Json::Deserialize<DateTime>(R"("2030-03-31T04:30:00+03:00")");
    EXPECT_EQ(before, Time::Now());
    EXPECT_EQ(after - before, 1h);
}

TEST_F(JsonConventions, ADatePlusAnySpanStaysWithinTheYearsThatCanBeReadBack)
{
    // A sum that would leave the years 1 to 9999 stops at the nearest limit. The limit applies to
    // the date and time as written, whatever the suffix, and the suffix is kept.
    const struct {
        std::string_view date;
        TimeSpan span;
        std::string_view sum;
    } cases[] = {
        {"2030-01-07T10:00:00+02:00", 1h, "2030-01-07T11:00:00+02:00"},
        {"2030-01-07T10:00:00+02:00", TimeSpan::max(), "9999-12-31T23:59:59.9999999+02:00"},
        {"2030-01-07T10:00:00+02:00", TimeSpan::min(), "0001-01-01T00:00:00+02:00"},
        {"2030-01-07T10:00:00Z", TimeSpan::max(), "9999-12-31T23:59:59.9999999Z"},
        {"9999-12-31T23:59:59Z", 1s, "9999-12-31T23:59:59.9999999Z"},
        {"0001-01-01T00:00:00", -1s, "0001-01-01T00:00:00"},
        {"0001-01-01T00:00:00", TimeSpan::max(), "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& [date, span, sum] : cases) {
        const auto from = Json::Deserialize<DateTime>(fmt::format(R"("{}")", date));
        EXPECT_EQ(Json::FormatDateTime(from + span), sum) << date << " + " << span.count();
        // A clamped date must also survive the trip through text, or a saved value could change on
        // loading.
        EXPECT_EQ(Json::Deserialize<DateTime>(Json::Serialize(from + span)), from + span) << date;
    }
    // The lowest span has no positive counterpart in a signed count, so subtracting it can't be
    // done by adding its negation.
    const auto from = Json::Deserialize<DateTime>(R"("2030-01-07T10:00:00Z")");
    EXPECT_EQ(Json::FormatDateTime(from - TimeSpan::min()), "9999-12-31T23:59:59.9999999Z");
}

TEST_F(JsonConventions, TextThatCouldNotBeReadBackIsRefused)
{
    // The byte 0xFF occurs nowhere in valid UTF-8.
    EXPECT_THROW(Json::Serialize(std::string("\xFF")), Json::Error);
}

} // namespace
} // namespace Testing
