/*
 * Plays the colour tapping game on a real grid of cells and checks the layout, the scoring, the
 * timing, the settings and the progress bar. Load writes a settings asset, builds the scene around
 * it and subscribes to the game, whose reports collect in progressSeen and endsSeen. A test then
 * starts the game, paints and taps cells through TapAs, and lets time run. A test that loads more
 * than once calls Fresh before each Load, which renews the application and empties both lists.
 */
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "game/game_test.hpp"
#include "game/minigames/color_tap_item_handler.hpp"
#include "game/minigames/point_indicator_view.hpp"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace Testing {
namespace {

using namespace Game::MiniGames::ColorTapChallenge;
using Item::ColorType;
using Item::TapColorItem;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pointwise;

constexpr const char* Colours = R"(ColorDataArray:
  - {ColorType: DEFAULT, Color: "#EFE6F5"}
  - {ColorType: POSITIVE_POINT, Color: "#5CCB8A"}
  - {ColorType: POSITIVE_X2_POINT, Color: "#62B8F0"}
  - {ColorType: NEGATIVE_POINT, Color: "#FF6B5E"})";

/// A game of the real cells on a grid of 400 × 300 at the top left of the canvas. By default nothing lights up for a
/// long while, so that a test can paint the cells it taps.
class ColorTapTest : public GameTest {
protected:
    /// `setting` holds lines that replace those of the defaults.
    void Load(std::string_view setting = "", int cells = 12, std::string_view colours = Colours)
    {
        // The first lighting would come after 100 seconds and the game lasts 60, so by default no
        // cell lights up by itself. Ten points win, at one point a tap.
        std::map<std::string, std::string, std::less<>> fields{{"ChallengeTime", "60"},
                                                               {"NeedXpToWin", "10"},
                                                               {"IncrementXpOneTap", "1"},
                                                               {"DelayNextEvent", "100"},
                                                               {"EventTime", "1"}};
        for (const auto line : std::views::split(setting, '\n')) {
            const std::string_view text(line.begin(), line.end());
            // Splits at the first colon: "DelayNextEvent: 2" replaces the value of DelayNextEvent
            // with " 2". A line without a colon, such as the empty default, changes nothing.
            if (const auto colon = text.find(':'); colon != std::string_view::npos) {
                fields[std::string(text.substr(0, colon))] = std::string(text.substr(colon + 1));
            }
        }
        std::string file = "type: ColorTapChallengeSetting\n";
        for (const auto& [name, value] : fields) {
            file += fmt::format("{}: {}\n", name, value);
        }
        // The colours are a block of their own below the single fields, so they are appended last.
        WriteContent("test/color_tap", file + std::string(colours));
        LoadScene(fmt::format(R"(
- name: Screen
  rect: {{anchor: stretch}}
  Canvas: {{}}
  children:
    - name: Field
      rect: {{anchor: top-left, size: [400, 300]}}
      CanvasGameField: {{tapColorItemTemplate: prefabs/minigames/cell, _fieldRect: ., _config: {{Spacing: 10, ElementCount: {}}}}}
    - name: Game
      ColorTapItemHandler: {{_gameField: Field, _setting: test/color_tap}}
    - name: Bar
      rect: {{anchor: bottom, size: [400, 60]}}
      Image: {{_fillAmount: 0}}
      PointIndicatorView: {{_fillImage: .}}
)",
                              cells));
        // Game() looks in the loaded scene, so the subscriptions can only be made after LoadScene.
        _progress = Game().OnClick().Subscribe([this](float progress) { progressSeen.push_back(progress); });
        _ends = Game().OnGameOver().Subscribe([this](float xp) { endsSeen.push_back(xp); });
    }

    /// A new application, with fingers.
    void Fresh()
    {
        Restart();
        LoadScene("[{name: Events, EventSystem: {}}]");
        // The lists belong to the fixture, not to the application, so a restart alone would leave
        // the last round's values in them.
        progressSeen.clear();
        endsSeen.clear();
    }

    static ColorTapItemHandler& Game() { return Get<ColorTapItemHandler>("Game"); }
    static const std::vector<Ref<TapColorItem>>& Cells() { return Game().Items(); }

    static std::vector<ColorType> Types()
    {
        std::vector<ColorType> types;
        for (const auto& cell : Cells()) {
            types.push_back(cell->CurrentColor);
        }
        return types;
    }

    static bool IsUnlit()
    {
        // Also true for a grid without cells, so a test that relies on it should know that there
        // are some.
        return std::ranges::all_of(Cells(), [](const auto& cell) { return !cell->IsPointer(); });
    }

    /// Lights the cell as the game would, and taps it with a finger.
    void TapAs(std::size_t cell, ColorType type)
    {
        // Painting the cell directly spares the test from waiting for a lighting whose colours it
        // cannot choose. The tap itself still goes through the input.
        Cells()[cell]->SetColor(Game().DataOf(type));
        TapCell(cell);
    }

    void TapCell(std::size_t cell) { Tap(Cells()[cell]->Object().Transform().WorldBounds().Center()); }

    std::vector<float> progressSeen;
    std::vector<float> endsSeen;

