#pragma once

#include "engine/localization/term.hpp"
#include "framework/ui_scenes/fading_panel.hpp"
#include "game/economy/bus_service.hpp"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class RoadmapBrain;
class UnlockedItem;

/// Sells the clearing of a plot. Each clearing costs more and takes longer than the one before, and the price follows
/// the income of the currency that pays it.
class ClearPopup final : public UiScenes::AFadingPanel {
public:
    void Configure(Ref<IBusService> busService);

    void Open(std::string currentTrash, Ref<UnlockedItem> item);
    Task<> Close();
    void OnClear();

    float Price() const { return _clearedPrice; }

private:
    Ref<Engine::Label> _clearPriceText;
    Ref<Engine::Button> _confirmBtn;
    Ref<Engine::Button> _rejectBtn;
    Ref<Engine::Button> _closeBtn;
    Ref<Engine::Button> _closeBG;
    Ref<RoadmapBrain> _brain;
    /// It pays, and its income sets the price.
    std::string _clearMoneyKey;
    float _clearBasePrice = 40.0F;
    float _clearBaseMultiplier = 200.0F;
    int _clearBaseDuration = 120;

    Ref<IBusService> _busService;
    std::string _currentTrash;
    int _clearedIndex = 0;
    float _clearedPrice = 0.0F;
    Ref<UnlockedItem> _currentClearedItem;

    ENGINE_FIELDS(ClearPopup, (UiScenes::AFadingPanel), _clearPriceText, _confirmBtn, _rejectBtn, _closeBtn, _closeBG,
                  _brain, _clearMoneyKey, _clearBasePrice, _clearBaseMultiplier, _clearBaseDuration)
};

} // namespace Quorbel::Rerudar
