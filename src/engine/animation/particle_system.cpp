/*
 * Plays emitters by remembering only a run: its seed, its start and perhaps when it was stopped.
 * Begin creates the run, Now turns it into an emission by the clock, and Draw asks the emitter for
 * that moment's particles. Play, Stop, Clear and IsPlaying walk the object's subtree, so one call
 * governs a whole effect. Now requires a run, so its callers check for one first.
 */
#include "engine/animation/particle_system.hpp"

#include "engine/graphics/sprite_drawing.hpp"
#include "engine/scene/component_type.hpp"

namespace Engine {
namespace {

/// Gives each run of any system a stretch of seeds of its own.
class EmissionSeeds final {
public:
    // The first run starts at 2^32 and the second at 2^33, leaving room for 2^32 particle numbers
    // before a run meets the next one's seeds.
    std::uint64_t Next() { return ++_runs << 32U; }

private:
    std::uint64_t _runs = 0;
};

void ForEachSystem(const SceneObject& object, FunctionRef<void(ParticleSystem&)> visit)
{
    if (const auto system = object.GetComponent<ParticleSystem>()) {
        visit(*system);
    }
    // Children are visited even when the object itself has no system, so plain objects may sit
    // between systems.
    for (const auto& child : object.Children()) {
        ForEachSystem(*child, visit);
    }
}

} // namespace

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play()
{
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop()
{
    ForEachSystem(Object(), [](ParticleSystem& system) {
        // Only the first stop counts. A later time would bring to life particles that the first
        // stop had prevented.
        if (system._run && !system._run->stoppedAt) {
            system._run->stoppedAt = system.Now().age;
        }
    });
}

void ParticleSystem::Clear()
{
    ForEachSystem(Object(), [](ParticleSystem& system) { system._run.reset(); });
}

bool ParticleSystem::IsPlaying() const
{
    bool isPlaying = false;
    ForEachSystem(Object(), [&](const ParticleSystem& system) {
        isPlaying = isPlaying || (system._run && system._emitter.IsAlive(system.Now()));
    });
    return isPlaying;
}

void ParticleSystem::SetParticleScale(float scale)
{
    ForEachSystem(Object(), [scale](ParticleSystem& system) { system._particleScale = scale; });
}

void ParticleSystem::OnEnable()
{
    if (_playOnEnable) {
        // Starts this system alone, unlike Play, as those below have a `_playOnEnable` of their
        // own.
        Begin();
    }
}

void ParticleSystem::Begin()
{
    if (_emitter.IsEndless() && _run && !_run->stoppedAt) {
        return;
    }
    // Replaces any earlier run, so particles still out from it vanish.
    _run = {Runtime::Get<EmissionSeeds>().Next(), Time::SinceStart(), std::nullopt};
    if (_destroyWhenDone) {
        DestroyWhenDone().Forget();
    }
}

Emission ParticleSystem::Now() const
{
    return {_run->seed, Time::SinceStart() - _run->start, _run->stoppedAt};
}

Task<> ParticleSystem::DestroyWhenDone()
{
    co_await NextFrame(Lifetime()); // The systems below wake after this one.
    co_await WaitUntil([this] { return !IsPlaying(); }, Lifetime());
    Object().Destroy();
}

void ParticleSystem::Draw(DrawList& list, const Brush& brush)
{
    // The sprite count is a divisor below, so it must not be zero.
    if (!_run || _sprites.empty()) {
        return;
    }
    const Vec2 area = Area().size;
    _emitter.ForEachParticle(Now(), [&](const Particle& particle) {
        const auto variety = static_cast<std::size_t>(particle.variety);
        const Sprite& sprite = _sprites[variety % _sprites.size()];
        if (!sprite) {
            return;
        }
        // Dividing by the sprite count first keeps tint and picture independent. With two of each,
        // varieties 0 to 3 give pictures 0, 1, 0, 1 and tints 0, 0, 1, 1; a plain remainder would
        // tie each picture to one tint.
        const Color tint = _tints.empty() ? Color() : _tints[variety / _sprites.size() % _tints.size()];
        // The particle scale affects travel and size but not the birthplace. A size of 32 on a
        // sprite 64 wide gives a scale of 0.5 on both axes, which keeps its proportions.
        const Affine place = Affine::Compose(particle.birthplace * area + particle.travel * _particleScale,
                                             particle.rotation, Vec2(particle.size * _particleScale / sprite.Size().x));
        // The rectangle is centred on the origin, so the particle turns about its middle.
        DrawSprite(list, {brush.transform * place, brush.color * tint.WithAlpha(tint.a * particle.alpha)}, sprite,
                   {sprite.Size() * -0.5F, sprite.Size()});
    });
}

} // namespace Engine
