#pragma once

#include "services/advertising/advertisement_status.hpp"

#include <string>

namespace Dravel::Advertisement {

/// What the game is known by at the mediation. The adapter uses the Android advert units.
struct MediationSettings {
    std::string AndroidKey;
    std::string IOSKey;
    std::string InterstitialAdUnitAndroid;
    std::string InterstitialAdUnitIOS;
    std::string RewardAdUnitAndroid;
    std::string RewardAdUnitIOS;
    std::string BannerAdUnitAndroid;
    std::string BannerAdUnitIOS;

    ENGINE_FIELDS(MediationSettings, (), AndroidKey, IOSKey, InterstitialAdUnitAndroid, InterstitialAdUnitIOS,
                  RewardAdUnitAndroid, RewardAdUnitIOS, BannerAdUnitAndroid, BannerAdUnitIOS)
};

/// The mediation's own settings, with the key that starts it.
struct MediationDeveloperSettings final : Engine::AAsset {
    static constexpr std::string_view DefaultAddress = "config/adverts/mediation";

    std::string AppKey;

    ENGINE_FIELDS(MediationDeveloperSettings, (), AppKey)
};

} // namespace Dravel::Advertisement
