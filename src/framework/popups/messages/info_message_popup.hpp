/*
 * Ties each notice type to a message term, which the popup looks up in its own collection and
 * shows through the base's ShowMessage.
 */
#pragma once

#include "framework/popups/messages/message_popup.hpp"

namespace Game::View::Popup::InfoMessage {

enum class InfoMessageType { TAP_TO_PLAY };
ENGINE_ENUM(InfoMessageType, TAP_TO_PLAY)

struct InfoMessageTextByType {
    // The braces start the type at TAP_TO_PLAY, the enumerator with value 0, so an entry whose
    // type is left unset answers to that one.
    InfoMessage::InfoMessageType InfoMessageType{};
    Engine::Term Message;

    ENGINE_FIELDS(InfoMessageTextByType, (), InfoMessageType, Message)
};

/// Shows a notice.
class IInfoMessagePopup : public virtual IMessagePopup {
public:
    /// A type without a message leaves the text as it is.
    virtual void SetText(InfoMessageType errorType) = 0;
};

class InfoMessagePopup final : public AMessagePopup, public IInfoMessagePopup {
public:
    InfoMessagePopup() : AMessagePopup(Quorbel::Rerudar::PopupType::INFO_MESSAGE) {}

    void SetText(InfoMessageType errorType) override
    {
        ShowMessage(_infoMessageCollection, &InfoMessageTextByType::InfoMessageType, errorType);
    }

private:
    std::vector<InfoMessageTextByType> _infoMessageCollection;

    ENGINE_FIELDS(InfoMessagePopup, (AMessagePopup), _infoMessageCollection)
};

} // namespace Game::View::Popup::InfoMessage
