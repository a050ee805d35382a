/*
 * Checks animators, drifting objects and particle effects by running scenes for a set number of
 * frames and comparing positions, states and lifetimes with values worked out by hand. Frames last
 * a sixtieth of a second, so 30 frames are half a second of a clip. The particle emitter is tested
 * without a scene, because its particles follow from the emission's age alone.
 */
#include "engine/animation/ambient_motion.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_system.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Engine::Animator;
using Engine::Particle;
using Engine::ParticleEmitter;
using Engine::ParticleSystem;
using Engine::Vec2;
using testing::HasSubstr;

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AnAnimatorFollowsTriggersParametersAndTheEndsOfClips)
{
    LoadScene(R"(
      - name: Lid
        rect: {position: [10, 0]}
        Animator:
          _states:
            - {name: Shut}
            - {name: Opening, tracks: [{object: ., move: {0: 0 0, 1: 60 0 Linear}}]}
            - {name: Rocking, loop: true, tracks: [{object: ., rotate: {0: 0, 1: 60 Linear}}]}
          _transitions:
            - {from: Shut, to: Opening, parameter: weight, above: 1}
            - {from: Opening, to: Rocking, atEnd: true}
            - {from: Rocking, to: Shut, trigger: Slam})");
    const auto animator = Find<Animator>();
    const auto& lid = animator->Transform();

    // The limit itself does not count as above it, so a weight of exactly 1 leaves the lid shut.
    animator->SetFloat("weight", 1);
    EXPECT_EQ(animator->State(), "Shut");
    // The transition is taken as soon as the weight is set to 2, so setting it back to 0 before
    // the next frame does not undo it.
    animator->SetFloat("weight", 2);
    animator->SetFloat("weight", 0);
    animator->SetTrigger("Slam"); // Too early, and not saved up.
    // Half of the one-second clip moves the lid by half of 60, from 10 to 40.
    RunFrames(30);
    EXPECT_NEAR(lid.Position().x, 40, 0.01);

    // The first 30 frames end Opening, and 75 more are one and a quarter rounds of Rocking, which
    // leaves the rotation at 60 * 0.25 = 15. Rocking does not move the lid, so its position
    // returns to the scene's own 10.
    RunFrames(30 + 75);
    EXPECT_EQ(lid.Position().x, 10);
    EXPECT_NEAR(lid.Rotation(), 15, 0.01);

    animator->SetTrigger("Slam");
    EXPECT_EQ(animator->State(), "Shut");
    EXPECT_EQ(lid.Rotation(), 0);
}

TEST_F(AnimationTest, AFaultyAnimatorFailsItsScene)
{
    const std::pair<std::string, std::string> cases[] = {
        {"_states: [{name: A}], _transitions: [{to: B}]", "no state 'B'"},
        {"_states: [{name: A}], _transitions: [{to: A, parameter: open}]", "'above' or 'below'"},
        {"_states: [{name: A, tracks: [{object: ., alpha: {0: 1}}]}]", "'Box' has no Engine.CanvasGroup"},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { LoadScene("[{name: Box, Animator: {" + fields + "}}]"); }), HasSubstr(message));
    }
}

TEST_F(AnimationTest, ADriftingObjectComesBackOnceItHasLeftItsParent)
{
    // The cloud is out of sight once its centre is 500 + 100 = 600 from the sky's centre. It
    // drifts 10 a frame, so after 59 frames it is at 590, and after 61 it has passed 600 and come
    // in again from the other side, at 610 - 1200 = -590.
    LoadScene(R"(
      - name: Sky
        rect: {size: 1000}
        children: [{name: Cloud, rect: {size: 200}, AmbientMotion: {_drift: 600}}])");
    const auto cloud = Find<Engine::AmbientMotion>();
    RunFrames(59);
    EXPECT_NEAR(cloud->Transform().Position().x, 590, 0.1);
    RunFrames(2);
    EXPECT_NEAR(cloud->Transform().Position().x, -590, 0.1);
    cloud->SetEnabled(false);
    EXPECT_EQ(cloud->Transform().Position().x, 0);
}

std::vector<Particle> ParticlesOf(const ParticleEmitter& emitter, const Engine::Emission& emission)
{
    std::vector<Particle> particles;
    emitter.ForEachParticle(emission, [&](const Particle& particle) { particles.push_back(particle); });
    return particles;
}

TEST(ParticleEmitter, KeepsItsRateForEverAndDrainsWhenStopped)
{
    const ParticleEmitter emitter{._burst = 5, ._rate = 10, ._lifetime = {2, 2}};
    // The burst gives 5, and the rate gives 10 more, at 0 ms, 100 ms and so on up to 900 ms.
    EXPECT_EQ(ParticlesOf(emitter, {.age = 950ms}).size(), 15);
    // With a lifetime of 2 seconds at 10 a second, 20 are alive at any late age, and the burst is
    // long gone.
    EXPECT_EQ(ParticlesOf(emitter, {.age = 1000h + 50ms}).size(), 20);
    EXPECT_EQ(ParticlesOf(emitter, {.age = 11050ms, .stoppedAt = 10050ms}).size(), 10);
    EXPECT_TRUE(emitter.IsAlive({.age = 11900ms, .stoppedAt = 10s}));
    EXPECT_FALSE(emitter.IsAlive({.age = 12s, .stoppedAt = 10s}));
}

TEST(ParticleEmitter, FliesAsASimulationWould)
{
    for (const float drag : {0.0F, 3.0F}) {
        const ParticleEmitter emitter{
            ._burst = 1, ._direction = {90, 90}, ._speed = {400, 400}, ._gravity = {0, 900}, ._drag = drag};
        // A thousand steps of 0.0005 add up to the 500 ms at which the emitter is asked.
        constexpr float Step = 0.0005F;
        Vec2 velocity(400, 0);
        Vec2 position(0.0F);
        for (int i = 0; i < 1000; ++i) {
            velocity += (emitter._gravity - velocity * drag) * Step;
            position += velocity * Step;
        }
        const Vec2 travel = ParticlesOf(emitter, {.age = 500ms}).at(0).travel;
        EXPECT_NEAR(travel.x, position.x, 0.5);
        EXPECT_NEAR(travel.y, position.y, 0.5);
    }
}

TEST_F(AnimationTest, AOneOffEffectWaitsForTheSystemsBelowItAndThenGoes)
{
    LoadScene(R"(
      - name: Root
        children:
          - name: Effect
            ParticleSystem: {_destroyWhenDone: true}
            children: [{name: Smoke, ParticleSystem: {_emitter: {_rate: 10, _lifetime: 1}}}])");
    const auto effect = Find<ParticleSystem>();
    RunFor(3s);
    effect->Stop();
    // The smoke lives for one second after the stop, so the effect still plays at 900 ms and is
    // destroyed by 1100 ms, which empties the reference.
    RunFor(900ms);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(200ms);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace Testing
