#include "framework/brindlework/labelled_content.hpp"

#include "engine/assets/remote_content.hpp"

#include <stdexcept>

namespace Brindlework::AddressableExtensions {
namespace {

Task<std::vector<std::string>> FindInGameContent(std::vector<std::string> labels)
{
    co_return Engine::Runtime::Get<Engine::Content>().WithLabels(labels);
}

Task<std::vector<std::string>> FetchLabelled(std::shared_ptr<Engine::RemoteContent> remote,
                                             std::vector<std::string> labels)
{
    std::vector<std::string> addresses = remote->WithLabels(labels);
    const Engine::ContentOperation<> fetch = remote->Fetch(addresses);
    co_await fetch.Completion();
    if (fetch.Status() != Engine::ContentStatus::Succeeded) {
        throw std::runtime_error(fetch.Error());
    }
    co_return addresses;
}

} // namespace

LabelSource GameContentLabels()
{
    return &FindInGameContent;
}

LabelSource RemoteContentLabels(std::shared_ptr<Engine::RemoteContent> remote)
{
    return [remote = std::move(remote)](std::vector<std::string> labels) {
        return FetchLabelled(remote, std::move(labels));
    };
}

} // namespace Brindlework::AddressableExtensions
