/*
 * Runs playtest scripts against small scenes and compares what they print, or the reason they
 * fail, with the expected text. The components defined here give the scripts something to act on:
 * Till notes each tap and application event in the preferences, UnlistedSaver saves under an
 * unexpected key and SlowScreen shows and hides itself with pauses. The fixture writes the scenes
 * to a temporary folder, and Play() runs a script in this process with a driver that finds them
 * there. The last test starts the built program instead and checks its exit status, output and
 * files.
 */
#include "engine/scene/component_type.hpp"
#include "engine/scene/scope.hpp"
#include "engine/serialization/json/json.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "playtest/driver.hpp"
#include "playtest/script/script.hpp"
#include "services/save/save_service_preferences_json.hpp"
#include "support/engine_test.hpp"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace Testing {
namespace {

using testing::HasSubstr;

/// Writes down the taps on its buttons and how the application treats it, and shows the time of day and the frame.
class Till final : public Engine::Component {
    void Awake() override
    {
        _preferences = Engine::Runtime::Get<Engine::RootContainer>().container->Resolve<Engine::IPreferences>();
        _add->OnClick().Subscribe([this] { Note("tap"); }).AddTo(*this);
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            // `i` is captured by value, so each row keeps its own number after the loop has ended.
            _rows[i]->OnClick().Subscribe([this, i] { Note(fmt::format("row{}", i)); }).AddTo(*this);
        }
        // Gives scripts a way to cause an unhandled exception, which has to fail the step that
        // tapped the button.
        _break->OnClick().Subscribe([] { throw std::runtime_error("the till broke"); }).AddTo(*this);
    }

    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    void Update() override
    {
        // Shows whole seconds since midnight and, on a second line, the frame number: two seconds
        // past ten in the morning in frame 121 reads 36002 and 121.
        const auto second = std::chrono::floor<std::chrono::seconds>(Time::Now().Reading());
        _clock->SetText(fmt::format("{}\n{}", (second - Time::Now().Day()).count(), Time::Frame()));
    }

    void Note(std::string_view event)
    {
        // Appends to one preference, so the order of events can be read from a single text, such
        // as "<tap><tap>", even after the game has been killed.
        _preferences->Write("notes", fmt::format("{}<{}>", _preferences->Read("notes").value_or(""), event));
    }

    Ref<Engine::IPreferences> _preferences;
    Ref<Engine::Button> _add;
    Ref<Engine::Button> _break;
    Ref<Engine::Label> _clock;
    std::vector<Ref<Engine::Button>> _rows;

    // The listed fields are those the scene fills in by name. `_preferences` is not among them
    // because Awake() resolves it.
    ENGINE_FIELDS(Till, (), _add, _break, _clock, _rows)
};
ENGINE_REGISTER_COMPONENT(Till);

// Saves under the key "Stray" as soon as it starts, so that a script can show that a key missing
// from the key list makes the run fail.
class UnlistedSaver final : public Engine::Component {
    void Start() override { Save().Forget(); }

    Task<> Save()
    {
        Engine::Container& ports = *Engine::Runtime::Get<Engine::RootContainer>().container;
        const auto saves = std::make_shared<Quorbel::Rerudar::Peristence::SaveServicePreferencesJson>(
            std::nullopt, ports.Resolve<Engine::IPreferences>(), ports.Resolve<Engine::IGameServices>());
        // The data is brought up to date before anything is saved into it.
        co_await saves->ActualizeData();
        saves->FastSave("Stray", 1);
    }

    ENGINE_FIELDS(UnlistedSaver, (Component), )
};
ENGINE_REGISTER_COMPONENT(UnlistedSaver);

class SlowScreen final : public UiScenes::ABaseScreen {
    void Start() override { Visit().Forget(); }

    Task<> Visit()
    {
        co_await InitializeAsync();
        // The pauses make moments a script can aim at: the screen is not yet showing during the
        // first second, and starts to hide one second after Show() has finished.
        co_await Delay(1s);
        co_await Show();
        co_await Delay(1s);
        co_await Hide();
    }

    ENGINE_FIELDS(SlowScreen, (ABaseScreen), )
};
ENGINE_REGISTER_COMPONENT(SlowScreen);

