#include "support/fake_game_services.hpp"

#include "engine/async/wait.hpp"

namespace Testing {

using namespace Engine;

void FakeGameServices::RequestSignIn()
{
    ++signInRequests;
    AnswerSignIn().Forget();
}

Subscription FakeGameServices::OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener)
{
    return _listeners.Add(std::move(listener));
}

Task<bool> FakeGameServices::Synchronise()
{
    co_await TimeToAnswer();
    co_return signedIn&& cloudReachable;
}

std::optional<std::string> FakeGameServices::ReadCloud(std::string_view key) const
{
    const auto found = cloud.find(key);
    return found == cloud.end() ? std::nullopt : std::optional(found->second);
}

void FakeGameServices::WriteCloud(std::string_view key, std::string text)
{
    ++cloudWrites;
    if (cloudWritable) {
        cloud[std::string(key)] = std::move(text);
    }
}

Task<> FakeGameServices::AnswerSignIn()
{
    co_await TimeToAnswer();
    signedIn = acceptsSignIn;
    _listeners.Notify(signedIn ? AuthStatusChange{.status = AuthStatus::Authenticated, .player = "Tester"}
                               : AuthStatusChange{.error = "Refused"});
}

Task<> FakeGameServices::TimeToAnswer()
{
    co_await DelayRealTime(delay);
    co_await WaitUntil([this] { return !silent; });
}

} // namespace Testing
