#include "game/roadmap/bank/bank_brain.hpp"

#include "engine/core/math/random.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout/layout.hpp"
#include "framework/util/countdown_text.hpp"

namespace Quorbel::Rerudar::View {
namespace {

constexpr Seconds CountdownStep = 1s;
constexpr Engine::Vec2 Bottom{0.0F, 1.0F};

/// What would be static: it lasts as long as the application.
struct BankState {
    int CurrentExchangeSeed = 0;
};

BankState& State()
{
    return Engine::Runtime::Get<BankState>();
}

} // namespace

ENGINE_REGISTER_COMPONENT(BankBrain);

void BankBrain::Construct(Ref<IBusService> busService, Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative,
                          Ref<AllSoundsService> soundService)
{
    _busService = std::move(busService);
    _roadmapNarrative = std::move(roadmapNarrative);
    _soundService = std::move(soundService);
}

int BankBrain::CurrentExchangeSeed()
{
    return State().CurrentExchangeSeed;
}

void BankBrain::Validate()
{
    if (_configs.size() < 2) {
        throw std::invalid_argument("the bank needs at least two rows: the tutorial points at the second");
    }
    for (const auto& row : _configs) {
        if (!row->Config()) {
            throw std::invalid_argument(
                fmt::format("the bank's row '{}' has no _exchangeConfig", row->Object().Name()));
        }
    }
}

void BankBrain::Init()
{
    _bankBtn->OnClick().Subscribe([this] { Open(); }).AddTo(*this);
    _closeBtn->OnClick().Subscribe([this] { Close().Forget(); }).AddTo(*this);
    _closeCross->OnClick().Subscribe([this] { Close().Forget(); }).AddTo(*this);

    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::BankRowTarget, _configs[1]->Object());
    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::CurrencyExchangeTarget, _currencyExchangeRect);

    if (CurrentExchangeSeed() == 0) {
        DrawSeed();
    }
    const auto onBuy = [bank = Ref<BankBrain>(*this)] {
        if (bank) {
            bank->OnBuy();
        }
    };
    for (int i = 0; const auto& row : _configs) {
        row->Configure(_busService, _soundService, onBuy, CurrentExchangeSeed() + i++);
    }
    // A period that ends further away than a period was set by a clock that has since been put back.
    const auto timer = _busService->GetTimerData(std::string(BankTimerName));
    if (!timer || !timer->IsActive || timer->EndTime() > Time::Now() + UpdatePeriod) {
        BankUpdateTimerTick(std::string(BankTimerName));
    } else {
        RefreshRows();
    }
    _busService->OnTimerEnded().Subscribe([this](const std::string& key) { BankUpdateTimerTick(key); }).AddTo(*this);
}

void BankBrain::Open()
{
    ShowTipOnceOpen().Forget();
    // Clearing a plot or building a room moves balances without telling the views.
    RefreshViews();
    RefreshRows();
    windowOpen = true;
    StartCountdown();
}

Task<> BankBrain::Close()
{
    co_await FadeOut();
    windowOpen = false;
    StopCountdown();
    _roadmapNarrative->TryToShowClearGarbageTip();
}

void BankBrain::ScrollToBottom()
{
    Engine::Layout::Force(contentRect->Object());
    contentRect->SetNormalizedPosition(Bottom);
}

Task<> BankBrain::ShowTipOnceOpen()
{
    co_await FadeIn();
    _roadmapNarrative->TryToShowStartBankTip();
}

void BankBrain::BankUpdateTimerTick(const std::string& key)
{
    if (key != BankTimerName) {
        return;
    }
    _busService->SetTimer(key, Time::Now(), UpdatePeriod);
    DrawSeed();
    RefreshViews();
    for (int i = 0; const auto& row : _configs) {
        row->ReConfigure(CurrentExchangeSeed() + i++);
    }
    RefreshRows();
}

void BankBrain::DrawSeed()
{
    State().CurrentExchangeSeed = Engine::Random::Range(1, SeedLimit);
}

// Every row has drawn by now, so each button prices with what its paying currency's row noted last.
void BankBrain::RefreshRows()
{
    for (const auto& row : _configs) {
        row->Refresh();
    }
}

void BankBrain::RefreshViews()
{
    for (const auto& view : _viewToUpdate) {
        if (view) {
            view->UpdateView();
        }
    }
}

void BankBrain::OnBuy()
{
    RefreshViews();
    _busService->OnUpdateMoneyValue();
}

void BankBrain::StartCountdown()
{
    RunCountdown(_countdown.Restart()).Forget();
}

Task<> BankBrain::RunCountdown(Engine::CancellationToken token)
{
    while (windowOpen) {
        ShowTimeLeft();
        co_await Engine::Delay(CountdownStep, token);
    }
}

void BankBrain::ShowTimeLeft()
{
    const auto timer = _busService->GetTimerData(std::string(BankTimerName));
    if (TimeUntillUpdateText && timer) {
        TimeUntillUpdateText->SetText(Util::CountdownText(timer->EndTime() - Time::Now()));
    }
}

} // namespace Quorbel::Rerudar::View
