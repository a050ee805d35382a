#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/core/math/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_entity.hpp"
#include "framework/prelude.hpp"
#include "game/rating/raiting_records.hpp"

#include <string>
#include <vector>

namespace Engine {
class Button;
class IGameServices;
class Label;
class ScrollView;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

namespace Peristence {
class ISaveService;
}
class IBusService;
class RaitingConfig;
class RaitingUIElement;

/// Which board the panel showed last. It lasts for the run, so every opening shows the other one.
struct RaitingBoardChoice {
    bool IsDailyOpen = true;
};

/// The panel of the two leaderboards, today's and all time's, on the object it sits on. It keeps the player's records,
/// reports them to the boards when it opens, and shows each board's top 10 with the player among them.
class RaitingBrain final : public Engine::Component {
public:
    /// How long a board may take to answer, in real time, before the panel gives up on it.
    static constexpr Seconds LoadTimeLimit{10};

    void Construct(Ref<Peristence::ISaveService> saveService, Ref<IBusService> busService,
                   Ref<Engine::IGameServices> gameServices);

    bool IsOpen() const;
    void OpenScreen();
    /// Refused while a board loads.
    void CloseScreen();
    void ActivateAllTime();
    void ActivateDaily();

    /// Counts the record from the incomes, and the daily score from its baseline, and saves what changed. Whatever
    /// asked for the check makes no difference.
    void CheckRecords(const OptionalRef<Engine::SceneEntity>& sender);

    /// After `CloseScreen`.
    Observable<> OnClosed() const { return _closed; }

    int Score = 0;
    int ScoreDaily = 0;
    bool DailyUpdated = false;
    bool CommonUpdated = false;
    bool UpdateProcess = false;
    bool IsUpdated = false;

private:
    struct Board {
        Ref<Engine::ScrollView> container;
        std::vector<Ref<RaitingUIElement>>& elements;
        bool& isUpdated;
    };

    static bool& IsDailyOpen();
    Board BoardOf(bool isDaily);
    void ShowTab(bool isDaily);
    static Task<> Report(Ref<Engine::IGameServices> gameServices, std::string boardId, int score);
    Task<> LoadBoard(bool isDaily);
    /// Apart from the panel, so that an answer that never comes does not keep it.
    static Task<std::optional<Engine::LeaderboardScores>>
    FetchScores(Ref<Engine::IGameServices> gameServices, std::string boardId, Engine::LeaderboardTimeScope scope);
    void FillBoard(bool isDaily, std::vector<RaitingData> rows);
    /// Frees the buttons after a load that brought nothing; the load indicator stays.
    void GiveUpLoad();

    Ref<Engine::ScrollView> _container;
    Ref<Engine::ScrollView> _containerDaily;
    Engine::Prefab _pfb;
    Ref<Engine::Button> _return;
    Ref<Engine::Button> _allTime;
    Ref<Engine::Button> _daily;
    Ref<Engine::Label> _allTimeText;
    Ref<Engine::Label> _dailyText;
    Engine::Color _activeTextColor;
    Engine::Color _inactiveTextColor;
    Ref<Engine::SceneObject> _requireObj;
    Ref<Engine::SceneObject> _loadIndicator;
    Asset<RaitingConfig> _config;
    std::string CommonKey = "Record";
    std::string DailyKey = "RecordDaily";
    std::string TomorrowKey = "RecordTomorrow";

    Ref<Peristence::ISaveService> _saveService;
    Ref<IBusService> _busService;
    Ref<Engine::IGameServices> _gameServices;

    std::vector<RaitingData> _currentData;
    std::vector<RaitingData> _currentDataDaily;
    std::vector<Ref<RaitingUIElement>> _elements;
    std::vector<Ref<RaitingUIElement>> _elementsDaily;
    /// Tells a load that a later one has taken its place.
    int _loadNumber = 0;
    std::vector<Subscription> _listeners;
    Subject<> _closed;

    ENGINE_FIELDS(RaitingBrain, (), _container, _containerDaily, _pfb, _return, _allTime, _daily, _allTimeText,
                  _dailyText, _activeTextColor, _inactiveTextColor, _requireObj, _loadIndicator, _config, CommonKey,
                  DailyKey, TomorrowKey)
};

} // namespace Quorbel::Rerudar
