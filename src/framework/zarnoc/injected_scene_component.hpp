#pragma once

#include "engine/scene/component.hpp"

/// The base of scene components whose services reach them through a public `Construct` method. The scope of their
/// scene calls it before they first wake, as it does for every component that has one.
class InjectedSceneComponent : public Engine::Component {};
