#include "game/economy/migration/runtime_static_parser.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* OldSave = R"({"levelProgressMap":[{"interiorInstalled":[
    {"Key":"k1","Value":2.9},{"Key":"k2","Value":3},{"Key":"k1","Value":50},{"Key":"huge","Value":1e30},
    {"Key":"korrik_1","Value":7.5}]},null],"UserResources":[{"Key":"Coins","Value":42.5}]})";

class MigrationTest : public EconomyTest {
protected:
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
    EXPECT_EQ(parsed.PropsData, (RoomProps{{"Poster", {2, 0, 1}}, {"Floor", {5, 1, 0}}, {"Wall", {INT_MAX, 2, 0}}}));
    EXPECT_EQ(parsed.ClickLevel, 7);
    EXPECT_EQ(parsed.Coins, 42.5F);
}

TEST_F(MigrationTest, AFailureKeepsThePropsBeforeItAndTheFallbackAmounts)
{
    const auto expectFailure = [this](const std::string& oldSave, std::size_t props, const std::string& message) {
        const auto earlier = std::ssize(Logged());
        const ParsedData parsed = Parse(oldSave);
        EXPECT_FALSE(parsed.IsValid);
        EXPECT_EQ(parsed.PropsData.size(), props);
        EXPECT_EQ(parsed.ClickLevel, 0);
        EXPECT_EQ(parsed.Coins, 1e6F);
        EXPECT_THAT(std::vector(Logged().begin() + earlier, Logged().end()), Contains(HasSubstr(message)));
    };
    expectFailure(OldSave, 0, "to get asset");

    const std::string sound = R"({"Floor":["k1"]})";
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
    RunUntil([this] { return Preferences().committed.contains("OldSaveParsed"); });
    EXPECT_EQ(Preferences().committed["BUS_Money"], R"({"Coins":42.5})");
    EXPECT_EQ(Bus().GetCurrentCPS("Coins", "Home"), 0.6F);
}

} // namespace
} // namespace Testing
