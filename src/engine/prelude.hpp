#pragma once

#include "engine/assets/asset.hpp"
#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time/time.hpp"
#include "engine/di/named.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/reactive/subject.hpp"

/// The engine's everyday vocabulary. The layers above write these names bare, by saying
/// `using namespace Engine::Prelude;` inside their own namespaces; everything else of the engine stays qualified.
namespace Engine::Prelude {

using namespace std::chrono_literals;

namespace Log = Engine::Log;
namespace Time = Engine::Time;

using Engine::Asset;
using Engine::Named;
using Engine::OptionalRef;
using Engine::Ref;

using Engine::DateTime;
using Engine::Seconds;
using Engine::TimeSpan;

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::CompletedTask;
using Engine::Delay;
using Engine::DelayRealTime;
using Engine::NextFrame;
using Engine::RanToEnd;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::WaitUntil;
using Engine::WhenAll;

using Engine::Observable;
using Engine::ReactiveProperty;
using Engine::Subject;
using Engine::Subscription;

} // namespace Engine::Prelude
