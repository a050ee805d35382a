/*
 * Builds label sources from pairs of coroutines, one to find addresses and one to fetch them. The
 * game's catalog needs no fetch step, while the remote one downloads and turns a failed status
 * into an exception.
 */
#include "framework/brindlework/labelled_content.hpp"

#include "engine/assets/remote_content.hpp"

#include <stdexcept>

namespace Brindlework::AddressableExtensions {
namespace {

Task<std::vector<std::string>> FindInGameContent(std::vector<std::string> labels)
{
    co_return Engine::Runtime::Get<Engine::Content>().WithLabels(labels);
}

Task<> NothingToFetch(std::string)
{
    co_return;
}

// Taken by value, so that the coroutine owns its catalog and labels while suspended.
Task<std::vector<std::string>> FindRemote(std::shared_ptr<Engine::RemoteContent> remote,
                                          std::vector<std::string> labels)
{
    co_return remote->WithLabels(labels);
}

Task<> FetchRemote(std::shared_ptr<Engine::RemoteContent> remote, std::string address)
{
    const Engine::ContentOperation<> fetch = remote->Fetch({address});
    co_await fetch.Completion();
    // Completion alone does not mean success, so the status decides.
    if (fetch.Status() != Engine::ContentStatus::Succeeded) {
        throw std::runtime_error(fetch.Error());
    }
}

} // namespace

LabelSource GameContentLabels()
{
    return {&FindInGameContent, &NothingToFetch};
}

LabelSource RemoteContentLabels(std::shared_ptr<Engine::RemoteContent> remote)
{
    // Plain lambdas pass a copy of `remote` on, so a running task does not depend on the
    // `LabelSource` still existing.
    return {
        [remote](std::vector<std::string> labels) { return FindRemote(remote, std::move(labels)); },
        [remote](std::string address) { return FetchRemote(remote, std::move(address)); },
    };
}

} // namespace Brindlework::AddressableExtensions
