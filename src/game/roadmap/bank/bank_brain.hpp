#pragma once

#include "engine/async/cancellation.hpp"
#include "framework/ui_scenes/fading_panel.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_view.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/roadmap/bank/bank_ui_element.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Label;
class ScrollView;
} // namespace Engine

namespace Quorbel::Rerudar::View {

/// The bank of the street: a panel of rows, each selling one currency for others. Its rates are drawn again whenever
/// the store's timer "bank_update" ends, which it sets anew each time; while no bank listens the timer ends unheard,
/// and the next one to start draws at once.
///
/// The seed of the draws, like what the rows note in the currencies, lasts for the application's run and is not saved,
/// so a bank that is built again within one period shows the same rates.
class BankBrain final : public UiScenes::AFadingPanel {
public:
    static constexpr std::string_view BankTimerName = "bank_update";
    static constexpr std::chrono::seconds UpdatePeriod{20};
    /// Seeds are drawn from [1, this).
    static constexpr int SeedLimit = 80241024;

    void Construct(Ref<IBusService> busService, Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative,
                   Ref<AllSoundsService> soundService);

    /// Called once, by the screen.
    void Init();
    void Open();
    Task<> Close();
    void ScrollToBottom();

    bool IsOpen() const { return windowOpen; }
    const std::vector<Ref<BankUIElement>>& Rows() const { return _configs; }

    /// The seed of the last draw; 0 before the first one of this run.
    static int CurrentExchangeSeed();

private:
    void Validate() override;
    void OnDestroy() override { StopCountdown(); }

    void BankUpdateTimerTick(const std::string& key);
    static void DrawSeed();
    void RefreshViews();
    void RefreshRows();
    void OnBuy();
    Task<> ShowTipOnceOpen();

    void StartCountdown();
    void StopCountdown() { _countdown.Cancel(); }
    Task<> RunCountdown(Engine::CancellationToken token);
    void ShowTimeLeft();

    Ref<Engine::Button> _bankBtn;
    Ref<Engine::Button> _closeBtn;
    Ref<Engine::Button> _closeCross;
    std::vector<Ref<MoneyView>> _viewToUpdate;
    std::vector<Ref<BankUIElement>> _configs;
    Ref<Engine::SceneObject> _currencyExchangeRect;
    OptionalRef<Engine::Label> TimeUntillUpdateText;
    Ref<Engine::ScrollView> contentRect;

    Ref<IBusService> _busService;
    Ref<RoadmapNarrativeRecordPlayer> _roadmapNarrative;
    Ref<AllSoundsService> _soundService;
    bool windowOpen = false;
    Engine::CancellationTokenSource _countdown;

    ENGINE_FIELDS(BankBrain, (UiScenes::AFadingPanel), _bankBtn, _closeBtn, _closeCross, _viewToUpdate, _configs,
                  _currencyExchangeRect, TimeUntillUpdateText, contentRect)
};

} // namespace Quorbel::Rerudar::View