private:
    Subscription _progress;
    Subscription _ends;
};

// A grid to lay out and what should come of it; `lastRow` is the number of cells in the last row.
struct GridCase {
    Engine::Vec2 field;
    int cells;
    int columns;
    int rows;
    int lastRow;
};

TEST_F(ColorTapTest, TheGridFillsItsRectangleRowByRowWithEvenGapsAndTheLastRowMayBeShort)
{
    // The expected columns agree with the square root of cells × width / height, rounded up: 10 ×
    // 400 / 300 gives about 3.65, so 4. Ten cells then fill two rows of four and leave two. A lone
    // cell still gets two columns and so leaves half of its row empty.
    for (const GridCase& grid : {GridCase{{400, 300}, 12, 4, 3, 4}, GridCase{{400, 300}, 10, 4, 3, 2},
                                 GridCase{{300, 400}, 12, 3, 4, 3}, GridCase{{400, 300}, 1, 2, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << grid.cells << " cells in " << grid.field.x << " x " << grid.field.y);
        const GridLayout layout = LayOutGrid(grid.field, {.Spacing = 10, .ElementCount = grid.cells});
        EXPECT_EQ(layout.columns, grid.columns);
        EXPECT_EQ(layout.rows, grid.rows);
        ASSERT_EQ(layout.centres.size(), static_cast<std::size_t>(grid.cells));
        // The index of the first cell in the last row: 10 cells with 2 in that row give 8.
        const auto last = static_cast<std::size_t>(grid.cells - grid.lastRow);
        EXPECT_EQ(layout.centres[last].x, layout.centres[0].x) << "the last row starts at the left";
        // There is a gap at both edges as well as between the cells, hence one more gap than
        // columns. Four cells of 87.5 leave 50 of the 400, which is five gaps of 10.
        const float gapX = (grid.field.x - layout.cellSize.x * static_cast<float>(grid.columns)) /
                           static_cast<float>(grid.columns + 1);
        const float gapY =
            (grid.field.y - layout.cellSize.y * static_cast<float>(grid.rows)) / static_cast<float>(grid.rows + 1);
        EXPECT_FLOAT_EQ(gapX, 10);
        EXPECT_FLOAT_EQ(gapY, 10);
    }
}

TEST_F(ColorTapTest, TheCellsOfTheFieldLieInsideItApartAndInRowOrder)
{
    Load("", 10);
    ASSERT_EQ(Cells().size(), 10U);
    const Engine::Rect field = BoundsOf("Field");
    std::vector<Engine::Rect> cells;
    for (const auto& cell : Cells()) {
        cells.push_back(cell->Object().Transform().WorldBounds());
    }
    // Four columns have five gaps and three rows have four, so a cell is 87.5 wide and about 86.67
    // high.
    const Engine::Vec2 expected{(400.0F - 50.0F) / 4.0F, (300.0F - 40.0F) / 3.0F};
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Engine::Rect& cell = cells[index];
        EXPECT_NEAR(cell.size.x, expected.x, 0.01F);
        EXPECT_NEAR(cell.size.y, expected.y, 0.01F);
        // Cells run left to right and then down: index 9 is in row 2, column 1, so its left edge
        // is 10 + 97.5 = 107.5 from that of the field.
        const std::size_t row = index / 4;
        const auto column = static_cast<float>(index % 4);
        const auto top = static_cast<float>(row);
        EXPECT_NEAR(cell.position.x, field.position.x + 10 + (expected.x + 10) * column, 0.01F) << index;
        EXPECT_NEAR(cell.position.y, field.position.y + 10 + (expected.y + 10) * top, 0.01F) << index;
    }
    EXPECT_TRUE(IsUnlit());
}

