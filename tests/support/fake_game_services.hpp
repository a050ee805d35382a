#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/core/time/duration.hpp"
#include "engine/ports/game_services.hpp"

#include <map>

namespace Testing {

/// Game services in memory, with everything about them open to the test.
class FakeGameServices final : public Engine::IGameServices {
public:
    bool available = true;
    bool signedIn = false;
    bool acceptsSignIn = true;
    bool cloudReachable = true;
    /// When cleared, writes are dropped without a word, as a storage that fails to commit may do.
    bool cloudWritable = true;
    /// Answers are held back for as long as this is set.
    bool silent = false;
    Engine::Seconds delay{0};

    std::map<std::string, std::string, std::less<>> cloud;
    int signInRequests = 0;
    int cloudWrites = 0;

    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return signedIn; }
    void RequestSignIn() override;
    Engine::Subscription OnAuthStatusChange(std::function<void(const Engine::AuthStatusChange&)> listener) override;
    Engine::Task<bool> Synchronise() override;
    std::optional<std::string> ReadCloud(std::string_view key) const override;
    void WriteCloud(std::string_view key, std::string text) override;

private:
    Engine::Task<> AnswerSignIn();
    Engine::Task<> TimeToAnswer();

    Engine::ListenerList<std::function<void(const Engine::AuthStatusChange&)>> _listeners;
};

} // namespace Testing
