/*
 * A script command that queues an info or error popup through the game's own popup service, with a
 * fixed message for each kind.
 */
#include "framework/popups/messages/error_message_popup.hpp"
#include "framework/popups/messages/info_message_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "playtest/script/command.hpp"
#include "playtest/services.hpp"

namespace Playtest {
namespace {

using namespace Game::View::Popup::ErrorMessage;
using namespace Game::View::Popup::InfoMessage;
using Quorbel::Rerudar::IPopupService;

template <class TPopup>
void Queue(auto message)
{
    const auto popups = RootServices().Resolve<IPopupService>();
    // The callbacks can run after this function has returned, so they hold the service and the
    // message by value. The subscription is tied to the popup, and closing hides the current
    // screen.
    popups->AddForcePopupToQueue<TPopup>([popups, message](TPopup& popup) {
        popup.SetText(message);
        popup.OnCloseButton().Subscribe([popups] { popups->HideCurrentScreen().Forget(); }).AddTo(popup);
    });
}

void QueueMessage(Driver& driver, Arguments& arguments)
{
    driver.RequireInForeground();
    if (arguments.OneOf({"info", "error"}) == "info") {
        Queue<IInfoMessagePopup>(InfoMessageType::TAP_TO_PLAY);
    } else {
        Queue<IErrorMessagePopup>(ErrorMessageType::NO_CONNECTION);
    }
}

const bool added = AddCommands({{"message", "info|error", QueueMessage}});

} // namespace
} // namespace Playtest
