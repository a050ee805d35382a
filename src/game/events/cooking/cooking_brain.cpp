/*
 * Runs the cooking game from loading a level to its end. SetSettings clears the old level and
 * starts a task that waits for the wardrobe, after which Build makes the buttons, queue, scenery
 * and avatar. From then on Update drives the clock and the customers, while clicks change the dish
 * held in CurrentPack and CurrentIngridientList. ConfirmClick compares that dish with TargetPack
 * and TargetIngridients, sends the front customer off and draws the next order. OrderArrived links
 * the two: Update raises it when the front customer reaches the counter, and ConfirmClick lowers
 * it.
 */
#include "game/events/cooking/cooking_brain.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/math/random.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/customization/skin_menu_presenter.hpp"
#include "game/events/cooking/button_with_icon_and_name.hpp"
#include "game/events/cooking/cooking_dish_display.hpp"
#include "game/events/cooking/cooking_order.hpp"
#include "game/skins/player_skin_service.hpp"
#include "services/audio/sound_buttons.hpp"

#include <glm/geometric.hpp>

#include <set>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(CookingBrain);

namespace {

/// How long to wait before asking again for a wardrobe that could not load.
constexpr Seconds WardrobeRetry = 500ms;

/// A customer this close to a point, squared, stands there.
constexpr float ArrivedDistanceSquared = 1.0F;

// The list must hold at least one entry, as there is no value to fall back on. The result refers
// into the list and lasts only as long as the entry does.
template <class T>
const T& AnyOf(const std::vector<T>& list)
{
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Left squared so that comparing distances needs no square root: 3 across and 4 down gives 25.
float DistanceSquared(Engine::Vec2 a, Engine::Vec2 b)
{
    const Engine::Vec2 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void CookingBrain::Construct(Ref<IPlayerSkinService> skinService, Ref<Customization::ISkinFactory> skinFactory)
{
    _skinService = std::move(skinService);
    _skinFactory = std::move(skinFactory);
}

// Clear runs at once, so the old level is gone even while the wardrobe is still loading.
void CookingBrain::SetSettings(Asset<CookingSettingsSO> settings)
{
    Clear();
    BuildWhenReady(std::move(settings), ++_builds).Forget();
}

// Every customer is dressed from the wardrobe, so nothing of the level is made before its database is there. A later
// call of SetSettings makes this one give way.
Task<> CookingBrain::BuildWhenReady(Asset<CookingSettingsSO> settings, int build)
{
    while (!_skinFactory->Database()) {
        try {
            co_await _skinFactory->Initialize();
        } catch (const std::exception& error) {
            Log::Error("[CookingBrain]: the wardrobe could not load: {}", error.what());
        }
        // The database decides, not whether Initialize threw, so a try that brought none is
        // followed by a pause and a successful one is not.
        if (!_skinFactory->Database()) {
            co_await Delay(WardrobeRetry, Lifetime());
        }
    }
    // Both may have changed during the waits. After two quick calls of SetSettings _builds is 2,
    // so the task numbered 1 stops here and the one numbered 2 builds.
    if (IsDestroyed() || build != _builds) {
        co_return;
    }
    CurrentSettings = std::move(settings);
    Build();
}

void CookingBrain::Build()
{
    // Looks may share an item; the set lets each one be initialised once per build, before the
    // first customer is dressed.
    std::set<Customization::ASpineSkinItem*> prepared;
    for (const SkinSetupStruct& look : CurrentSettings->CustomerSkins) {
        for (const SkinSetupElement& layer : look.Layers) {
            for (const auto& item : layer.SkinItems) {
                if (prepared.insert(item.get()).second) {
                    item->Initialize();
                }
            }
        }
    }
    // The display needs the level before EmptyDish below, since SetConfiguration returns early
    // without one.
    CurrentDisplay->InitEmpty(CurrentSettings);

    // The buttons may outlive the brain by a frame when the screen goes.
    const Ref<CookingBrain> self(*this);
    for (const auto& ingredient : CurrentSettings->cookingIngridients) {
        const auto button = Engine::Instantiate(IngridientButtonTemplate, *IngridientButtonsRoot)
                                ->GetComponent<ButtonWithIconAndName>();
        button->SetData(PieceName(*ingredient), ingredient->UISprite, [self](const std::string& name) {
            if (self) {
                self->ClickIngridient(name);
            }
        });
        CurrentIngridientButtons.push_back(button);
    }
    for (const auto& packaging : CurrentSettings->packagings) {
        const auto button =
            Engine::Instantiate(PackageButtonTemplate, *PackageButtonsRoot)->GetComponent<ButtonWithIconAndName>();
        button->SetData(PieceName(*packaging), packaging->UISprite, [self](const std::string& name) {
            if (self) {
                self->ClickPackage(name);
            }
        });
        CurrentPackageButtons.push_back(button);
    }

    GenerateOrder();
    // Clear leaves both click subscriptions in place, so a later level goes on using those the
    // first one made.
    if (!_confirm) {
        _confirm = ConfirmButton->OnClick().Subscribe([this] { ConfirmClick(); });
    }
    if (ResetButton && !_reset) {
        _reset = ResetButton->OnClick().Subscribe([this] { ResetCurrentOrder(); });
    }
    // One customer for each point. AddCustomer puts them all on the last point and Update walks
    // them apart: with three points they start at index 2 and head for 0, 1 and 2.
    for (std::size_t i = 0; i < OrdererPoints.size(); ++i) {
        AddCustomer();
    }
    gameInProgress = true;
    timeLeft = static_cast<float>(CurrentSettings->TimerSeconds);

    for (const auto& [scenery, root] :
         {std::pair{CurrentSettings->BGTemplate, BGRoot}, std::pair{CurrentSettings->StallTemplate, StallRoot},
          std::pair{CurrentSettings->FGTemplate, FGRoot}}) {
        if (scenery) {
            _scenery.push_back(Engine::Instantiate(scenery, *root));
        }
    }

    // The level goes on without an avatar: if this throws, PlrAvatar is still null from Clear and
    // PlayAvatar does nothing.
    try {
        PlrAvatar = _skinService->GetUIPlayerSkin(true);
    } catch (const std::exception& error) {
        Log::Error("[CookingBrain]: Reru cannot be dressed: {}", error.what());
    }
    if (PlrAvatar) {
        Customization::StandOn(PlrAvatar->Object(), *PlayerAvatarRoot);
        PlrAvatar->Object().Transform().SetPosition({0.0F, 0.0F});
        PlrAvatar->Object().Transform().SetScale(1.0F);
        PlrAvatar->PlayAnimation(IdleAnim, 0, true);
    }
    // The empty stack also hides any ingredient pictures an earlier level left showing in the
    // display.
    EmptyDish();
    _built = true;
}

// Also runs before the first level, when the lists are still empty. CurrentSettings keeps the old
// level until BuildWhenReady replaces it.
void CookingBrain::Clear()
{
    const auto destroy = [](auto& list) {
        for (const auto& each : list) {
            if (each) {
                each->Object().Destroy();
            }
        }
        list.clear();
    };
    destroy(CurrentIngridientButtons);
    destroy(CurrentPackageButtons);
    destroy(CurrentOrderers);
    destroy(LeavingOrderer);
    for (const auto& scenery : _scenery) {
        if (scenery) {
            scenery->Destroy();
        }
    }
    _scenery.clear();
    if (PlrAvatar) {
        PlrAvatar->Object().Destroy();
    }
    PlrAvatar = nullptr;
    CurrentIngridientList.clear();
    CurrentPack.clear();
    TargetPack.clear();
    TargetIngridients.clear();
    CurrentScore = 0;
    gameInProgress = false;
    gamePaused = false;
    OrderArrived = false;
    timeLeft = 0.0F;
    _built = false;
}

// Each call draws afresh, so the same order may come twice in a row. In a level without packagings
// TargetPack is empty and equals the CurrentPack of a bare dish, which therefore earns the
// packaging point.
void CookingBrain::GenerateOrder()
{
    TargetIngridients = AnyOf(CurrentSettings->possibleRecepiePaterns)->GetRecepie();
    const auto& packagings = CurrentSettings->packagings;
    TargetPack = packagings.empty() ? std::string() : PieceName(*AnyOf(packagings));
}

// Draws one look, then one item for each of its layers, so two customers with the same look can
// still differ.
void CookingBrain::InitCustomerSkin(Customization::SpineSkinController& s)
{
    const SkinSetupStruct& look = AnyOf(CurrentSettings->CustomerSkins);
    for (const SkinSetupElement& layer : look.Layers) {
        const auto& item = AnyOf(layer.SkinItems);
        const auto colored = std::dynamic_pointer_cast<Customization::MultiColorSkinItem>(item);
        const std::vector<std::string> colors = colored ? colored->GetAllColorIds() : std::vector<std::string>{};
        // Covers items of another type as well as coloured ones that list no colours, from which
        // AnyOf could not draw.
        if (colors.empty()) {
            item->Apply(s);
        } else {
            item->Apply(s, {{Customization::MultiColorSkinItem::ColorKey, AnyOf(colors)}});
        }
    }
}

float CookingBrain::ScorePercent() const
{
    if (!CurrentSettings) {
        return 0.0F;
    }
    const int last = CurrentSettings->LastScore();
    if (last <= 0) {
        // With no milestones any point is the full score.
        return CurrentScore > 0 ? 1.0F : 0.0F;
    }
    // Not capped: with a last milestone of 20, 15 points give 0.75 and 22 give 1.1, so the end of
    // the game is tested with >=.
    return static_cast<float>(CurrentScore) / static_cast<float>(last);
}

void CookingBrain::Update()
{
    const float step = Time::DeltaSeconds();
    if (gameInProgress && !gamePaused) {
        timeLeft -= step;
        if (timeLeft <= 0.0F) {
            // Set before EndGame, so listeners of its event read 0 from TimeLeft and not a small
            // negative number.
            timeLeft = 0.0F;
            EndGame();
        }
        // The index is the place in the queue: customer i walks to point i. When ConfirmClick
        // removes the front one, the others move down an index and so walk on without being told.
        for (std::size_t i = 0; i < CurrentOrderers.size() && i < OrdererPoints.size(); ++i) {
            CookingOrder& customer = *CurrentOrderers[i];
            if (Walk(customer, OrdererPoints[i]->Transform().WorldPosition())) {
                customer.IdleAnimation();
                // Only the front customer orders, and the flag keeps the event from being raised
                // again on each frame spent at the counter.
                if (i == 0 && !OrderArrived) {
                    OrderArrived = true;
                    customer.ShowOrder(TargetPack, TargetIngridients);
                    _ordererArrived.Emit();
                }
            } else {
                customer.WalkAnimation();
            }
        }
    }
    // This part lies outside the pause check, so served customers go on leaving while the game is
    // paused or over. Without an exit point they stay where they are until Clear destroys them.
    if (!OrdererExitPoint) {
        return;
    }
    const Engine::Vec2 exit = OrdererExitPoint->Transform().WorldPosition();
    // The predicate also does the walking: it drops customers that are gone or have reached the
    // exit, and moves the others one step.
    std::erase_if(LeavingOrderer, [&](const Ref<CookingOrder>& customer) {
        if (!customer) {
            return true;
        }
        if (DistanceSquared(customer->Object().Transform().WorldPosition(), exit) < ArrivedDistanceSquared) {
            customer->Object().Destroy();
            return true;
        }
        customer->WalkAnimation();
        Walk(*customer, exit);
        return false;
    });
}

bool CookingBrain::Walk(CookingOrder& customer, Engine::Vec2 point) const
{
    auto& transform = customer.Object().Transform();
    const Engine::Vec2 from = transform.WorldPosition();
    const float distanceSquared = DistanceSquared(from, point);
    // This return also keeps the division below away from a distance of 0.
    if (distanceSquared < ArrivedDistanceSquared) {
        return true;
    }
    const float reach = OrdererMoveSpeed * Time::DeltaSeconds();
    const float distance = std::sqrt(distanceSquared);
    // At a speed of 600 and a frame of 1/60 s reach is 10: from 40 away the customer covers a
    // quarter of the way, from 8 away it lands on the point. Even then the result is false, and
    // the next call reports the arrival.
    transform.SetWorldPosition(distance <= reach ? point : from + (point - from) * (reach / distance));
    return false;
}

void CookingBrain::ClickIngridient(const std::string& ingr)
{
    if (!gameInProgress || gamePaused) {
        return;
    }
    // The first name clicked is the bottom of the stack, the same order in which GetRecepie lists
    // a recipe, so ConfirmClick can compare them by index.
    CurrentIngridientList.push_back(ingr);
    CurrentDisplay->SetConfiguration(CurrentPack, CurrentIngridientList);
    PlayAvatar(CookAnim, 1.0F);
    PlayTapSound();
}

void CookingBrain::ClickPackage(const std::string& pack)
{
    if (!gameInProgress || gamePaused) {
        return;
    }
    // A dish has one packaging, so a further click replaces it, while ingredients pile up.
    CurrentPack = pack;
    CurrentDisplay->SetConfiguration(CurrentPack, CurrentIngridientList);
    PlayAvatar(CookAnim, 0.0F);
    PlayTapSound();
}

void CookingBrain::ConfirmClick()
{
    if (CurrentIngridientList.empty() || !OrderArrived || !gameInProgress || gamePaused) {
        return;
    }
    int points = CurrentPack == TargetPack ? 1 : 0;
    // Surplus pieces in the longer list count for nothing. For a target of bun, patty, bun, a dish
    // of bun, bun, bun in the right packaging gets 1 + 1 + 0 + 1 = 3 points.
    for (std::size_t i = 0; i < TargetIngridients.size() && i < CurrentIngridientList.size(); ++i) {
        points += TargetIngridients[i] == CurrentIngridientList[i] ? 1 : 0;
    }
    CurrentScore += points;
    // Must follow the count above, which still reads the dish.
    EmptyDish();
    _pointsAdded.Emit(points);

    if (!CurrentOrderers.empty()) {
        // A copy, because erase removes the queue's own reference before the customer joins the
        // leaving list.
        const Ref<CookingOrder> served = CurrentOrderers.front();
        CurrentOrderers.erase(CurrentOrderers.begin());
        LeavingOrderer.push_back(served);
        served->HideOrder();
    }
    GenerateOrder();
    PlayAvatar(SuccessAnim, 0.0F);
    AddCustomer();
    // The next customer still has to reach the counter; until then serves are refused, and Update
    // can then show the new order.
    OrderArrived = false;
    if (ScorePercent() >= 1.0F && gameInProgress) {
        EndGame();
    }
}

void CookingBrain::ResetCurrentOrder()
{
    EmptyDish();
}

void CookingBrain::EmptyDish()
{
    CurrentIngridientList.clear();
    CurrentPack.clear();
    CurrentDisplay->SetConfiguration(CurrentPack, CurrentIngridientList);
}

void CookingBrain::EndGame()
{
    // Lowered before the event, so its listeners already find GameInProgress false.
    gameInProgress = false;
    _gameEnded.Emit();
}

void CookingBrain::AddCustomer()
{
    if (OrdererPoints.empty()) {
        return;
    }
    const auto object = Engine::Instantiate(OrdererTemplate, *OrdererRoot);
    object->Transform().SetWorldPosition(OrdererPoints.back()->Transform().WorldPosition());
    const auto customer = object->GetComponent<CookingOrder>();
    CurrentOrderers.push_back(customer);
    // Init dresses the customer through the brain, so CurrentSettings and the wardrobe's database
    // must be in place by now.
    customer->Init(Ref<CookingBrain>(*this));
}

// Queues the idle loop behind the animation on the same track, so the avatar returns to it without
// another call.
void CookingBrain::PlayAvatar(const std::string& animation, float idleDelay)
{
    if (!PlrAvatar) {
        return;
    }
    PlrAvatar->PlayAnimation(animation, 0, true);
    PlrAvatar->EnqueeAnimation(IdleAnim, 0, idleDelay, true);
}

void CookingBrain::PlayTapSound() const
{
    if (SoundForButtons) {
        SoundForButtons->PlaySound(ESoundType::Tap);
    }
}

} // namespace Quorbel::Rerudar
