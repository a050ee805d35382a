/*
 * Runs one round of tapping on a grid of cells. Awake copies the times from the setting and has
 * the field create the cells; Update then counts down the round and alternates between a fresh
 * lighting and the pause before the next. Taps arrive in ClickItem, which adds the XP, reports
 * progress and either ends the round or clears the grid. The clock and a winning tap both finish
 * in GameOver.
 */
#include "game/minigames/color_tap_item_handler.hpp"

#include "engine/core/math/random.hpp"
#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Game::MiniGames::ColorTapChallenge {

using Item::ColorTapItemData;
using Item::ColorType;

namespace {

/// The colours of a type that the settings leave out: cream for an unlit cell, then green, turquoise and red.
constexpr ColorTapItemData BuiltInColors[] = {
    {ColorType::DEFAULT, {1.0F, 0.972549F, 0.729412F, 1.0F}},
    {ColorType::NEGATIVE_POINT, {1.0F, 0.0F, 0.0F, 1.0F}},
    {ColorType::POSITIVE_POINT, {0.57722F, 0.971698F, 0.5271F, 1.0F}},
    {ColorType::POSITIVE_X2_POINT, {0.0F, 1.0F, 0.91F, 1.0F}},
};

/// The type that a draw from [0, 1] lights a cell with: four in five stay unlit.
ColorType TypeOfDraw(float draw)
{
    // Above 0.8, one point and the double get 0.05 each and the negative cell gets the last 0.1,
    // so a draw of 0.87 gives POSITIVE_X2_POINT.
    if (draw <= 0.8F) {
        return ColorType::DEFAULT;
    }
    if (draw <= 0.85F) {
        return ColorType::POSITIVE_POINT;
    }
    return draw <= 0.9F ? ColorType::POSITIVE_X2_POINT : ColorType::NEGATIVE_POINT;
}

} // namespace

ENGINE_REGISTER_COMPONENT(ColorTapItemHandler);

void ColorTapItemHandler::Awake()
{
    _challengeTime = _setting->ChallengeTime;
    _delayNextStep = _setting->DelayNextEvent;
    _animTime = _setting->EventTime;
    // Must come before the first Paint, whose lookup with at() throws on an empty table.
    CreateDictionary();
    _tapItemCollection = _gameField->CreateField();
    for (const auto& item : _tapItemCollection) {
        Paint(*item, ColorType::DEFAULT);
        item->OnClick().Subscribe([this](const Ref<Item::TapColorItem>& cell) { ClickItem(cell); }).AddTo(*this);
    }
    SetEnabled(false);
}

void ColorTapItemHandler::StartGame()
{
    if (!_isOver) {
        SetEnabled(true);
    }
}

void ColorTapItemHandler::Update()
{
    const float step = Time::DeltaSeconds();
    _challengeTimer += step;
    if (_challengeTimer >= _challengeTime) {
        GameOver();
        return;
    }
    // With an EventTime of 1 and a DelayNextEvent of 2, an untapped lighting is replaced a little
    // over 3 seconds after it appeared; after a tap the wait is a little over 2.
    if (_isActivePoints) {
        _animTimer += step;
        if (_animTimer >= _animTime) {
            // The colours stay until the next lighting, but no longer count as a fresh one.
            ResetTimers(false);
        }
    } else {
        _stepTimer += step;
        if (_stepTimer > _delayNextStep) {
            LightUp();
        }
    }
}

void ColorTapItemHandler::LightUp()
{
    bool hasPoint = false;
    for (const auto& item : _tapItemCollection) {
        const ColorType type = TypeOfDraw(Engine::Random::Range(0.0F, 1.0F));
        hasPoint = hasPoint || type == ColorType::POSITIVE_POINT;
        Paint(*item, type);
    }
    // A double does not count as the point here. With 12 cells about 54 lightings in 100 draw no
    // POSITIVE_POINT, and one random cell is then repainted, whatever it had drawn.
    if (!hasPoint && !_tapItemCollection.empty()) {
        const int lucky = Engine::Random::Range(0, static_cast<int>(_tapItemCollection.size()));
        Paint(*_tapItemCollection[static_cast<std::size_t>(lucky)], ColorType::POSITIVE_POINT);
    }
    ResetTimers(true);
}

void ColorTapItemHandler::ClickItem(const Ref<Item::TapColorItem>& item)
{
    // A cell can still be pressed in the frame that ends the game.
    if (!IsPlaying() || !item || !item->IsPointer()) {
        return;
    }
    TryToAddXp(item->CurrentColor);
    // Goes out after the XP is added and before any game-over event, so listeners read the new
    // total first. A double tap at 9 of 10 XP reports 1.1.
    _clickSubject.Emit(_currentXP / _setting->NeedXpToWin);
    if (IsWon()) {
        GameOver();
        return;
    }
    ResetItems();
    ResetTimers(false);
}

void ColorTapItemHandler::TryToAddXp(ColorType colorType)
{
    if (colorType == ColorType::POSITIVE_X2_POINT) {
        _currentXP += _setting->IncrementXpOneTap * 2.0F;
    } else if (colorType == ColorType::POSITIVE_POINT) {
        _currentXP += _setting->IncrementXpOneTap;
    }
}

void ColorTapItemHandler::GameOver()
{
    // The flag is set before the event goes out, so a repeated call ends here and the end is
    // reported once.
    if (std::exchange(_isOver, true)) {
        return;
    }
    ResetItems();
    SetEnabled(false);
    _gameOverSubject.Emit(_currentXP);
}

void ColorTapItemHandler::ResetItems()
{
    for (const auto& item : _tapItemCollection) {
        Paint(*item, ColorType::DEFAULT);
    }
}

void ColorTapItemHandler::ResetTimers(bool isActivePoints)
{
    _animTimer = 0.0F;
    _stepTimer = 0.0F;
    _isActivePoints = isActivePoints;
}

void ColorTapItemHandler::CreateDictionary()
{
    _colorByTypeDictionary.clear();
    for (const ColorTapItemData& data : _setting->ColorDataArray) {
        _colorByTypeDictionary.try_emplace(data.ColorType, data);
    }
    // try_emplace leaves an existing key alone, so running this second fills only the gaps in the
    // settings.
    for (const ColorTapItemData& data : BuiltInColors) {
        _colorByTypeDictionary.try_emplace(data.ColorType, data);
    }
}

void ColorTapItemHandler::Paint(Item::TapColorItem& item, ColorType colorType)
{
    item.SetColor(DataOf(colorType));
}

} // namespace Game::MiniGames::ColorTapChallenge
