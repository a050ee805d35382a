#pragma once

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/ports/preferences.hpp"

namespace Engine {

/// Commits the preferences at the end of every frame. What is still uncommitted when the application goes is dropped,
/// as it would be with the process, so that the next application over the same store cannot see it.
class PreferenceCommits final {
public:
    explicit PreferenceCommits(std::shared_ptr<IPreferences> preferences)
        : _preferences(std::move(preferences)),
          _commitPhase(Runtime::Get<FrameLoop>().On(Phase::Commit, [this] { _preferences->Commit(); }))
    {}
    PreferenceCommits(const PreferenceCommits&) = delete;
    ~PreferenceCommits() { _preferences->Discard(); }

private:
    std::shared_ptr<IPreferences> _preferences;
    Subscription _commitPhase;
};

} // namespace Engine
