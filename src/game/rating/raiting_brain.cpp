/*
 * Runs the two-tab leaderboard panel, from counting the records to laying out the rows.
 * CheckRecords keeps the scores in the fields and in the save; OpenScreen reports them once such a
 * check has run, then picks a tab. A tab goes through ShowTab to LoadBoard, which fetches within a
 * time limit and hands the answer to FillBoard. UpdateProcess is up during a load and blocks
 * closing and tab changes, so a load must lower it however it ends, unless a newer one has taken
 * over.
 */
#include "game/rating/raiting_brain.hpp"

#include "engine/animation/tween.hpp"
#include "engine/async/wait.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time/time.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/economy/bus_service.hpp"
#include "game/rating/raiting_config.hpp"
#include "game/rating/raiting_ui_element.hpp"
#include "services/save/save_service.hpp"

#include <algorithm>
#include <ranges>

namespace Quorbel::Rerudar {
namespace {

constexpr int QuerySize = 10;
constexpr float RestingTabScale = 0.8F;
constexpr Seconds TabTweenTime{0.5};

// Two scores give "[A 50 #1, B 40 #2]" and none gives "[]". The text is longer than 1 as soon as
// something follows the bracket, which is when a comma is due.
std::string Describe(const std::vector<Engine::LeaderboardScore>& scores)
{
    std::string text = "[";
    for (const auto& score : scores) {
        text += fmt::format("{}{} {} #{}", text.size() > 1 ? ", " : "", score.playerName, score.value, score.rank);
    }
    return text + "]";
}

} // namespace

ENGINE_REGISTER_COMPONENT(RaitingBrain);

void RaitingBrain::Construct(Ref<Peristence::ISaveService> saveService, Ref<IBusService> busService,
                             Ref<Engine::IGameServices> gameServices)
{
    _saveService = std::move(saveService);
    _busService = std::move(busService);
    _gameServices = std::move(gameServices);
}

bool RaitingBrain::IsOpen() const
{
    return Object().IsActiveSelf();
}

void RaitingBrain::OpenScreen()
{
    // Until CheckRecords has run, the scores are only the fields' starting zeros, so nothing is
    // reported. The reports are not awaited, and the load below may be answered before they
    // arrive.
    if (_gameServices->IsAvailable() && _gameServices->IsSignedIn() && IsUpdated) {
        Report(_gameServices, _config->DailyRaitingID, ScoreDaily).Forget();
        Report(_gameServices, _config->CommonRaitingID, Score).Forget();
    }
    // Rows from the last opening would otherwise stay in sight while a board loads, or after a
    // load that brings nothing.
    for (const auto& element : _elements) {
        element->Object().SetActive(false);
    }
    for (const auto& element : _elementsDaily) {
        element->Object().SetActive(false);
    }
    _listeners.clear();
    _listeners.push_back(_return->OnClick().Subscribe([this] { CloseScreen(); }));
    _listeners.push_back(_allTime->OnClick().Subscribe([this] { ActivateAllTime(); }));
    _listeners.push_back(_daily->OnClick().Subscribe([this] { ActivateDaily(); }));
    // A load left over from before would make the tab methods below refuse.
    UpdateProcess = false;
    // The choice starts as daily, so the first opening of a run shows all time and the second
    // shows today.
    if (IsDailyOpen()) {
        ActivateAllTime();
    } else {
        ActivateDaily();
    }
    Object().SetActive(true);
}

void RaitingBrain::CloseScreen()
{
    if (UpdateProcess) {
        return;
    }
    _listeners.clear();
    // With both flags down, the next opening fetches the boards again instead of keeping the old
    // rows.
    DailyUpdated = false;
    CommonUpdated = false;
    Object().SetActive(false);
    _closed.Emit();
}

void RaitingBrain::ActivateAllTime()
{
    // Refused when this tab is already shown, or while the daily board that would be left is still
    // loading.
    if (!IsDailyOpen() || (UpdateProcess && !DailyUpdated)) {
        return;
    }
    ShowTab(false);
    LoadBoard(false).Forget();
}

void RaitingBrain::ActivateDaily()
{
    if (IsDailyOpen() || (UpdateProcess && !CommonUpdated)) {
        return;
    }
    ShowTab(true);
    LoadBoard(true).Forget();
}

void RaitingBrain::CheckRecords(const OptionalRef<Engine::SceneEntity>& /*sender*/)
{
    const int score = RecordScore(_busService->GetCurrentCPS("DozOduzi"), _busService->GetCurrentCPS("Coins"),
                                  _busService->GetCurrentCPS("ShitBucks"), _busService->GetCurrentCPS("SmokeCoins"));
    Log::Info("Checking record = {}", score);
    // A missing record counts as 0, while a missing baseline stays empty for CheckRecordsWith to
    // deal with.
    RaitingRecords records{.Score = _saveService->FastLoad<int>(CommonKey).value_or(0),
                           .ScoreDaily = ScoreDaily,
                           .Tomorrow = _saveService->FastLoad<TomorrowScoreData>(TomorrowKey)};
    // The records are changed in place and the result only tells which of them to save. When it
    // flags Tomorrow, that optional must hold a value, since it is dereferenced below.
    const RecordChanges changes = CheckRecordsWith(records, score, Engine::Time::Now());
    if (changes.Tomorrow) {
        _saveService->FastSave(TomorrowKey, *records.Tomorrow);
    }
    if (changes.ScoreDaily) {
        _saveService->FastSave(DailyKey, records.ScoreDaily);
    }
    if (changes.Score) {
        _saveService->FastSave(CommonKey, records.Score);
    }
    Score = records.Score;
    ScoreDaily = records.ScoreDaily;
    IsUpdated = true;
}

// Gives a reference into state kept outside the panel, so what ShowTab assigns outlives this
// component.
bool& RaitingBrain::IsDailyOpen()
{
    return Engine::Runtime::Get<RaitingBoardChoice>().IsDailyOpen;
}

// The row list and the flag are references to the panel's own fields. Writing through the result
// changes the panel, even when the Board itself is const.
RaitingBrain::Board RaitingBrain::BoardOf(bool isDaily)
{
    return isDaily ? Board{_containerDaily, _elementsDaily, DailyUpdated} : Board{_container, _elements, CommonUpdated};
}

void RaitingBrain::ShowTab(bool isDaily)
{
    const Engine::TweenOptions tween{.duration = TabTweenTime, .timeline = Engine::Timeline::Real, .token = Lifetime()};
    const auto& shown = isDaily ? _daily : _allTime;
    const auto& resting = isDaily ? _allTime : _daily;
    Engine::TweenScale(resting->Object(), RestingTabScale, tween).Forget();
    Engine::TweenScale(shown->Object(), 1.0F, tween).Forget();
    // A list lives in its scroll view's parent, beside its scroll bar.
    _containerDaily->Object().Parent()->SetActive(isDaily);
    _container->Object().Parent()->SetActive(!isDaily);
    (isDaily ? _dailyText : _allTimeText)->SetColor(_activeTextColor);
    (isDaily ? _allTimeText : _dailyText)->SetColor(_inactiveTextColor);
    // The button images take the two colours the other way round from the texts, so each text
    // stands out from its button.
    shown->Object().GetComponent<Engine::Image>()->SetColor(_inactiveTextColor);
    resting->Object().GetComponent<Engine::Image>()->SetColor(_activeTextColor);
    IsDailyOpen() = isDaily;
}

// Takes its arguments by value, because the caller does not wait and the task must not lean on the
// panel.
Task<> RaitingBrain::Report(Ref<Engine::IGameServices> gameServices, std::string boardId, int score)
{
    const Engine::ScoreReport report = co_await gameServices->ReportScore(boardId, score);
    if (!report.success) {
        Log::Error("{}", report.error);
    }
}

Task<> RaitingBrain::LoadBoard(bool isDaily)
{
    if (BoardOf(isDaily).isUpdated) {
        co_return;
    }
    // If load 1 still waits when the panel is opened again and load 2 starts, load 1 wakes, sees 2
    // and leaves everything alone.
    const int number = ++_loadNumber;
    UpdateProcess = true;
    const bool isSignedIn = _gameServices->IsAvailable() && _gameServices->IsSignedIn();
    Log::Info("Test_v: IsAuthenticated : {}", isSignedIn ? "True" : "False");
    _requireObj->SetActive(!isSignedIn);
    _loadIndicator->SetActive(true);
    if (!isSignedIn) {
        // The board's flag stays down, so choosing this tab again makes a new attempt.
        GiveUpLoad();
        co_return;
    }

    const auto& id = isDaily ? _config->DailyRaitingID : _config->CommonRaitingID;
    auto fetching = FetchScores(_gameServices, id,
                                isDaily ? Engine::LeaderboardTimeScope::Today : Engine::LeaderboardTimeScope::AllTime);
    // With the limit of 10 s, a load begun at 42 s waits until 52 s at the latest.
    const TimeSpan deadline = Engine::Time::SinceStart(Engine::Timeline::Real) + Engine::ToTimeSpan(LoadTimeLimit);
    co_await WaitUntil(
        [&] { return fetching.IsCompleted() || Engine::Time::SinceStart(Engine::Timeline::Real) >= deadline; },
        Lifetime());
    // Checked before anything else, as giving up here would free the buttons in the middle of the
    // newer load.
    if (number != _loadNumber) {
        co_return;
    }
    if (!fetching.IsCompleted()) {
        Log::Warning("Test: The board {} did not answer", id);
        GiveUpLoad();
        co_return;
    }
    const std::optional<Engine::LeaderboardScores> scores = co_await std::move(fetching);
    if (!scores) {
        GiveUpLoad();
        co_return;
    }
    auto rows = CollectRows(*scores, isDaily, _gameServices->PlayerName(), isDaily ? ScoreDaily : Score,
                            Engine::Time::Now().Day());
    (isDaily ? _currentDataDaily : _currentData) = rows;
    FillBoard(isDaily, std::move(rows));
}

Task<std::optional<Engine::LeaderboardScores>> RaitingBrain::FetchScores(Ref<Engine::IGameServices> gameServices,
                                                                         std::string boardId,
                                                                         Engine::LeaderboardTimeScope scope)
{
    const Engine::LeaderboardList list = co_await gameServices->LoadLeaderboards();
    if (list.error) {
        Log::Info("Test: Request to load leaderboards failed with error. Error: {}", *list.error);
        co_return std::nullopt;
    }
    // The list only proves that the id exists; the scores are then asked for by id.
    const auto board = std::ranges::find(list.boards | std::views::reverse, boardId, &Engine::Leaderboard::id);
    if (board == (list.boards | std::views::reverse).end()) {
        Log::Info("Test: No LB with key {}", boardId);
        co_return std::nullopt;
    }
    Log::Info("TestLB: Load scores {} with key {}", Engine::EnumName(scope), boardId);
    Engine::LeaderboardScores scores = co_await gameServices->LoadTopScores(boardId, scope, QuerySize);
    if (scores.error) {
        Log::Error("Test: Failed loading top scores with error : {}", *scores.error);
    } else {
        Log::Info("Test: Scores loaded : {}", Describe(scores.top));
    }
    // Scores that carry an error are still handed on. Only a failed list or an unknown id gives an
    // empty result.
    co_return scores;
}

void RaitingBrain::FillBoard(bool isDaily, std::vector<RaitingData> rows)
{
    const Board board = BoardOf(isDaily);
    for (const auto& element : board.elements) {
        element->Disable();
    }
    _requireObj->SetActive(false);
    board.container->Object().Parent()->SetActive(true);
    const std::vector<RaitingData> laidOut = LayOutRows(std::move(rows));
    const bool hasLocalRow = std::ranges::any_of(laidOut, &RaitingData::IsFakeValue);
    if (std::ranges::none_of(laidOut, [&](const RaitingData& row) { return IsShown(row, hasLocalRow); })) {
        // A player with no score yet, on a board of no one else, is no fault.
        Log::Warning("No Raiting Data");
        GiveUpLoad();
        return;
    }
    // Rows are reused and the list only grows: with 8 rows at hand and 11 to lay out, three are
    // instantiated. A shorter board leaves the surplus disabled by the first loop.
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        if (i == board.elements.size()) {
            board.elements.push_back(
                Engine::Instantiate(_pfb, board.container->Content())->GetComponent<RaitingUIElement>());
        }
        board.elements[i]->SetData(laidOut[i], hasLocalRow);
    }
    for (const auto& element : board.elements) {
        element->UpdateRank(hasLocalRow);
        if (!element->IsActive()) {
            element->Object().SetActive(false);
        }
    }
    _loadIndicator->SetActive(false);
    board.isUpdated = true;
    UpdateProcess = false;
}

// The indicator keeps turning over a board that brought no rows, as it does for a player who is not signed in; only the
// buttons are freed, so that the other tab and the return button answer again.
void RaitingBrain::GiveUpLoad()
{
    UpdateProcess = false;
}

} // namespace Quorbel::Rerudar