TEST_F(ColorTapTest, NothingLightsUpOrRunsOutBeforeTheStartAndEveryLightingHasAOnePointCell)
{
    Load("DelayNextEvent: 0.05\nEventTime: 0.05\nChallengeTime: 600");
    // Many times the delay of 0.05 seconds, so a clock that ran before StartGame would show.
    RunFor(30s);
    EXPECT_TRUE(IsUnlit());
    EXPECT_FALSE(Game().IsOver());

    Game().StartGame();
    std::set<ColorType> typesSeen;
    int lightings = 0;
    std::vector<ColorType> shown = Types();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        RunFrames();
        // A change in the types marks a new lighting. Two in a row with the same types count as
        // one, so `lightings` is at the least the true number.
        if (Types() == shown) {
            continue;
        }
        shown = Types();
        ++lightings;
        ASSERT_TRUE(std::ranges::count(shown, ColorType::POSITIVE_POINT) > 0) << "lighting " << lightings;
        typesSeen.insert(shown.begin(), shown.end());
    }
    EXPECT_GT(lightings, 300);
    // A set iterates in the order of the enum's values, so the expected types have to be listed in
    // that order.
    EXPECT_THAT(typesSeen, ElementsAre(ColorType::DEFAULT, ColorType::POSITIVE_POINT, ColorType::POSITIVE_X2_POINT,
                                       ColorType::NEGATIVE_POINT));
}

TEST_F(ColorTapTest, TenOnePointTapsOrFiveDoubleTapsWinAndFillTheBar)
{
    // Ten points are needed: ten taps of one point, or five of two. The third double tap, for
    // example, reports 3 / 5 = 0.6.
    for (const auto& [type, taps] : {std::pair{ColorType::POSITIVE_POINT, 10}, {ColorType::POSITIVE_X2_POINT, 5}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type));
        Fresh();
        Load();
        Game().StartGame();
        RunFrames();
        std::vector<float> expected;
        for (int tap = 1; tap <= taps; ++tap) {
            // Checked before each tap, so the game may end on the last one and no sooner.
            EXPECT_TRUE(endsSeen.empty());
            TapAs(static_cast<std::size_t>(tap) % Cells().size(), type);
            expected.push_back(static_cast<float>(tap) / static_cast<float>(taps));
            // The test itself hands the game's progress on to the bar.
            Get<UI::PointIndicatorView>("Bar").TryToUpdateIndicator(progressSeen.back());
            EXPECT_TRUE(IsUnlit()) << "a tap clears the grid";
        }
        EXPECT_THAT(progressSeen, Pointwise(FloatEq(), expected));
        // The end reports the points earned, not the share of the goal that the taps report.
        EXPECT_THAT(endsSeen, ElementsAre(10.0F));
        EXPECT_TRUE(Game().IsWon());
        EXPECT_FALSE(Game().IsPlaying());
        RunFor(1s);
        EXPECT_FLOAT_EQ(Get<Engine::Image>("Bar").FillAmount(), 1.0F);
        EXPECT_TRUE(IsUnlit());
    }
}

TEST_F(ColorTapTest, ARedTapEarnsNothingClearsTheGridAndPutsTheNextLightingADelayAway)
{
    Load("DelayNextEvent: 2\nEventTime: 1");
    Game().StartGame();
    TapAs(0, ColorType::POSITIVE_POINT);
    // The tap at the start clears the grid, and the next lighting follows 2 seconds later.
    RunFor(2.1s);
    ASSERT_FALSE(IsUnlit()) << "lit once the delay has passed";

    // Still within the lighting's one second, so the red tap falls while the grid is lit.
    RunFor(0.5s);
    TapAs(3, ColorType::NEGATIVE_POINT);
    // A red tap is reported too, with the progress unchanged at 1 / 10.
    EXPECT_THAT(progressSeen, ElementsAre(0.1F, 0.1F));
    EXPECT_FLOAT_EQ(Game().CurrentXP(), 1.0F);
    EXPECT_TRUE(IsUnlit());
    // Counted from the red tap: dark after 1.9 seconds and lit by 2.1. The delay therefore starts
    // over at the tap and does not wait for the lighting's own end.
    RunFor(1.9s);
    EXPECT_TRUE(IsUnlit());
    RunFor(0.2s);
    EXPECT_FALSE(IsUnlit());
}

TEST_F(ColorTapTest, AnUnlitCellTakesNoTap)
{
    Load();
    Game().StartGame();
    TapCell(5);
    RunFor(1s);
    // An unlit cell gives no report at all, unlike a red one, which reports unchanged progress.
    EXPECT_THAT(progressSeen, IsEmpty());
}

