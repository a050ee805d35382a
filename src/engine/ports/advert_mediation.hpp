#pragma once

#include "engine/async/task.hpp"
#include "engine/reactive/observable.hpp"
#include "engine/serialization/fields.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class AdvertFormat { Banner, Interstitial, Rewarded };
ENGINE_ENUM(AdvertFormat, Banner, Interstitial, Rewarded)

enum class AdvertEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Closed };

/// The audience that the player belongs to.
struct AdvertSegment {
    std::string name;
    std::map<std::string, std::string> values;
};

/// The adverts of one advert unit, one at a time. A full-screen one is used up by being shown, or by failing to be.
class IAdvert {
public:
    virtual ~IAdvert() = default;

    /// With each event comes the reason for a failure or the name of a reward, or else nothing.
    virtual Observable<AdvertEvent, std::string> Events() const = 0;

    /// Is answered by `Loaded` or `LoadFailed`.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;

    /// Whether the mediation wants no advert shown at this placement just now.
    virtual bool IsPlacementCapped(std::string_view placement) const = 0;

    /// A full-screen advert answers with `DisplayFailed`, or with `Displayed` and in the end `Closed`.
    virtual void Show(std::string_view placement) = 0;

    /// For a banner. A destroyed one has to be loaded again.
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

/// Where adverts come from. An answer arrives from the frame loop, never inside the call that asked for it, and may not
/// arrive at all.
class IAdvertMediation {
public:
    virtual ~IAdvertMediation() = default;

    /// These two count only when they are given before the start.
    virtual void SetMetadata(std::string_view key, std::string_view value) = 0;
    virtual void SetSegment(const AdvertSegment& segment) = 0;

    virtual void SetConsent(bool given) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// False when the mediation could not start.
    virtual Task<bool> Start(std::string appKey) = 0;

    /// Only after a successful start.
    virtual std::shared_ptr<IAdvert> CreateAdvert(AdvertFormat format, std::string_view unitId) = 0;
};

} // namespace Engine
