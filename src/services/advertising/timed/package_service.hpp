#pragma once

#include "services/advertising/advertisement_service.hpp"

/// A small package that stands apart from the game's advertisement service, with statuses of its own.
namespace QuorbelAdvertisements {

using namespace Engine::Prelude;

enum class AdvertisementStatus { NotLoaded, Completed, Failed };

class IAdvertisementService : public Quorbel::Rerudar::IAdvertisementOperations<AdvertisementStatus> {};

} // namespace QuorbelAdvertisements
