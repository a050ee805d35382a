/*
 * Fades a canvas group and a second logo along one curve and then hides the screen.
 * InitializeAsync makes the group transparent so that nothing flashes up before the first frame of
 * the fade. Show then advances the time frame by frame, with the second logo running behind by a
 * fixed delay.
 */
#include "game/shell/splash/splash_screen.hpp"

#include "engine/animation/keyframes.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui_scenes/base_screen.hpp"

namespace Game::View::Screens::SplashScreen {
namespace {

/// Its opacity follows a curve, and that of a second logo follows the same curve a little later.
class SplashScreen final : public UiScenes::ABaseScreen, public ISplashScreen {
public:
    Task<> InitializeAsync() override
    {
        _canvasGroup->SetAlpha(0);
        return ABaseScreen::InitializeAsync();
    }

    Task<> Show() override
    {
        co_await ABaseScreen::Show();
        for (Seconds time{0}; time < _animationTime;) {
            // The cap makes the last step land exactly on the end: at 1.99 of 2 seconds, a frame
            // of 0.03 gives 2 and not 2.02. With an animation time of zero the loop never runs, so
            // OpacityAt does not divide by zero.
            time = std::min<Seconds>(_animationTime, time + Time::Delta());
            _canvasGroup->SetAlpha(OpacityAt(time));
            // Until the delay has passed the second logo stays at the start of the curve. With a
            // delay of 0.5 seconds, 0.3 counts as 0 and 1.5 counts as 1.
            FadeSecondLogo(std::max(time - _delayShowSecondImage, Seconds::zero()));
            co_await NextFrame(Lifetime());
        }
        Hide().Forget();
    }

private:
    // Dividing two durations gives a plain share, such as 0.5 of 2 seconds = 0.25, which is
    // wrapped in Seconds again to match the curve's keys.
    float OpacityAt(Seconds time) const { return _animationCurve.Sample(Seconds(time / _animationTime), 1); }

    void FadeSecondLogo(Seconds time)
    {
        // Once the second logo is fully opaque its own colour is left alone, so it does not follow
        // the curve back down.
        if (!_isFullSecondImageAlpha) {
            const float opacity = OpacityAt(time);
            _secondLogoImage->SetColor({1, 1, 1, opacity});
            _isFullSecondImageAlpha = opacity >= 1;
        }
    }

    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::Image> _secondLogoImage;
    Seconds _delayShowSecondImage{0};
    Seconds _animationTime{0};
    /// Its keys are shares of the animation's time, from 0 to 1.
    Engine::Keyframes<float> _animationCurve;
    bool _isFullSecondImageAlpha = false;

    ENGINE_FIELDS(SplashScreen, (ABaseScreen), _canvasGroup, _secondLogoImage, _delayShowSecondImage, _animationTime,
                  _animationCurve)
};
ENGINE_REGISTER_COMPONENT(SplashScreen);

} // namespace
} // namespace Game::View::Screens::SplashScreen