// Hiding takes 5 s, so two seconds after the screen shows, the panel still reads as shown, and
// only after `settle` as hidden.
constexpr std::string_view ScreenScene = R"(
objects:
  - name: Screen
    Canvas: {}
    SlowScreen: {_animatedUiPanel: .}
    AnimatedUIPanel:
      _targetCanvas: .
      _panel: Panel
      _parameters: {type: AnimatedUIPanelParameters, _animation: {type: FadeUIAnimation, _hideDuration: 5s}}
    children: [{name: Panel, CanvasGroup: {}}]
)";

// Each button stands for one case: Covered lies under Cover, which takes its presses; Far is at
// the bottom of a strip 4000 high seen through a window of 600; Closed is shown but disabled; Gone
// is inactive. Their order in `_rows` gives the indices that the scripts use.
constexpr std::string_view TillScene = R"(
objects:
  - name: Shop
    Canvas: {}
    EventSystem: {}
    Till: {_add: Add, _break: Break, _clock: Clock, _rows: [Near, Far, Closed, Gone]}
    children:
      - {name: Clock, rect: {anchor: top, size: [600, 200]}, Label: {}}
      - {name: Add, rect: {anchor: top-left, size: 200}, Button: {}}
      - {name: Break, rect: {anchor: top-right, size: 200}, Button: {}}
      - {name: Covered, rect: {anchor: bottom, size: 100}, Button: {_touchMargin: 13}}
      - {name: Cover, rect: {anchor: bottom, size: 200}, Image: {_takesPresses: true}}
      - name: List
        rect: {size: [400, 600]}
        ScrollView: {_content: Rows}
        children:
          - name: Rows
            rect: {anchor: top, size: [400, 4000]}
            children:
              - {name: Near, rect: {anchor: top, size: 200}, Button: {}}
              - {name: Far, rect: {anchor: bottom, size: 200}, Button: {}}
              - {name: Closed, rect: {size: 200}, Button: {_interactable: false}}
              - {name: Gone, active: false, Button: {}}
)";

// Wordy, Tiny and Astray each break one rule. Faded is smaller still, but its alpha of 0 makes it
// invisible, so it must not be listed.
constexpr std::string_view MisfitScene = R"(
objects:
  - name: Page
    Canvas: {}
    children:
      - {name: Wordy, rect: {size: [100, 50]}, Label: {_text: Much too much to say here}}
      - {name: Tiny, rect: {size: [300, 100]}, Button: {}}
      - {name: Astray, rect: {anchor: right, position: [50, 0], size: 200}, Button: {}}
      - {name: Faded, rect: {size: 10}, Button: {}, CanvasGroup: {_alpha: 0}}
)";

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest()
    {
        folder.Write("scenes/till.yaml", TillScene);
        folder.Write("scenes/screen.yaml", ScreenScene);
        folder.Write("scenes/misfits.yaml", MisfitScene);
        folder.Write("scenes/stray.yaml", "objects: [{name: Saver, UnlistedSaver: {}}]");
    }

    /// What the script prints, and then why it failed if it did. Semicolons stand for line breaks.
    std::string Play(std::string lines) const
    {
        // Must happen before the stream is made, since the script is read line by line and a
        // failure is reported by line number.
        std::ranges::replace(lines, ';', '\n');
        std::istringstream script(lines);
        std::ostringstream output;
        // Each call makes a driver of its own, so notes and preferences of one script do not show
        // up in the next.
        Playtest::Driver driver({.extraContent = {folder.Path()}});
        const std::string error = ErrorOf([&] { Playtest::RunScript(driver, script, "script", output); });
        // What was printed before a failure is kept in front of its reason; a script that succeeds
        // adds nothing here.
        std::string printed = output.str() + error;
        std::ranges::replace(printed, '\n', ';');
        return printed;
    }

    TemporaryFolder folder;
};

