/*
 * Brings a character into the scene and keeps it animated while the component is enabled. Waking
 * stores the resting place, and each enabling puts the character at the start point and begins the
 * slide and the animations together. Nothing waits for the slide, so disabling has to cancel it,
 * besides clearing the tracks and hiding the character.
 */
#include "engine/animation/tween.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Slides a character in each time it is enabled, from `_startPoint` to the place that it has in the scene. The
/// character greets with `_startAnimation` and then loops `_nameAimation`, one animation to a track.
class NarrativeCharacterAnimator final : public Engine::Component {
private:
    void Validate() override
    {
        // StartAnimations takes the front of the list unchecked, so an empty list has to fail
        // here.
        if (_startAnimation.empty() || _nameAimation.empty()) {
            throw std::invalid_argument("the character needs an animation to start with and one to loop");
        }
        _skeletonAnimation->RequireAnimation(_startAnimation);
        for (const std::string& name : _nameAimation) {
            _skeletonAnimation->RequireAnimation(name);
        }
    }

    // Read before the first enabling moves the character; read later, it could give the start
    // point or a place along the slide.
    void Awake() override { _endPosition = Character().Transform().Position(); }

    void OnEnable() override
    {
        // Moved before it is shown, or it could be seen for a moment at its last place.
        Character().Transform().SetWorldPosition(_startPoint->Transform().WorldPosition());
        Character().SetActive(true);
        SlideIn(_cancellation.Restart()).Forget();
        StartAnimations();
    }

    void OnDisable() override
    {
        _cancellation.Cancel();
        _skeletonAnimation->Tracks().ClearAll();
        Character().SetActive(false);
    }

    Task<> SlideIn(CancellationToken token)
    {
        const Engine::TweenOptions slide{.duration = _duration, .ease = Engine::Ease::InOutBack, .token = token};
        if (!co_await RanToEnd(Engine::TweenPosition(Character(), _endPosition, slide))) {
            Log::Info("Animation playback canceled");
        }
    }

    void StartAnimations()
    {
        Engine::AnimationTracks& tracks = _skeletonAnimation->Tracks();
        tracks.Play(0, _startAnimation);
        tracks.Queue(0, _nameAimation.front(), {.loop = true}, _delayPlayAnimationSequence);
        // The first name follows the greeting on track 0, while the rest loop at once: of three
        // names, the second and third take tracks 1 and 2.
        for (std::size_t track = 1; track < _nameAimation.size(); ++track) {
            tracks.Play(static_cast<int>(track), _nameAimation[track], {.loop = true});
        }
    }

    Engine::SceneObject& Character() const { return _skeletonAnimation->Object(); }

    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    std::string _startAnimation;
    Seconds _delayPlayAnimationSequence{0};
    std::vector<std::string> _nameAimation;
    Ref<Engine::SceneObject> _startPoint;
    Seconds _duration = 1s;

    Engine::Vec2 _endPosition{0.0F};
    CancellationTokenSource _cancellation;

    ENGINE_FIELDS(NarrativeCharacterAnimator, (), _skeletonAnimation, _startAnimation, _delayPlayAnimationSequence,
                  _nameAimation, _startPoint, _duration)
};
ENGINE_REGISTER_COMPONENT(NarrativeCharacterAnimator);

} // namespace
} // namespace Quorbel::Rerudar
