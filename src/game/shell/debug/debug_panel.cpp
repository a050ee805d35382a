/*
 * Wires the panel's buttons to the bus service, the screen service and the costume database, and
 * keeps an endless loop that rewrites the income text. Construct must have stored the services
 * before a button or the loop uses them. The loop, the slides and the opening of the chest screen
 * run as forgotten tasks, so no press waits for them. IsOpen is shared between presses of the tab
 * and tells which side the panel is heading for, not where it is.
 */
#include "game/shell/debug/debug_panel.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/version.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_menu_screen.hpp"

#include <fmt/format.h>

ENGINE_REGISTER_COMPONENT(DebugPanel);

using namespace Engine::Prelude;
using Quorbel::Rerudar::IChestOpenScreen;
using Quorbel::Rerudar::IMainMenuScreen;

void DebugPanel::Construct(Ref<Quorbel::Rerudar::IBusService> busService,
                           Ref<Quorbel::Rerudar::View::IMainScreenService> mainScreenService,
                           Ref<Quorbel::Customization::ISkinFactory> skinFactory)
{
    _busService = std::move(busService);
    _mainScreenService = std::move(mainScreenService);
    _skinFactory = std::move(skinFactory);
}

void DebugPanel::Awake()
{
    // The return after Destroy keeps the buttons unsubscribed and the readout unstarted on an
    // object that is being removed.
    if (!Engine::ShowsDeveloperTools()) {
        Object().Destroy();
        return;
    }
    _skipTimersBtn->OnClick().Subscribe([this] { SkipTimer(); }).AddTo(*this);
    _skipTutor->OnClick().Subscribe([this] { SkipTutor(); }).AddTo(*this);
    _addFreeMoneyDozoduzi->OnClick().Subscribe([this] { AddMoneyMurb(); }).AddTo(*this);
    _addFreeMoneySmoke->OnClick().Subscribe([this] { AddMoneySmoke(); }).AddTo(*this);
    _addFreeMoneyCoins->OnClick().Subscribe([this] { AddMoneyCoins(); }).AddTo(*this);
    _openClosebtn->OnClick().Subscribe([this] { OpenClose(); }).AddTo(*this);
    _openChestBtn->OnClick().Subscribe([this] { OpenChest(); }).AddTo(*this);
    _unlockAllCostumesBtn->OnClick().Subscribe([this] { UnlockAllCostumes(); }).AddTo(*this);
    KeepReadout().Forget();
}

Task<> DebugPanel::KeepReadout()
{
    // The two waits add up before the first text, which comes after 10 + 0.5 = 10.5 seconds. Both
    // are bound to the panel's lifetime, because the loop has no exit of its own.
    co_await Delay(ReadoutDelay, Lifetime());
    while (true) {
        co_await Delay(ReadoutPeriod, Lifetime());
        _currentCPSText->SetText(Readout());
    }
}

std::string DebugPanel::Readout() const
{
    std::string text;
    // Rooms that share a currency still get a line each, and no rooms give an empty text.
    for (const Asset<Quorbel::Rerudar::Balancer>& room : _currentRoomsData->Rooms) {
        const std::string& moneyKey = room->_moneyKey();
        text += fmt::format("money: {} room: {} CPS: {}\n", moneyKey, room->RoomName(),
                            _busService->GetCurrentCPS(moneyKey, room->RoomName()));
    }
    return text;
}

void DebugPanel::SkipTimer()
{
    _busService->SkipAllTimers();
}

void DebugPanel::SkipTutor()
{
    _busService->AddCoins("ShitBucks", FreeMoney);
}

void DebugPanel::AddMoneyMurb()
{
    _busService->AddCoins("DozOduzi", FreeMoney);
}

void DebugPanel::AddMoneySmoke()
{
    _busService->AddCoins("SmokeCoins", FreeMoney);
}

void DebugPanel::AddMoneyCoins()
{
    _busService->AddCoins("Coins", FreeMoney);
}

void DebugPanel::OpenClose()
{
    // With a width of 400, an open panel heads for x = -400 and a closed one for x = 0. The flag
    // flips at once, so a press during a slide turns it round.
    const Engine::Vec2 to = IsOpen ? Engine::Vec2(-_thisRect->Transform().Size().x, 0) : Engine::Vec2(0);
    Slide(to, !IsOpen).Forget();
    IsOpen = !IsOpen;
}

// A slide that another one takes over leaves the body to that one.
Task<> DebugPanel::Slide(Engine::Vec2 to, bool opening)
{
    if (opening && _body) {
        _body->SetActive(true);
    }
    const bool arrived = co_await RanToEnd(Engine::TweenPosition(*_thisRect, to, {.duration = SlideTime}));
    // When a close is reversed half way, its arrived is false, so it does not switch off the body
    // that the opening slide has just shown.
    if (arrived && !opening && _body) {
        _body->SetActive(false);
    }
}

// The setup may run after the panel has gone, so it holds nothing of the panel's.
void DebugPanel::OpenChest()
{
    _mainScreenService
        ->ShowScreen<IChestOpenScreen>([chest = chestToOpen, screens = _mainScreenService](IChestOpenScreen& screen) {
            screen.SetChestData(chest);
            // Tied to the chest screen and not to the panel, so closing the chest leads to the
            // main menu even once the panel is gone.
            screen.OnClose().Subscribe([screens] { screens->ShowScreen<IMainMenuScreen>().Forget(); }).AddTo(screen);
        })
        .Forget();
}

// The database keeps what is set here only until the next start, which reads the saved wins again.
void DebugPanel::UnlockAllCostumes()
{
    const auto database = _skinFactory->Database();
    if (!database) {
        return;
    }
    for (const std::string& slot : database->GetAllSlots()) {
        for (const auto& item : database->GetItemsForSlot(slot)) {
            // Unlocked and hidden are separate flags, so both are written.
            database->SetUnlocked(item, true);
            database->SetHidden(item, false);
        }
    }
}
