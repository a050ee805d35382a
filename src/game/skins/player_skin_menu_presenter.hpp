#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/customization/skin_menu_presenter.hpp"
#include "game/narrative/narrative_service.hpp"
#include "game/skins/player_skin_service.hpp"
#include "services/audio/sound_buttons.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// The wardrobe's menu on the customization screen, for the player's own character: each choice is dressed and saved,
/// with a click; new items show dots on their cells, tabs and areas; the colour tip is told once.
class PlayerSkinMenuPresenter final : public Customization::ASkinMenuPresenter {
public:
    static constexpr const char* ColorTutorKey = "CustomizerColorTutor";
    static constexpr auto RetryDelay = std::chrono::seconds(2);

    void Construct(Ref<ISkinFactory> factory, Ref<IDefaultSkinService> defaultSkinService,
                   Ref<IPlayerSkinService> playerSkinService, Ref<INarrativeService> narrativeService,
                   Ref<Peristence::ISaveService> saveService, Ref<INotificationService> notificationService);

    /// Builds the menu once the wardrobe is ready, and opens it on the wardrobe's first slot.
    Task<> Setup();
    void UpdateTabsNotifications();

    const Ref<SpineSkinController>& Character() const { return _character; }

private:
    void DecorateTab(Customization::SkinMenuTab& tab, const std::string& slot, Customization::ETabGroup group) override;
    void DecorateItemCell(Customization::SkinMenuItem& cell, const std::string& slot,
                          const Customization::ISkinItemDefinition& item) override;
    void DecorateColorCell(Customization::SkinMenuItem& cell, const Customization::ISkinItemDefinition& item,
                           const std::string& colorId) override;
    void OnTabClicked(const std::string& slot) override;
    void OnItemClicked(const std::string& slot, const std::string& id) override;
    void OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId) override;
    void Reset() override;
    Ref<Engine::SceneObject> GroupDot(Customization::ETabGroup group) const;

    Ref<View::Audio::SoundButtons> SoundForButtons;
    Ref<Engine::SceneObject> _headDot;
    Ref<Engine::SceneObject> _bodyDot;
    Ref<Engine::SceneObject> _attributeDot;
    Ref<Engine::SceneObject> _clothesDot;
    Ref<Engine::SceneObject> _skinRoot;
    Ref<Engine::SceneObject> TutorTargetPoint;
    std::string IdleAnim;

    Ref<ISkinFactory> _factory;
    Ref<IPlayerSkinService> _playerSkinService;
    Ref<INarrativeService> _narrativeService;
    Ref<Peristence::ISaveService> _saveService;
    Ref<INotificationService> _notificationService;
    Ref<SpineSkinController> _character;

    ENGINE_FIELDS(PlayerSkinMenuPresenter, (ASkinMenuPresenter), SoundForButtons, _headDot, _bodyDot, _attributeDot,
                  _clothesDot, _skinRoot, TutorTargetPoint, IdleAnim)
};

} // namespace Quorbel::Rerudar
