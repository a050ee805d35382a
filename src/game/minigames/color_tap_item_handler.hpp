#pragma once

#include "game/minigames/color_tap_challenge_setting.hpp"
#include "game/minigames/game_field.hpp"

#include <map>
#include <vector>

namespace Game::MiniGames::ColorTapChallenge {

/// The colour-tap game. Every so often some cells light up: a tap on one earns its points, or nothing for the colour
/// that costs the lighting, and clears the grid. It is won when the points reach the target and lost when the time runs
/// out. Nothing moves before `StartGame`, and nothing after the end; every lighting has a cell worth one point.
class ColorTapItemHandler final : public Engine::Component {
public:
    /// The XP as a share of the target, after each tap that counted; not limited to 1.
    Observable<float> OnClick() const { return _clickSubject; }
    /// The XP at the end, won or lost.
    Observable<float> OnGameOver() const { return _gameOverSubject; }

    void StartGame();
    void ClickItem(const Ref<Item::TapColorItem>& item);
    void GameOver();
    void ResetItems();
    void ResetTimers(bool isActivePoints);
    void TryToAddXp(Item::ColorType colorType);
    void CreateDictionary();

    const ColorTapChallengeSetting& Setting() const { return *_setting; }
    const std::vector<Ref<Item::TapColorItem>>& Items() const { return _tapItemCollection; }
    float CurrentXP() const { return _currentXP; }
    bool IsWon() const { return _currentXP >= _setting->NeedXpToWin; }
    /// Seconds of play left.
    float TimeLeft() const { return std::max(0.0F, _challengeTime - _challengeTimer); }
    bool IsPlaying() const { return IsEnabled() && !_isOver; }
    bool IsOver() const { return _isOver; }

    /// The colour used for a type: the settings' first entry of it, or a built-in one.
    const Item::ColorTapItemData& DataOf(Item::ColorType colorType) const
    {
        return _colorByTypeDictionary.at(colorType);
    }

private:
    void Awake() override;
    void Update() override;

    void LightUp();
    void Paint(Item::TapColorItem& item, Item::ColorType colorType);

    Ref<GameField> _gameField;
    Asset<ColorTapChallengeSetting> _setting;

    std::vector<Ref<Item::TapColorItem>> _tapItemCollection;
    std::map<Item::ColorType, Item::ColorTapItemData> _colorByTypeDictionary;
    float _delayNextStep = 2.0F;
    float _stepTimer = 0.0F;
    bool _isActivePoints = false;
    float _animTime = 1.0F;
    float _animTimer = 0.0F;
    float _challengeTime = 0.0F;
    float _challengeTimer = 0.0F;
    float _currentXP = 0.0F;
    bool _isOver = false;
    Subject<float> _clickSubject;
    Subject<float> _gameOverSubject;

    ENGINE_FIELDS(ColorTapItemHandler, (), _gameField, _setting)
};

} // namespace Game::MiniGames::ColorTapChallenge
