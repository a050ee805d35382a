#pragma once

#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/base_popup.hpp"

#include <algorithm>
#include <vector>

namespace Game::View::Popup {

/// A popup with one message and a close button. It does not close itself: whoever shows it listens and does that.
class IMessagePopup : public virtual Quorbel::Rerudar::IPopup {
public:
    virtual Observable<> OnCloseButton() const = 0;
};

class AMessagePopup : public Quorbel::Rerudar::ABasePopup, public virtual IMessagePopup {
public:
    Observable<> OnCloseButton() const final { return _closeButton->OnClick(); }

protected:
    using ABasePopup::ABasePopup;

    /// Shows the first entry of that type, if there is one.
    template <class Entry, class Type>
    void ShowMessage(const std::vector<Entry>& entries, Type Entry::* typeField, Type type)
    {
        if (const auto entry = std::ranges::find(entries, type, typeField); entry != entries.end()) {
            _errorText->SetTerm(entry->Message);
        }
    }

private:
    Ref<Engine::Button> _closeButton;
    Ref<Engine::Label> _errorText;

    ENGINE_FIELDS(AMessagePopup, (Quorbel::Rerudar::ABasePopup), _closeButton, _errorText)
};

} // namespace Game::View::Popup
