/*
 * Plays out what tapping sets off: a velocity that is raised and worn down, bursts placed under
 * the finger, and a work view that turns an ingredient into a product. The first test drives a
 * plain object; the others load prefabs and work on what is in the scene.
 */
#include "engine/ui/image.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/game_test.hpp"
#include "game/rooms/brain/tap_velocity.hpp"
#include "game/rooms/effects/tap_effects.hpp"
#include "game/rooms/effects/vfx_view.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;

using TappingTest = GameTest;

TEST_F(TappingTest, TheVelocityKeepsItsBoundsAndRoundsHalvesToEven)
{
    // One object goes through all the rows, so each starts where the last ended. 0.3 less 9 stops
    // at 0; 3 less 0.5 is 2.5, rounded to 2; adding 1 gives 3.5, rounded to 4; 40 more is cut to
    // 35.
    TapVelocity velocity;
    for (const auto [raise, wear, rounded] :
         {std::tuple(0.3F, 9.0F, 0.0F), {3.0F, 0.5F, 2.0F}, {1.5F, 0.5F, 4.0F}, {40.0F, 0.5F, 35.0F}, {0, 1, 34}}) {
        velocity.Raise(raise);
        velocity.Wear(wear);
        EXPECT_EQ(velocity.Rounded(), rounded) << raise;
    }
}

TEST_F(TappingTest, BurstsFollowTheFingerAndAreUsedInTurn)
{
    LoadScene("[{name: Bursts, TapEffects: {_template: prefabs/kit/burst, maxNumber: 2}}]");
    const auto& pool = Object("Bursts").Children();
    ASSERT_EQ(pool.size(), 2U);
    for (std::size_t tap = 0; const Vec2 point : {Vec2(100, 200), Vec2(900, 300), Vec2(500, 1500)}) {
        Tap(point);
        Find<View::TapEffects>()->SpawnTapEffect();
        // With two bursts in the pool, the third tap takes the first one again.
        const Engine::SceneObject& burst = *pool[tap++ % 2];
        EXPECT_EQ(burst.Transform().WorldPosition(), point);
        EXPECT_TRUE(burst.GetComponent<Engine::ParticleSystem>()->IsPlaying());
    }
}

TEST_F(TappingTest, AProductMatchesItsIngredientAndOutlastsTheShrinkingOfTheOneBefore)
{
    LoadScene("[{name: Work, prefab: prefabs/room/production}]");
    VFXView& work = *Find<VFXView>();
    work.Configure(Engine::Runtime::Get<Engine::Content>().Load<Balancer>("config/rooms/korrik"));
    work.SetGrade(2);

    for (int toy = 0; toy < 6; ++toy) {
        work.SelectNewToy();
        // Not awaited, so the hiding may still be under way when ShowBox starts 100 ms later.
        work.HideBox().Forget();
        RunFor(100ms);
        work.ShowBox();
        RunFor(300ms);
        // The last character of the ingredient's address must also end the product's.
        const char kind = Get<Engine::Image>("Ingredient").GetSprite().Address().back();
        EXPECT_EQ(Get<Engine::Image>("Product").GetSprite().Address(), std::string("korrik_work/product_3") + kind);
        EXPECT_TRUE(Object("Product").IsActiveSelf());
        EXPECT_EQ(Object("Product").Transform().Scale(), Vec2(1));
    }

    Finish(work.HideBox());
    EXPECT_FALSE(Object("Product").IsActiveSelf());
}

} // namespace
} // namespace Testing
