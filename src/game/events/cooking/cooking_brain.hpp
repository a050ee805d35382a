#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/scene/component.hpp"
#include "framework/customization/skin_factory.hpp"
#include "game/events/cooking/cooking_settings_so.hpp"

#include <string>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Quorbel::Customization {
class SpineSkinController;
}

namespace Quorbel::Rerudar::View::Audio {
class SoundButtons;
}

namespace Quorbel::Rerudar {

class ButtonWithIconAndName;
class CookingDishDisplay;
class CookingOrder;
class IPlayerSkinService;

/// The cooking game. Customers queue at fixed points and the one at the counter orders a packaging and a stack of
/// ingredients; the player stacks pieces on a dish and serves it, earning a point for the packaging and one for each
/// ingredient in its right place. Each serve sends the customer away, brings a new one to the back of the queue and
/// draws a new order. The game ends once, when the score reaches the last milestone or the time runs out; taps and
/// serves are ignored from then on, and while the game is paused.
///
/// The level is built only once the wardrobe is ready, since every customer is dressed from it; the clock starts then.
class CookingBrain final : public Engine::Component {
public:
    void Construct(Ref<IPlayerSkinService> skinService, Ref<Customization::ISkinFactory> skinFactory);

    /// Builds the level afresh, replacing whatever an earlier call built, and starts it once the wardrobe is ready.
    void SetSettings(Asset<CookingSettingsSO> settings);

    void ClickIngridient(const std::string& ingr);
    void ClickPackage(const std::string& pack);
    void ConfirmClick();
    /// Empties the player's dish.
    void ResetCurrentOrder();
    void GenerateOrder();
    void SetPause(bool p) { gamePaused = p; }
    void InitCustomerSkin(Customization::SpineSkinController& s);

    Customization::ISkinFactory& SkinFactory() const { return *_skinFactory; }
    bool GameInProgress() const { return gameInProgress; }
    bool GamePaused() const { return gamePaused; }
    /// True from the moment the level stands, also once it has ended.
    bool IsBuilt() const { return _built; }
    float TimeLeft() const { return timeLeft; }
    /// The score over the last milestone; 0 with no level.
    float ScorePercent() const;
    int Score() const { return CurrentScore; }
    bool IsOrderShowing() const { return OrderArrived; }

    const Asset<CookingSettingsSO>& Settings() const { return CurrentSettings; }
    const std::string& TargetPackaging() const { return TargetPack; }
    const std::vector<std::string>& TargetIngredients() const { return TargetIngridients; }
    const std::string& DishPackaging() const { return CurrentPack; }
    const std::vector<std::string>& DishIngredients() const { return CurrentIngridientList; }
    const std::vector<Ref<ButtonWithIconAndName>>& IngredientButtons() const { return CurrentIngridientButtons; }
    const std::vector<Ref<ButtonWithIconAndName>>& PackageButtons() const { return CurrentPackageButtons; }
    const std::vector<Ref<CookingOrder>>& Queue() const { return CurrentOrderers; }
    const std::vector<Ref<CookingOrder>>& Leaving() const { return LeavingOrderer; }
    const Ref<Engine::SceneObject>& QueuePoint(std::size_t i) const { return OrdererPoints.at(i); }

    /// The points of each serve.
    Observable<int> OnPointsAdded() const { return _pointsAdded; }
    /// A customer has reached the counter and shows the order.
    Observable<> OnOrdererArrived() const { return _ordererArrived; }
    Observable<> OnGameEnded() const { return _gameEnded; }

private:
    void Update() override;
    Task<> BuildWhenReady(Asset<CookingSettingsSO> settings, int build);
    void Build();
    void Clear();
    void AddCustomer();
    void EmptyDish();
    void EndGame();
    /// Moves toward the point by at most the walking speed of this frame; true once there.
    bool Walk(CookingOrder& customer, Engine::Vec2 point) const;
    void PlayAvatar(const std::string& animation, float idleDelay);
    void PlayTapSound() const;

    Ref<IPlayerSkinService> _skinService;
    Ref<Customization::ISkinFactory> _skinFactory;

    Ref<Engine::Button> ConfirmButton;
    /// Empties the dish.
    OptionalRef<Engine::Button> ResetButton;
    OptionalRef<View::Audio::SoundButtons> SoundForButtons;
    Asset<CookingSettingsSO> CurrentSettings;
    Engine::Prefab OrdererTemplate;
    std::vector<Ref<Engine::SceneObject>> OrdererPoints;
    Ref<Engine::SceneObject> OrdererRoot;
    std::vector<Ref<CookingOrder>> CurrentOrderers;
    float OrdererMoveSpeed = 600.0F;
    std::vector<Ref<CookingOrder>> LeavingOrderer;
    Ref<Engine::SceneObject> OrdererExitPoint;
    Engine::Prefab IngridientButtonTemplate;
    Ref<Engine::SceneObject> IngridientButtonsRoot;
    std::vector<Ref<ButtonWithIconAndName>> CurrentIngridientButtons;
    Engine::Prefab PackageButtonTemplate;
    Ref<Engine::SceneObject> PackageButtonsRoot;
    std::vector<Ref<ButtonWithIconAndName>> CurrentPackageButtons;
    Ref<CookingDishDisplay> CurrentDisplay;
    std::vector<std::string> CurrentIngridientList;
    std::string CurrentPack;
    std::string TargetPack;
    std::vector<std::string> TargetIngridients;
    int CurrentScore = 0;
    bool gameInProgress = false;
    bool gamePaused = false;
    Ref<Engine::SceneObject> BGRoot;
    Ref<Engine::SceneObject> FGRoot;
    Ref<Engine::SceneObject> StallRoot;
    Ref<Engine::SceneObject> PlayerAvatarRoot;
    std::string IdleAnim = "idle";
    std::string CookAnim = "cook";
    std::string SuccessAnim = "cheer";
    float timeLeft = 0.0F;
    Ref<Customization::SpineSkinController> PlrAvatar;
    bool OrderArrived = false;

    Subject<int> _pointsAdded;
    Subject<> _ordererArrived;
    Subject<> _gameEnded;
    Subscription _confirm;
    Subscription _reset;
    std::vector<Ref<Engine::SceneObject>> _scenery;
    int _builds = 0;
    bool _built = false;

    ENGINE_FIELDS(CookingBrain, (), ConfirmButton, ResetButton, SoundForButtons, OrdererTemplate, OrdererPoints,
                  OrdererRoot, OrdererMoveSpeed, OrdererExitPoint, IngridientButtonTemplate, IngridientButtonsRoot,
                  PackageButtonTemplate, PackageButtonsRoot, CurrentDisplay, BGRoot, FGRoot, StallRoot,
                  PlayerAvatarRoot, IdleAnim, CookAnim, SuccessAnim)
};

} // namespace Quorbel::Rerudar