TEST_F(PlaytestTest, ScriptsPrintWhatTheGameDid)
{
    // In the clock case, two seconds after ten is 36002. Going back 3600 gives 32402, and the 5 s
    // paused and 1 s played make 32408. The frame number rises only from 121 to 181, the 60 frames
    // of the last second, because no frames run while paused. The label's line break is printed as
    // a backslash and an n.
    const std::pair<const char*, const char*> cases[]{
        {"# a comment;;put a  two words ;get a;get b;expect get b", "two words;;"},
        {"put-cloud {\"a\":1};get-cloud", "{\"a\":1};"},
        {"open till;tap Till._add 2;kill;get notes", "<tap><tap>;"},
        {"open scenes/till;pause;resume;quit;open till;kill;get notes", "<blur><pause><resume><focus><quit>;"},
        {"open till;tap Till._rows[1];tap Till._rows[2];tap /List/Near;get notes", "<row1><row0>;"},
        {"open till;tap Till._rows;tap Till._rows[0];get notes", "<row0><row0>;"},
        {"size 1600x900;open till;tap Till._add;tap-at 100 100;get notes", "<tap><tap>;"},
        {"open till;read Till;read Till._add;read Till._rows[2];read Till._rows[3];read Till._rows[9];read Till[1]",
         "shown;enabled;disabled;hidden;hidden;hidden;"},
        {"open till;wait 2;read Till._clock;away -3600;pause;wait 5;resume;wait 1;read Till._clock",
         "36002\\n121;32408\\n181;"},
        {"clock 2031-03-04T00:00:07;open till;await Till;expect fits;settle;read /Clock", "7\\n7;"},
        {"open till;drag /List 0 -250;wait 1;tree Till._rows[0]", "Near [440,410 200x200] Button;"},
        {"open till;wheel /List -1;wait 2;tree /Near", "Near [440,500 200x200] Button;"},
        {"open screen;await SlowScreen;wait 2;read /Panel;settle;read /Panel", "shown;hidden;"},
        {"put a 1;keep get a;open till;repeat 2 tap Till._add | get a;expect kept get a;get notes", "1;1;<tap><tap>;"},
        {"language uk;open till;language kk;kill;get Language", "kk;"},
    };
    for (const auto& [script, printed] : cases) {
        EXPECT_EQ(Play(script), printed) << script;
    }
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndEndsTheScript)
{
    const std::pair<const char*, const char*> cases[]{
        {"dance", "unknown command 'dance'"},
        {"open nowhere", "scenes/nowhere"},
        {"tap Till._add", "the game is not running"},
        {"put a 1;expect get a 2", "expected '2' but found '1'"},
        {"put a 1;keep get a;put a 2;expect kept get a", "expected '1' but found '2'"},
        {"keep get a;expect kept get b", "was not kept"},
        {"open screen;monkey 0", "dead end: no way to the main menu"},
        {"open till;put a 1", "must be closed"},
        {"open till;wait soon", "(usage: wait SECONDS)"},
        {"open till;quit now", "expected the end of the line"},
        {"open till;expect read Til hidden", "no component type 'Til'"},
        {"open till;expect read Till[4]._ad hidden", "no reference field '_ad'"},
        {"open till;expect read Till._row[0] hidden", "no reference field '_row[0]'"},
        {"open till;tap Till._rows[3]", "is hidden"},
        {"open till;tap /Covered", "/Shop/Cover would take the press"},
        {"open till;pause;tap Till._add", "paused"},
        {"open till;tap Till._break", "unhandled exception: the till broke"},
        {"open till;await Till[1]", "after 60 s Till[1] is not showing"},
        {"open screen;wait 3;await SlowScreen", "SlowScreen is not showing"},
        {"open stray;wait 5", "'Stray', which is not on the key list"},
    };
    for (const auto& [script, reason] : cases) {
        const auto lastLine = 1 + std::ranges::count(std::string_view(script), ';');
        // The command added at the end must not run. StartsWith also demands that nothing was
        // printed before the failure, so a case added to this table must not print anything on the
        // way.
        EXPECT_THAT(Play(fmt::format("{};get after", script)),
                    AllOf(testing::StartsWith(fmt::format("script:{}: ", lastLine)), HasSubstr(reason)));
    }
}

