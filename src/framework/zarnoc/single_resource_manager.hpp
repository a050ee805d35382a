#pragma once

#include "framework/brindlework/turnstile.hpp"
#include "framework/zarnoc/typed_resource_provider.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Zarnoc {

/// Keeps one resource of a family current, and swaps it for another on request.
template <class T>
class ISingleResourceManager {
public:
    virtual ~ISingleResourceManager() = default;

    /// Makes the resource current. If it is so already, only the setup runs.
    template <std::derived_from<T> TResource>
    Task<Ref<TResource>> GetResource(Brindlework::Setup<TResource> resourceSetup = {})
    {
        return Brindlework::NarrowResult<TResource>(
            GetResourceByType(typeid(TResource), Brindlework::WidenSetup<T>(std::move(resourceSetup))));
    }

    /// Here the setup must not be empty.
    virtual Task<Ref<T>> GetResourceByType(std::type_index type, Brindlework::Setup<T> resourceSetup) = 0;
    virtual Task<> ReturnCurrentResource() = 0;
};

/// A swap loads the new resource and sets it up. Then the old one's return action and the new one's get action run
/// side by side, and the old one is released when its action has ended.
///
/// Requests may overlap, and take effect in the order they were made. Each waits only until the one before it has
/// started its actions, so a resource can be returned in the middle of its get action. None is returned twice, and a
/// type that is on its way out comes back as a fresh resource. An on-load action must not await its own manager.
template <class T>
class SingleResourceManager : public ISingleResourceManager<T>,
                              public std::enable_shared_from_this<SingleResourceManager<T>> {
public:
    /// A provider serves one manager.
    explicit SingleResourceManager(Ref<ITypedResourceProvider<T>> resourceProvider)
        : _resourceProvider(std::move(resourceProvider))
    {
        _resourceProvider->SetOnLoadAction([this](Ref<T> resource) { return OnLoadAction(std::move(resource)); });
        _resourceProvider->SetOnUnloadAction([this](Ref<T> resource) { return OnUnloadAction(std::move(resource)); });
    }

    SingleResourceManager(const SingleResourceManager&) = delete;

    ~SingleResourceManager() override
    {
        if (_resourceProvider) {
            _resourceProvider->SetOnLoadAction({});
            _resourceProvider->SetOnUnloadAction({});
        }
    }

    /// From now on the resource stays loaded when it is returned.
    template <std::derived_from<T> TResource>
    void MakeNonUnloadable()
    {
        _nonUnloadableResources.insert(typeid(TResource));
    }

    Task<Ref<T>> GetResourceByType(std::type_index type, Brindlework::Setup<T> resourceSetup) final
    {
        const auto turn = _requests.Join();
        co_await turn.Wait();

        const bool isCurrent = _currentResource && _currentType == type;
        Ref<T> resource = _currentResource;
        if (!isCurrent) {
            resource = co_await Obtain(type);
        }
        resourceSetup(*resource);
        const Task<> swap = isCurrent ? _getAction : StartSwap(type, resource);

        turn.End();
        co_await swap;
        co_return resource;
    }

    Task<> ReturnCurrentResource() final
    {
        const auto turn = _requests.Join();
        co_await turn.Wait();
        const Task<> returned = StartReturn();
        turn.End();
        co_await returned;
    }

protected:
    /// The provider has freshly loaded the resource.
    virtual Task<> OnLoadAction(Ref<T>) { return CompletedTask(); }

    /// The provider is about to unload it.
    virtual Task<> OnUnloadAction(Ref<T>) { return CompletedTask(); }

    /// It becomes current.
    virtual Task<> OnGetAction(Ref<T>) { return CompletedTask(); }

    /// It stops being current.
    virtual Task<> OnReturnAction(Ref<T>) { return CompletedTask(); }

private:
    Task<Ref<T>> Obtain(std::type_index type)
    {
        if (const auto leaving = _returns.find(type); leaving != _returns.end() && !leaving->second.IsCompleted()) {
            co_await leaving->second;
        }
        co_return co_await _resourceProvider->GetResource(type);
    }

    Task<> StartSwap(std::type_index type, const Ref<T>& resource)
    {
        const std::optional<std::type_index> oldType = _currentType;
        const Ref<T> old = _currentResource;
        const Task<> returned = StartReturn();
        const Task<> oldReturned = old ? _returns.at(*oldType) : CompletedTask();
        _getAction = MakeCurrent(type, resource);
        return FinishSwap(oldReturned, returned, _getAction, resource, old, oldType);
    }

    /// When the old resource could not be returned, it is still there: it stays current, and the new one is not
    /// recorded, unless another request has already taken its place.
    Task<> FinishSwap(Task<> oldReturned, Task<> returned, Task<> getAction, Ref<T> resource, Ref<T> old,
                      std::optional<std::type_index> oldType)
    {
        bool oldStays = false;
        try {
            co_await oldReturned;
        } catch (...) {
            oldStays = true; // The failure itself comes with the returns below.
        }
        if (oldStays && old && (!_currentResource || _currentResource == resource)) {
            _currentType = oldType;
            _currentResource = old;
            _getAction = CompletedTask();
        }
        co_await WhenAll({returned, getAction});
    }

    Task<> MakeCurrent(std::type_index type, Ref<T> resource)
    {
        _currentType = type;
        _currentResource = resource;
        try {
            co_await OnGetAction(resource);
        } catch (...) {
            if (_currentResource == resource) {
                _currentResource = nullptr;
            }
            throw;
        }
    }

    /// Starts returning the current resource, if there is one, and joins the returns that are under way.
    Task<> StartReturn()
    {
        std::erase_if(_returns, [](const auto& entry) { return entry.second.IsCompleted(); });
        if (const Ref<T> resource = std::exchange(_currentResource, nullptr)) {
            _returns.emplace(*_currentType, Return(*_currentType, resource));
        }
        std::vector<Task<>> underWay;
        for (const auto& [type, task] : _returns) {
            underWay.push_back(task);
        }
        return WhenAll(std::move(underWay));
    }

    Task<> Return(std::type_index type, Ref<T> resource)
    {
        try {
            co_await OnReturnAction(resource);
            if (!_nonUnloadableResources.contains(type)) {
                co_await _resourceProvider->ReturnResource(type);
            }
        } catch (...) {
            // It is still there, so it stays current and can be returned again, unless another has taken its place.
            if (!_currentResource) {
                _currentType = type;
                _currentResource = resource;
                _getAction = CompletedTask();
            }
            throw;
        }
    }

    Ref<ITypedResourceProvider<T>> _resourceProvider;
    Ref<T> _currentResource;
    std::optional<std::type_index> _currentType;
    std::set<std::type_index> _nonUnloadableResources;

    Brindlework::Turnstile _requests;
    Task<> _getAction;
    std::map<std::type_index, Task<>> _returns;
};

} // namespace Zarnoc
