/*
 * Pairs each error type with a message term and lets the popup put the matching term on its label
 * through the base's ShowMessage.
 */
#pragma once

#include "framework/popups/messages/message_popup.hpp"

namespace Game::View::Popup::ErrorMessage {

enum class ErrorMessageType { NO_CONNECTION };
ENGINE_ENUM(ErrorMessageType, NO_CONNECTION)

struct ErrorMessageTextByType {
    // The qualified name is needed because the member has the same name as its type.
    ErrorMessage::ErrorMessageType ErrorMessageType{};
    Engine::Term Message;

    ENGINE_FIELDS(ErrorMessageTextByType, (), ErrorMessageType, Message)
};

/// Shows an error.
class IErrorMessagePopup : public virtual IMessagePopup {
public:
    /// A type without a message leaves the text as it is.
    virtual void SetText(ErrorMessageType errorType) = 0;
};

class ErrorMessagePopup final : public AMessagePopup, public IErrorMessagePopup {
public:
    ErrorMessagePopup() : AMessagePopup(Quorbel::Rerudar::PopupType::ERROR_MESSAGE) {}

    void SetText(ErrorMessageType errorType) override
    {
        // The search compares this member and stops at the first match, so a second entry for
        // NO_CONNECTION would not be shown.
        ShowMessage(_errorMessageCollection, &ErrorMessageTextByType::ErrorMessageType, errorType);
    }

private:
    std::vector<ErrorMessageTextByType> _errorMessageCollection;

    ENGINE_FIELDS(ErrorMessagePopup, (AMessagePopup), _errorMessageCollection)
};

} // namespace Game::View::Popup::ErrorMessage
