#pragma once

#include "services/advertising/mediation/mediation_settings.hpp"

namespace Dravel::Advertisement {

enum class AdvertisingSourceType { Debug, Mediation };
ENGINE_ENUM(AdvertisingSourceType, Debug, Mediation)

struct AdvertisementConfig final : Engine::AAsset {
    static constexpr std::string_view DefaultAddress = "config/adverts/advertisement_config";

    /// The oldest player who gets young mode.
    int MaxChildrenAge = 12;
    /// With `AutoInitialize`, adverts are set up for this age when the application loads, whatever the player's is.
    int DefaultUserAge = 0;
    bool AutoInitialize = false;
    /// Not consulted: each rewarded request says for itself.
    bool SuccessfulRewardResetInterstitial = true;
    enum AdvertisingSourceType AdvertisingSourceType = AdvertisingSourceType::Debug;
    MediationSettings Mediation;

    ENGINE_FIELDS(AdvertisementConfig, (), MaxChildrenAge, DefaultUserAge, AutoInitialize,
                  SuccessfulRewardResetInterstitial, AdvertisingSourceType, Mediation)
};

} // namespace Dravel::Advertisement
