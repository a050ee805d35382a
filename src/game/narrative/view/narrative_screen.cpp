/*
 * Finds a narrative by type, or by pack key and part id, and plays it in a popup. Both Play
 * methods end in PlayPart, which takes hold of the narrative flag and the advert lock, waits for
 * the part and then signals through OnHideScreen. Play may come before Show, so `_playing` tells
 * Show which narrative to leave alone. Hiding or destroying the popup cancels the part through
 * `_closing`.
 */
#include "game/narrative/narrative_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "framework/popups/base_popup.hpp"
#include "game/narrative/view/narrative.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "services/advertising/ad_display_manager.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

/// Plays one narrative, and holds the narrative flag and the advert lock for just that long: it lets go of both however
/// the narrative ends, also when the popup is closed in the middle of it.
class NarrativeScreen final : public ABasePopup, public INarrativeScreen {
public:
    NarrativeScreen() : ABasePopup(PopupType::NARRATIVE) {}

    void Construct(Ref<IAdDisplayManager> adDisplayManager, Ref<View::IMainScreenService> mainScreenService)
    {
        _adDisplayManager = std::move(adDisplayManager);
        _mainScreenService = std::move(mainScreenService);
    }

    Task<> Show() override
    {
        // The setup has run already, and may have started one of these.
        for (const Ref<Narrative>& narrative : _narratives) {
            if (narrative != _playing) {
                narrative->SwitchOff();
            }
        }
        return ABasePopup::Show();
    }

    Task<> Hide() override
    {
        _closing.Cancel();
        return ABasePopup::Hide();
    }

    Task<> Play(NarrativeType type) override
    {
        const auto index = static_cast<std::size_t>(type);
        // A type past the end of the list gives no part, and PlayPart then signals the end without
        // waiting.
        return PlayPart(index < _narratives.size() ? _narratives[index] : nullptr);
    }

    Task<> Play(std::string key, int id) override
    {
        const auto pack = std::ranges::find_if(_narrativePacks, [&](const auto& each) { return each->Key == key; });
        return PlayPart(pack != _narrativePacks.end() ? (*pack)->Part(id) : nullptr);
    }

    void SetBlackEffectRect(Ref<Engine::SceneObject> maskRect) override
    {
        // Without a new target, the last one given stays in use.
        if (maskRect) {
            _blackoutEffect->SetMaskRect(std::move(maskRect));
        }
    }

    Observable<> OnHideScreen() const override { return _hideSubject; }

private:
    void OnDestroy() override { _closing.Cancel(); }

    Task<> PlayPart(Ref<Narrative> part)
    {
        _playing = part;
        _canvas->SetActive(true);
        // A part that was cut short may have left its spotlight on, so it is put out before the
        // next part can light its own.
        _blackoutEffect->HideEffect();
        {
            // The inner scope lets go of the flag and the lock before the signal below, so its
            // listeners find both released.
            const Subscription undisturbed = HoldOffInterruptions();
            if (part) {
                co_await part->Play(_closing.Token());
            }
        }
        _hideSubject.Emit();
    }

    Subscription HoldOffInterruptions()
    {
        _mainScreenService->SetNarrative(true);
        _adDisplayManager->LockAd();
        // Captures the services and not `this`, so the release does not depend on the popup, and
        // tests them because they may be gone by then.
        return Subscription([mainScreenService = _mainScreenService, adDisplayManager = _adDisplayManager] {
            if (mainScreenService && adDisplayManager) {
                mainScreenService->SetNarrative(false);
                adDisplayManager->UnLockAd();
            }
        });
    }

    /// By `NarrativeType`.
    std::vector<Ref<Narrative>> _narratives;
    Ref<Engine::SceneObject> _canvas;
    std::vector<Ref<NarrativePack>> _narrativePacks;
    Ref<BlackoutEffect> _blackoutEffect;

    Ref<IAdDisplayManager> _adDisplayManager;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<Narrative> _playing;
    CancellationTokenSource _closing;
    Subject<> _hideSubject;

    ENGINE_FIELDS(NarrativeScreen, (ABasePopup), _narratives, _canvas, _narrativePacks, _blackoutEffect)
};
ENGINE_REGISTER_COMPONENT(NarrativeScreen);

} // namespace
} // namespace Quorbel::Rerudar
