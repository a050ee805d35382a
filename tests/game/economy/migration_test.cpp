/*
 * Tests how an old save is turned into the present records. A matrix asset lists the old keys that
 * belong to each prop; the parser adds up their levels and also reads the tap level and the coins.
 * The first tests call the parser directly, the later ones boot the game with an old save in the
 * store and look at the records and the marker that are written. The last one makes a write fail
 * midway.
 */
#include "game/economy/migration/runtime_static_parser.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Covers the awkward cases at once: fractions, a key that occurs twice, a value too large for an
// int and a null in place of a level map.
constexpr const char* OldSave = R"({"levelProgressMap":[{"interiorInstalled":[
    {"Key":"k1","Value":2.9},{"Key":"k2","Value":3},{"Key":"k1","Value":50},{"Key":"huge","Value":1e30},
    {"Key":"korrik_1","Value":7.5}]},null],"UserResources":[{"Key":"Coins","Value":42.5}]})";

class MigrationTest : public EconomyTest {
protected:
    // The JSON goes into a single-quoted YAML string, so it must not contain a single quote
    // itself.
    void WriteMatrix(const std::string& json) { WriteContent("Matrix", "{type: TextAsset, _text: '" + json + "'}"); }

    ParsedData Parse(const std::string& oldSave)
    {
        Restart();
        return Finish(RuntimeStaticParser::ParseRuntime(oldSave));
    }
};

TEST_F(MigrationTest, AddsUpTheOldKeysOfEachProp)
{
    WriteMatrix(R"({"Poster":["k1"],"Floor":["k1","k2","absent"],"Wall":["huge","k2"]})");
    const ParsedData parsed = Parse(OldSave);
    EXPECT_TRUE(parsed.IsValid);
    // Fractions are cut and the first of two equal keys counts, so k1 is 2. Floor is 2 + 3 with
    // nothing for the absent key, and Wall stays at INT_MAX although 3 is added. The second number
    // is the prop's place in the matrix.
    EXPECT_EQ(parsed.PropsData, (RoomProps{{"Poster", {2, 0, 1}}, {"Floor", {5, 1, 0}}, {"Wall", {INT_MAX, 2, 0}}}));
    EXPECT_EQ(parsed.ClickLevel, 7);
    EXPECT_EQ(parsed.Coins, 42.5F);
}

TEST_F(MigrationTest, AFailureKeepsThePropsBeforeItAndTheFallbackAmounts)
{
    const auto expectFailure = [this](const std::string& oldSave, std::size_t props, const std::string& message) {
        // The log goes on through all cases, so only messages after this point may prove the
        // failure.
        const auto earlier = std::ssize(Logged());
        const ParsedData parsed = Parse(oldSave);
        EXPECT_FALSE(parsed.IsValid);
        EXPECT_EQ(parsed.PropsData.size(), props);
        EXPECT_EQ(parsed.ClickLevel, 0);
        // The amounts a failed parse falls back to, even though the save itself may hold 42.5
        // coins.
        EXPECT_EQ(parsed.Coins, 1e6F);
        EXPECT_THAT(std::vector(Logged().begin() + earlier, Logged().end()), Contains(HasSubstr(message)));
    };
    // Runs before any matrix is written, so the asset itself is missing.
    expectFailure(OldSave, 0, "to get asset");

    const std::string sound = R"({"Floor":["k1"]})";
    // The count is of props finished before the fault: with an empty Sofa list, Floor is kept and
    // Wall is never reached.
    const struct {
        std::string matrix, oldSave;
        std::size_t props;
        std::string message;
    } cases[] = {
        {"[1]", OldSave, 0, "trying to deserialize"},
        {"", OldSave, 0, "not match"},
        {R"({"Floor":["k1"],"Sofa":[],"Wall":[]})", OldSave, 1, "not match"},
        {R"({"Floor":["k1"],"Wall":null})", OldSave, 1, "not match"},
        {sound, "junk", 0, "not match"},
        {sound, R"({"levelProgressMap":[]})", 0, "not match"},
        {sound, R"({"levelProgressMap":[{}]})", 0, "not match"},
    };
    for (const auto& [matrix, oldSave, props, message] : cases) {
        SCOPED_TRACE(matrix + oldSave);
        WriteMatrix(matrix);
        expectFailure(oldSave, props, message);
    }
}

