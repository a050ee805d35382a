#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// The ids of the two boards that the rating panel shows.
class RaitingConfig final : public Engine::AAsset {
public:
    std::string DailyRaitingID;
    std::string CommonRaitingID;

private:
    void Validate() override;

    ENGINE_FIELDS(RaitingConfig, (), DailyRaitingID, CommonRaitingID)
};

} // namespace Quorbel::Rerudar