TEST_F(ColorTapTest, WhenTheTimeRunsOutTheGameEndsOnceUnlitAndTakesNoMoreTaps)
{
    Load("ChallengeTime: 3\nDelayNextEvent: 0.5\nEventTime: 0.5");
    Game().StartGame();
    TapAs(1, ColorType::POSITIVE_X2_POINT);
    // Stops just short of the 3 seconds; the next 0.2 carry the game over its end.
    RunFor(2.9s);
    EXPECT_THAT(endsSeen, IsEmpty());
    RunFor(0.2s);
    EXPECT_THAT(endsSeen, ElementsAre(2.0F));
    EXPECT_FALSE(Game().IsWon());
    EXPECT_TRUE(IsUnlit());

    // The cell is lit by hand, so it is the finished game that refuses the tap and not a dark
    // cell. Starting again must not revive the game either, hence the single values below.
    TapAs(2, ColorType::POSITIVE_POINT);
    Game().StartGame();
    RunFor(5s);
    EXPECT_THAT(progressSeen, ElementsAre(0.2F));
    EXPECT_THAT(endsSeen, ElementsAre(2.0F));
    EXPECT_FLOAT_EQ(Game().TimeLeft(), 0.0F);
}

TEST_F(ColorTapTest, ATypeThatTheSettingsLeaveOutKeepsItsBuiltInColourAndTheFirstEntryOfATypeCounts)
{
    // Only the red type is given, and twice: the first entry has to win, and the other three types
    // fall back to the colours built into the game.
    Load("DelayNextEvent: 0.1", 12, R"(ColorDataArray:
  - {ColorType: NEGATIVE_POINT, Color: "#112233"}
  - {ColorType: NEGATIVE_POINT, Color: "#FFFFFF"})");
    const Engine::Color builtInPoint{0.57722F, 0.971698F, 0.5271F, 1.0F};
    EXPECT_EQ(Game().DataOf(ColorType::POSITIVE_POINT).Color, builtInPoint);
    EXPECT_EQ(Game().DataOf(ColorType::NEGATIVE_POINT).Color, *Engine::Color::Parse("#112233"));
    EXPECT_EQ(Game().DataOf(ColorType::DEFAULT).Color, (Engine::Color{1.0F, 0.972549F, 0.729412F, 1.0F}));
    EXPECT_EQ(Game().DataOf(ColorType::POSITIVE_X2_POINT).Color, (Engine::Color{0.0F, 1.0F, 0.91F, 1.0F}));

    Game().StartGame();
    // Past the delay of 0.1 seconds and still within the one second that a lighting lasts, so a
    // one-point cell is lit.
    RunFor(0.2s);
    const auto lit =
        std::ranges::find_if(Cells(), [](const auto& cell) { return cell->CurrentColor == ColorType::POSITIVE_POINT; });
    ASSERT_NE(lit, Cells().end());
    EXPECT_EQ((*lit)->Object().FindDescendant("Disc")->GetComponent<Engine::Image>()->GetColor(), builtInPoint);
}

TEST_F(ColorTapTest, SettingsThatCouldNeverEndWellAreRefused)
{
    // Each line replaces one good default with zero, so the refusal can only come from that field.
    // Zero itself has to be refused, not just negative values.
    for (const char* setting : {"NeedXpToWin: 0", "IncrementXpOneTap: 0", "ChallengeTime: 0", "EventTime: 0"}) {
        Fresh();
        EXPECT_THAT(ErrorOf([&] { Load(setting); }), testing::HasSubstr("above 0")) << setting;
    }
}

TEST_F(ColorTapTest, TheBarSlidesToEachValueInAQuarterOfASecondFromWhereverItIs)
{
    Load();
    RunFrames();
    auto& bar = Get<UI::PointIndicatorView>("Bar");
    const auto& fill = Get<Engine::Image>("Bar");
    // The slide takes a quarter of a second, so after 0.1 seconds the bar is on its way. The
    // bounds of 0.05 and 0.45 are wide, so the test does not depend on the exact curve.
    bar.TryToUpdateIndicator(0.5F);
    EXPECT_GT(fill.FillAmount(), 0.0F) << "the first step is at once";
    RunFor(0.1s);
    const float midway = fill.FillAmount();
    EXPECT_GT(midway, 0.05F);
    EXPECT_LT(midway, 0.45F);

    // A new value in the middle of a slide has to start from the fill now shown. Finishing the old
    // slide first would jump to 0.5.
    bar.TryToUpdateIndicator(0.25F);
    EXPECT_LE(fill.FillAmount(), midway + 0.01F) << "no jump ahead to the new value";
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25F);

    // Values above 1 stop at a full bar, and the slide still comes to an end.
    bar.TryToUpdateIndicator(1.6F);
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0F);
    EXPECT_FALSE(bar.IsFilling());
}

} // namespace
} // namespace Testing
