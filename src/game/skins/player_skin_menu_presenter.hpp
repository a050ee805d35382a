#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/customization/skin_menu.hpp"
#include "game/narrative/narrative_service.hpp"
#include "game/skins/player_skin_service.hpp"
#include "services/audio/sound_buttons.hpp"

#include <map>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// The wardrobe's menu on the customization screen: tabs by area, a grid of the open slot's items, a colour panel,
/// and the player's own character, dressed as each choice is made and saved.
class PlayerSkinMenuPresenter final : public Engine::Component {
public:
    static constexpr const char* ColorTutorKey = "CustomizerColorTutor";
    static constexpr auto RetryDelay = std::chrono::seconds(2);

    void Construct(Ref<ISkinFactory> factory, Ref<IDefaultSkinService> defaultSkinService,
                   Ref<IPlayerSkinService> playerSkinService, Ref<INarrativeService> narrativeService,
                   Ref<Peristence::ISaveService> saveService, Ref<INotificationService> notificationService);

    /// Builds the menu once the wardrobe is ready, and opens it on the wardrobe's first slot.
    Task<> Setup();
    void UpdateTabsNotifications();
    void CloseColorCustomization();

    const std::string& CurrentSlot() const { return _currentSlot; }
    const Ref<SpineSkinController>& Character() const { return _character; }

private:
    void SetActiveSlot(const std::string& slot);
    void OnTabClicked(const std::string& slot);
    void OnItemClicked(const std::string& slot, const std::string& id, const Ref<Customization::SkinMenuItem>& cell);
    void OpenColorCustomization(const std::string& slot, const std::string& id);
    void OnColorClicked(const std::string& slot, const std::string& id, const std::string& colorId);
    void Reset();
    Ref<Engine::SceneObject> GroupDot(Customization::ETabGroup group) const;

    Ref<View::Audio::SoundButtons> SoundForButtons;
    Asset<Customization::SkinMenuConfig> _config;
    Ref<Engine::SceneObject> _headTabs;
    Ref<Engine::SceneObject> _bodyTabs;
    Ref<Engine::SceneObject> _attributeTabs;
    Ref<Engine::SceneObject> _clothesTabs;
    Ref<Engine::SceneObject> _itemContainer;
    Ref<Engine::SceneObject> _headDot;
    Ref<Engine::SceneObject> _bodyDot;
    Ref<Engine::SceneObject> _attributeDot;
    Ref<Engine::SceneObject> _clothesDot;
    Engine::Prefab _tabTemplate;
    Engine::Prefab _itemTemplate;
    Ref<Engine::SceneObject> _skinRoot;
    Ref<Engine::SceneObject> _colorPanel;
    Ref<Engine::SceneObject> _colorContainer;
    Engine::Color _colorAttributes;
    Engine::Color _colorBodyAndHead;
    Ref<Engine::Button> _closeColorPanelButton;
    Ref<Engine::Button> _resetButton;
    Ref<Engine::SceneObject> TutorTargetPoint;
    std::string IdleAnim;

    std::string _currentSlot;
    std::map<std::string, Ref<Customization::SkinMenuTab>> _tabs;
    std::vector<Ref<Customization::SkinMenuItem>> _items;
    std::vector<Ref<Customization::SkinMenuItem>> _colors;

    Ref<ISkinFactory> _factory;
    Ref<IDefaultSkinService> _defaultSkinService;
    Ref<IPlayerSkinService> _playerSkinService;
    Ref<INarrativeService> _narrativeService;
    Ref<Peristence::ISaveService> _saveService;
    Ref<INotificationService> _notificationService;
    std::shared_ptr<SkinItemDatabase> _database;
    Ref<SpineSkinController> _character;

    ENGINE_FIELDS(PlayerSkinMenuPresenter, (), SoundForButtons, _config, _headTabs, _bodyTabs, _attributeTabs,
                  _clothesTabs, _itemContainer, _headDot, _bodyDot, _attributeDot, _clothesDot, _tabTemplate,
                  _itemTemplate, _skinRoot, _colorPanel, _colorContainer, _colorAttributes, _colorBodyAndHead,
                  _closeColorPanelButton, _resetButton, TutorTargetPoint, IdleAnim)
};

} // namespace Quorbel::Rerudar
