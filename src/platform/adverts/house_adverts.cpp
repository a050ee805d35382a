/*
 * Acts as an advert mediation whose adverts are scenes of the game, and reports each request as a
 * line of text. An advert is loaded, then shown; its outcome comes back as events, after the wait
 * that the house's switches set. The adverts share the switches and the claim on the screen
 * through a plain reference, so the house must outlive them.
 */
#include "platform/adverts/house_adverts.hpp"

#include "engine/async/wait.hpp"
#include "engine/scene/scene_manager.hpp"
#include "platform/adverts/house_advert_screen.hpp"

#include <fmt/core.h>

namespace Platform {

using namespace Engine;

namespace {

SceneReference SceneOf(AdvertFormat format)
{
    if (format == AdvertFormat::Banner) {
        return SceneReference("scenes/adverts/banner");
    }
    return SceneReference(format == AdvertFormat::Rewarded ? "scenes/adverts/rewarded" : "scenes/adverts/interstitial");
}

} // namespace

/// Its scene, and so its art, is in memory only while it shows.
class HouseAdverts::Advert final : public IAdvert, public std::enable_shared_from_this<Advert> {
public:
    Advert(HouseAdverts& house, AdvertFormat format) : _house(house), _format(format) {}
    ~Advert() override { TakeDown(); }

    Observable<AdvertEvent, std::string> Events() const override { return _events; }

    void Load() override
    {
        Note("load");
        AnswerLoad().Forget();
    }

    // The switch is read afresh on each call, so an advert that has loaded stops being ready while
    // it is set and is ready again once it is cleared.
    bool IsReady() const override { return _isLoaded && !_house._switches.hasNoAdverts; }

    // One advert never opens over another.
    bool IsPlacementCapped(std::string_view) const override { return !_house._screenTaken.expired(); }

    void Show(std::string_view placement) override
    {
        Note("show", placement);
        if (_format != AdvertFormat::Banner) {
            // A banner goes up at once and only if loaded, and a second call while it is up does
            // nothing.
            ShowFullScreen().Forget();
        } else if (_isLoaded && !_scene) {
            PutUp();
        }
    }

    void Hide() override
    {
        Note("hide");
        TakeDown();
    }

    void Destroy() override
    {
        Note("destroy");
        _isLoaded = false;
        TakeDown();
    }

private:
    void Note(std::string_view request, std::string_view placement = {}) const
    {
        // A rewarded advert shown at "shop" gives "show Rewarded at shop"; without a placement the
        // line ends after the format.
        _house._requests.Emit(
            fmt::format("{} {}{}{}", request, EnumName(_format), placement.empty() ? "" : " at ", placement));
    }

    Task<> AnswerLoad()
    {
        co_await _house.TimeToAnswer();
        _isLoaded = !_house._switches.hasNoAdverts;
        if (_isLoaded) {
            _events.Emit(AdvertEvent::Loaded, {});
        } else {
            _events.Emit(AdvertEvent::LoadFailed, "There is no advert to show");
        }
    }

    Task<> ShowFullScreen()
    {
        // Only the lifetime of this pointer matters, not its value. It is taken before the wait,
        // so that placements are already capped while the advert is about to open.
        auto claim = std::make_shared<char>();
        _house._screenTaken = claim;
        // Showing uses up the load even when the display then fails, so the next show needs a new
        // `Load`.
        const bool wasLoaded = std::exchange(_isLoaded, false);
        co_await _house.TimeToAnswer();
        if (wasLoaded && !_house._switches.failsToDisplay) {
            Guarded([this] { PutUp(); });
        }
        if (!_scene) {
            // Released before the event, so that a handler which asks at once no longer finds the
            // placement capped by this advert.
            claim.reset();
            _events.Emit(AdvertEvent::DisplayFailed, "The advert could not be displayed");
            co_return;
        }

        const auto screen = _scene->roots.front()->GetComponent<HouseAdvertScreen>();
        // Both subscriptions are locals of the coroutine and so last until the screen has closed.
        const Subscription clicks = screen->OnClicked().Subscribe([this] { _events.Emit(AdvertEvent::Clicked, {}); });
        const Subscription reward =
            screen->OnRewarded().Subscribe([this] { _events.Emit(AdvertEvent::Rewarded, "House reward"); });
        _events.Emit(AdvertEvent::Displayed, {});
        co_await screen->UntilClosed();

        TakeDown();
        claim.reset();
        _events.Emit(AdvertEvent::Closed, {});
    }

    void PutUp() { _scene = Runtime::Get<SceneManager>().Load(SceneOf(_format)); }

    void TakeDown()
    {
        if (_scene) {
            // The field is emptied as the scene is handed over, so hiding, destroying and the
            // destructor may follow one another without unloading it twice.
            Runtime::Get<SceneManager>().UnloadAsync(std::exchange(_scene, nullptr)).Forget();
        }
    }

    HouseAdverts& _house;
    AdvertFormat _format;
    Subject<AdvertEvent, std::string> _events;
    Ref<Scene> _scene;
    bool _isLoaded = false;
};

void HouseAdverts::SetMetadata(std::string_view key, std::string_view value)
{
    _requests.Emit(fmt::format("metadata {}={}", key, value));
}

void HouseAdverts::SetSegment(const AdvertSegment& segment)
{
    std::string request = "segment " + segment.name;
    for (const auto& [key, value] : segment.values) {
        request += fmt::format(" {}={}", key, value);
    }
    _requests.Emit(request);
}

void HouseAdverts::SetConsent(bool given)
{
    _requests.Emit(fmt::format("consent {}", given));
}

void HouseAdverts::SetPaused(bool paused)
{
    _requests.Emit(paused ? "pause" : "resume");
}

Task<bool> HouseAdverts::Start(std::string /*appKey*/)
{
    _requests.Emit("start");
    // The switch is read after the wait, so a change made meanwhile decides the answer.
    co_await TimeToAnswer();
    co_return !_switches.failsToStart;
}

std::shared_ptr<IAdvert> HouseAdverts::CreateAdvert(AdvertFormat format, std::string_view /*unitId*/)
{
    return std::make_shared<Advert>(*this, format);
}

Task<> HouseAdverts::TimeToAnswer()
{
    co_await DelayRealTime(_switches.delay);
    co_await WaitUntil([this] { return !_switches.silent; });
}

} // namespace Platform
