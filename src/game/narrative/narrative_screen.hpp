#pragma once

#include "framework/popups/popup.hpp"
#include "game/narrative/narrative_service.hpp"

namespace Quorbel::Rerudar {

/// The popup in which a narrative plays. Features go through `INarrativeService`, which queues it and closes it.
class INarrativeScreen : public virtual IPopup {
public:
    /// Both end when the narrative has, and are cancelled when the popup is closed before that.
    virtual Task<> Play(NarrativeType type) = 0;
    virtual Task<> Play(std::string key, int id) = 0;

    virtual void SetBlackEffectRect(Ref<Engine::SceneObject> maskRect) = 0;

    /// The narrative has played to its end.
    virtual Observable<> OnHideScreen() const = 0;
};

} // namespace Quorbel::Rerudar
