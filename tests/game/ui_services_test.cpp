/*
 * Checks that message popups show the term of their message type and stay up until the caller
 * hides them. An error popup and an info popup are queued together; only the second has its close
 * button wired to hide it, so a tap is tried both without and with a handler.
 */
#include "framework/popups/messages/error_message_popup.hpp"
#include "framework/popups/messages/info_message_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/game_test.hpp"

namespace Testing {
namespace {

using namespace Game::View::Popup;
using namespace Game::View::Popup::ErrorMessage;
using namespace Game::View::Popup::InfoMessage;
using Quorbel::Rerudar::IPopupService;

using UiServicesTest = GameTest;

TEST_F(UiServicesTest, MessagePopupsShowTheirTextAndLeaveClosingToTheCaller)
{
    LoadScene("[{name: Root, SceneInstaller: {_mainInstallers: [config/installers/ui_services]}}]");
    const auto popups = Find<Zarnoc::SceneInstaller>()->GetContainer().Resolve<IPopupService>();
    popups->AddForcePopupToQueue<IErrorMessagePopup>([](IErrorMessagePopup& popup) {
        Get<Engine::Label>("Message").SetText("");
        popup.SetText(ErrorMessageType::NO_CONNECTION);
    });
    popups->AddForcePopupToQueue<IInfoMessagePopup>([&](IInfoMessagePopup& popup) {
        popup.OnCloseButton().Subscribe([&] { popups->HideCurrentScreen().Forget(); }).AddTo(popup);
    });
    RunFor(1s);
    EXPECT_EQ(Get<Engine::Label>("Message").GetTerm().Key(), "message_no_connection");

    Tap(BoundsOf("Close").Center());
    // Nothing subscribed to this popup's button, so the tap must change nothing.
    EXPECT_TRUE(Find<IErrorMessagePopup>()->OnScreen().Value());

    // Hiding the error popup makes way for the info popup queued behind it.
    popups->HideCurrentScreen().Forget();
    RunFor(1s);
    Get<Engine::Label>("Message").SetText("");
    Find<IInfoMessagePopup>()->SetText(InfoMessageType::TAP_TO_PLAY);
    EXPECT_EQ(Get<Engine::Label>("Message").GetTerm().Key(), "message_tap_to_play");

    Tap(BoundsOf("Close").Center());
    RunFor(1s);
    EXPECT_FALSE(Find<IMessagePopup>());
}

} // namespace
} // namespace Testing
