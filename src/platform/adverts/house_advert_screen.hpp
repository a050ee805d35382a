#pragma once

#include "engine/core/time/duration.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Platform {

/// Counts down the time for which a rewarded advert must be watched, then swaps itself for `_finished`. Time that the
/// game spends in the background does not count.
class HouseAdvertCountdown final : public Engine::Component {
public:
    Engine::Observable<> OnFinished() const { return _ranOut; }

private:
    void Awake() override { ShowTimeLeft(); }
    void Update() override;
    void ShowTimeLeft();

    Engine::Seconds _duration{5};
    Engine::Ref<Engine::Image> _ring;
    Engine::Ref<Engine::Label> _secondsLeft;
    Engine::Ref<Engine::SceneObject> _finished;

    Engine::Seconds _watched{0};
    Engine::Subject<> _ranOut;

    ENGINE_FIELDS(HouseAdvertCountdown, (), _duration, _ring, _secondsLeft, _finished)
};

/// A house advert that fills the screen. It can be closed at any moment; one with a countdown rewards those who stay
/// until that has run out.
class HouseAdvertScreen final : public Engine::Component {
public:
    Engine::Observable<> OnClicked() const { return _poster->OnClick(); }
    Engine::Observable<> OnRewarded() const;
    Engine::Task<> UntilClosed();

private:
    void Awake() override;

    Engine::Ref<Engine::Button> _poster;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::OptionalRef<HouseAdvertCountdown> _countdown;

    ENGINE_FIELDS(HouseAdvertScreen, (), _poster, _closeButton, _continueButton, _countdown)
};

} // namespace Platform
