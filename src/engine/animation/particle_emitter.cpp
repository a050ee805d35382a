/*
 * Computes every living particle afresh from the emission's seed and age. ForEachParticle narrows
 * down which particle numbers can be alive, and gives each its own seed and age. Follow then
 * redraws that particle's properties and evaluates its flight in closed form. Since nothing is
 * kept between calls, a particle looks continuous only because its draws come out the same each
 * time.
 */
#include "engine/animation/particle_emitter.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/math/random.hpp"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// The age of the emission at which its last particle is born, as far as is known by now.
Seconds LastBirth(const ParticleEmitter& emitter, const Emission& emission)
{
    if (emitter._rate <= 0) {
        return Seconds::zero();
    }
    // At age 5, with a duration of 3 and a stop at 2, this gives 2. With neither limit it is the
    // present age.
    return std::min(
        {emission.age, emitter._duration.value_or(emission.age), emission.stoppedAt.value_or(emission.age)});
}

Vec2 Travel(Vec2 velocity, Vec2 gravity, float drag, float age)
{
    if (drag <= 0) {
        return velocity * age + gravity * (age * age / 2);
    }
    const Vec2 terminalVelocity = gravity / drag;
    // The exact solution for drag proportional to speed. With a drag of 2 and no gravity, a speed
    // of 100 carries a particle towards 50 units and no further. expm1 keeps precision when drag
    // times age is tiny.
    return terminalVelocity * age + (velocity - terminalVelocity) * (-std::expm1(-drag * age) / drag);
}

std::optional<Particle> Follow(const ParticleEmitter& emitter, std::uint64_t seed, float age)
{
    // The order of the draws is part of the look: a draw added or moved changes those after it for
    // every seed. Braced lists evaluate from left to right, so the order below is fixed.
    RandomGenerator random(seed);
    const auto draw = [&random](const FloatRange& range) { return random.Range(range.min, range.max); };
    const float lifetime = draw(emitter._lifetime);
    if (age >= lifetime) {
        return {};
    }
    // The curves are keyed by share of life, so age 1 of a lifetime of 4 samples them at 0.25.
    const Seconds life(age / lifetime);
    const Affine heading = Affine::Compose({}, draw(emitter._direction), Vec2(1.0F));
    const Vec2 velocity = heading.ApplyToVector({0, -draw(emitter._speed)});
    const float spin = draw(emitter._spin);
    return Particle{
        .birthplace = {draw({0, 1}), draw({0, 1})},
        .travel = Travel(velocity, emitter._gravity, emitter._drag, age),
        .size = draw(emitter._size) * emitter._scaleOverLife.Sample(life, 1),
        .rotation = draw(emitter._rotation) + spin * age,
        .alpha = emitter._alphaOverLife.Sample(life, 1),
        .variety = random.Range(0, std::numeric_limits<int>::max()),
    };
}

} // namespace

void FloatRange::ReadFrom(const Node& node, const ContentContext& context)
{
    const auto ends = ReadContent<Vec2>(node, context);
    if (ends.x > ends.y) {
        node.Fail("a range starts with its smaller end");
    }
    *this = {ends.x, ends.y};
}

bool ParticleEmitter::IsAlive(const Emission& emission) const
{
    return (_burst > 0 || _rate > 0) && emission.age < LastBirth(*this, emission) + Seconds(_lifetime.max);
}

void ParticleEmitter::ForEachParticle(const Emission& emission, FunctionRef<void(const Particle&)> visit) const
{
    const auto follow = [&](std::int64_t number, double age) {
        if (const auto particle =
                Follow(*this, emission.seed + static_cast<std::uint64_t>(number), static_cast<float>(age))) {
            visit(*particle);
        }
    };
    const double age = emission.age.count();
    for (int i = 0; i < _burst && age < _lifetime.max; ++i) {
        follow(i, age);
    }
    // Particle i is born at i / _rate. At age 5 with a rate of 10 and a longest life of 2, only 30
    // to 49 are tried; Follow drops those with shorter lives. A rate of 0 leaves the range empty,
    // so the division below is not reached.
    const auto oldest = static_cast<std::int64_t>(std::max(0.0, (age - _lifetime.max) * _rate));
    const auto born = static_cast<std::int64_t>(std::ceil(LastBirth(*this, emission).count() * _rate));
    for (std::int64_t i = oldest; i < born; ++i) {
        follow(_burst + i, age - static_cast<double>(i) / _rate);
    }
}

} // namespace Engine