// Saves copied from outside the game, such as before and after a kill, are audited step by step and then against the
// store: money paid with nothing delivered, or a level that has gone, fails the step that did it.
TEST_F(PlaytestTest, AuditFollowsSavesCopiedFromOutsideToTheStore)
{
    // The doubled braces are literal ones for fmt; only the level is filled in.
    const auto props = [](int level) {
        return fmt::format(R"({{"Korrik":{{"Floor":{{"CurrentLevel":{},"CurrentID":0,"StartGrade":0}}}}}})", level);
    };
    // Writes a save with two keys whose values are themselves JSON text, and returns its full path
    // for use in a script.
    const auto copy = [&](const char* name, int coins, int level) {
        const std::string money = fmt::format(R"({{"Coins":{}}})", coins);
        folder.Write(name, Engine::Json::Serialize(
                               std::map<std::string, std::string>{{"BUS_Money", money}, {"PropsSaves", props(level)}}));
        return folder.Path() + '/' + name;
    };
    const std::string paid = copy("paid", 90, 2);
    const std::string rich = copy("rich", 100, 1);
    const std::string robbed = copy("robbed", 80, 1);
    const std::string store = fmt::format(R"(put BUS_Money {{"Coins":70}};put PropsSaves {};)", props(3));
    // The store ends with 70 coins at level 3. From `rich` (100, level 1) that is two levels
    // delivered, whether directly or by way of `paid` (90, level 2). In `robbed` the coins drop to
    // 80 while the level stays at 1, so that step fails. "ahead" is at level 4, so a level is
    // missing by the time the store is reached.
    const std::pair<std::string, std::string> cases[]{
        {store + "audit " + rich, "props 2 tap-upgrades 0 boosters 0 exchanges 0 plots 0 entries 0;"},
        {store + fmt::format("audit {} {}", rich, paid),
         "props 2 tap-upgrades 0 boosters 0 exchanges 0 plots 0 entries 0;"},
        {store + fmt::format("audit {} {}", rich, robbed),
         "on the way to " + robbed + ", the saved Coins fell from 100 to 80"},
        {store + "audit " + copy("ahead", 60, 4), "on the way to the store, levels that were bought have gone"},
        {R"(put BUS_Money {"Coins":50};audit )" + rich,
         "the saved Coins fell from 100 to 50, and nothing was delivered"},
        {"audit " + folder.Path() + "/nothing", "cannot read the save"},
    };
    for (const auto& [script, printed] : cases) {
        EXPECT_THAT(Play(script), HasSubstr(printed)) << script;
    }
}

TEST_F(PlaytestTest, ExpectFitsListsEveryVisibleMisfit)
{
    // The matched tail holds all three misfits in the order of the scene, so a missing one, or one
    // more after them, fails the test.
    EXPECT_THAT(Play("open misfits;expect fits"),
                testing::EndsWith(";  /Page/Wordy: \"Much too much to say here\" overflows its box"
                                  ";  /Page/Tiny: 300x100 is too small for a finger"
                                  ";  /Page/Astray: it leaves the canvas"));
}

TEST_F(PlaytestTest, TheProgramKeepsItsDataDrawsAndTellsFailureByItsStatus)
{
    const auto run = [this](std::string_view script) {
        folder.Write("script", script);
        // PLAYTEST_PROGRAM has to be a string literal, as it is joined to its neighbours at
        // compile time. The data folder stays between runs, while `out` and `err` are overwritten
        // by each.
        const std::string command = fmt::format(
            "cd {} && " PLAYTEST_PROGRAM " --data data --content . --size 270x480 - <script >out 2>err", folder.Path());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const auto read = [this](const char* name) {
        std::ifstream file(folder.Path() + '/' + name);
        return std::string(std::istreambuf_iterator(file), {});
    };

    EXPECT_EQ(run("put coins 5\nopen misfits\nshot shots/page.png\nstats"), 0) << read("err");
    // The five objects are the page and its four children. The counts of tasks and subscriptions
    // may vary, and the last dot matches the line break at the end.
    EXPECT_THAT(read("out"),
                testing::MatchesRegex(R"(\{"objects":5,"tasks":[0-9]+,"subscriptions":[0-9]+,"draw_calls":1\}.)"));
    EXPECT_THAT(read("shots/page.png"), testing::StartsWith("\x89PNG"));

    EXPECT_EQ(run("get coins\nexpect get coins 6"), 1);
    // The 5 was stored by the first run, so it has survived the end of that process. It is printed
    // although the next command fails, and the reason goes to the error output alone.
    EXPECT_EQ(read("out"), "5\n");
    EXPECT_THAT(read("err"), HasSubstr("stdin:2: expect get coins 6: expected '6' but found '5'"));
}

} // namespace
} // namespace Testing