TEST_F(MigrationTest, TheMarkerIsCommittedWithTheBalanceAndThePropsEarnAtOnce)
{
    WriteMatrix(R"({"Floor":["k1"]})");
    Stop();
    Preferences().committed = {{"GameProgress", OldSave}};
    Boot(201);
    const auto migration = Container().ResolveAll<Quorbel::ICustomBootInitializable>().back();
    migration->BootInitializeAsync().Forget();
    // Stops as soon as the marker is committed, so the balance must be there by then. Otherwise a
    // kill at this moment would leave the save marked as parsed and the coins lost.
    RunUntil([this] { return Preferences().committed.contains("OldSaveParsed"); });
    EXPECT_EQ(Preferences().committed["BUS_Money"], R"({"Coins":42.5})");
    // Floor came over at level 2, which earns 0.6, and does so without another boot.
    EXPECT_EQ(Bus().GetCurrentCPS("Coins", "Home"), 0.6F);
}

TEST_F(MigrationTest, ALevelBeyondTheTablesBecomesTheLastTheyCover)
{
    WriteMatrix(R"({"Floor":["huge"],"Wall":["k2"]})");
    BootWith({{"GameProgress", OldSave}});
    // The parsed INT_MAX is stored as 59, the last level of the Home tables, while Wall keeps its
    // 3.
    EXPECT_EQ(LoadRoomProps(SaveService(), "Home"), (RoomProps{{"Floor", {59, 0, 0}}, {"Wall", {3, 1, 0}}}));
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Coins", "Home"),
                    Load<Balancer>("home")->GetCPS(0, 59, 0) + Load<Balancer>("home")->GetCPS(1, 3, 0));
}

TEST_F(MigrationTest, AnOldSaveFoundAfterThisVersionHasBeenPlayedAddsOnlyTheRoomsWithoutProps)
{
    WriteMatrix(R"({"Floor":["k1"]})");
    const std::string mill = R"("Mill":{"Wheel":{"CurrentLevel":4,"CurrentID":0,"StartGrade":0}})";
    // The old save holds 42.5 coins and tap level 7; neither may replace what has been earned
    // since. Home has no props yet, so it alone is filled.
    BootWith({{"GameProgress", OldSave},
              {"PropsSaves", "{" + mill + "}"},
              {"BUS_Money", R"({"Coins":5000.0})"},
              {"BUS_Click", R"({"Coins":41})"}});

    EXPECT_EQ(Stored("BUS_Money"), R"({"Coins":5000.0})");
    EXPECT_EQ(Stored("BUS_Click"), R"({"Coins":41})");
    EXPECT_EQ(LoadRoomProps(SaveService(), "Home"), (RoomProps{{"Floor", {2, 0, 0}}}));
    EXPECT_EQ(Stored("OldSaveParsed"), "true");
}

/// Passes everything on to a store, but fails to write a text with a certain word in it.
struct StumblingPreferences final : Engine::IPreferences {
    // In the initializers the name in front is the member and the one in brackets the parameter.
    // The store is held by reference and has to outlive this object.
    StumblingPreferences(Engine::IPreferences& store, std::string poison) : store(store), poison(std::move(poison)) {}

    std::optional<std::string> Read(std::string_view key) const override { return store.Read(key); }
    void Commit() override { store.Commit(); }
    void Discard() override { store.Discard(); }
    void Erase(std::string_view key) override { store.Erase(key); }

    void Write(std::string_view key, std::string text) override
    {
        // Looked for before anything is passed on, so a failing write leaves the old text
        // untouched.
        if (text.find(poison) != std::string::npos) {
            throw std::runtime_error("the write failed");
        }
        store.Write(key, std::move(text));
    }

    Engine::IPreferences& store;
    std::string poison;
};

class MigrationFallbackTest : public MigrationTest {
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override
    {
        // "Floor" appears in the text of the props record, so storing the migrated room fails
        // while money, taps and the marker still get through.
        ports.preferences = std::make_shared<StumblingPreferences>(Preferences(), "Floor");
    }
};

TEST_F(MigrationFallbackTest, AFailureWhileStoringStartsTheRoomFromNothingAndSparesTheOthers)
{
    WriteMatrix(R"({"Floor":["k1"]})");
    const std::string mill = R"("Mill":{"Wheel":{"CurrentLevel":4,"CurrentID":0,"StartGrade":0}})";
    BootWith({{"GameProgress", OldSave}, {"PropsSaves", "{" + mill + "}"}});

    EXPECT_THAT(Logged(), Contains(HasSubstr("In Parent")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("Data recreated with -10 money")));
    // The empty room can be written because its text no longer has the word in it. Mill keeps its
    // props.
    EXPECT_EQ(Stored("PropsSaves"), "{" + mill + R"(,"Home":{}})");
    // The log speaks of -10 money, yet what is stored is zero.
    EXPECT_EQ(Stored("BUS_Money"), R"({"Coins":0.0})");
    EXPECT_EQ(Stored("BUS_Click"), R"({"Coins":0})");
    // The marker is set after a failure too.
    EXPECT_EQ(Stored("OldSaveParsed"), "true");
}

} // namespace
} // namespace Testing
