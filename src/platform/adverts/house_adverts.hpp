#pragma once

#include "engine/core/time/duration.hpp"
#include "engine/ports/advert_mediation.hpp"
#include "engine/reactive/subject.hpp"

namespace Platform {

/// A mediation with no network behind it: its adverts are the scenes under `scenes/adverts/`, drawn by the game. They
/// suit every age and track nobody, so what it is told about the player changes nothing and goes nowhere.
class HouseAdverts final : public Engine::IAdvertMediation {
public:
    /// The ways in which a real mediation lets a game down. They may change at any time.
    struct Switches {
        bool failsToStart = false;
        /// Loads fail, and what has loaded already is not ready.
        bool hasNoAdverts = false;
        bool failsToDisplay = false;
        /// Answers are held back for as long as this is set.
        bool silent = false;
        /// The real time that an answer takes. It is never less than a frame.
        Engine::Seconds delay{0};
    };

    Switches& GetSwitches() { return _switches; }

    /// Everything that the game asks of the mediation, in words: "metadata KEY=VALUE", "start", "show Banner".
    Engine::Observable<std::string> Requests() const { return _requests; }

    void SetMetadata(std::string_view key, std::string_view value) override;
    void SetSegment(const Engine::AdvertSegment& segment) override;
    void SetConsent(bool given) override;
    void SetPaused(bool paused) override;
    Engine::Task<bool> Start(std::string appKey) override;
    std::shared_ptr<Engine::IAdvert> CreateAdvert(Engine::AdvertFormat format, std::string_view unitId) override;

private:
    class Advert;

    Engine::Task<> TimeToAnswer();

    Switches _switches;
    Engine::Subject<std::string> _requests;
    /// Alive while a full-screen advert is showing or about to.
    std::weak_ptr<const void> _screenTaken;
};

} // namespace Platform
