#pragma once

#include "engine/animation/particle_emitter.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

/// Draws an emitter's particles, in game time. They are born within the object's rectangle and move along with the
/// object. Playing, stopping and clearing also reach the systems below it; being disabled clears it.
class ParticleSystem final : public Graphic {
public:
    /// Starts afresh, unless it is an endless one that is emitting already.
    void Play();

    /// Emits no more, and lets the particles that are out live on.
    void Stop();
    void Clear();

    /// Whether it or a system below it has particles out or still to come.
    bool IsPlaying() const;

    const std::vector<Sprite>& Sprites() const { return _sprites; }
    void SetSprite(Sprite sprite) { _sprites = {std::move(sprite)}; }

    /// Makes the particles larger and fly further, without widening the area where they are born.
    void SetParticleScale(float scale);

private:
    void OnEnable() override;
    void OnDisable() override { _run.reset(); }
    void Draw(DrawList& list, const Brush& brush) override;

    void Begin();
    Emission Now() const;
    Task<> DestroyWhenDone();

    std::vector<Sprite> _sprites;
    std::vector<Color> _tints;
    ParticleEmitter _emitter;
    bool _playOnEnable = true;
    /// Destroys the object once it has played.
    bool _destroyWhenDone = false;

    struct Run {
        std::uint64_t seed;
        TimeSpan start;
        std::optional<Seconds> stoppedAt;
    };

    std::optional<Run> _run;
    float _particleScale = 1.0F;

    ENGINE_FIELDS(ParticleSystem, (Graphic), _sprites, _tints, _emitter, _playOnEnable, _destroyWhenDone)
};

} // namespace Engine
