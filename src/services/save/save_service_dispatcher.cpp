/*
 * Forwards save calls to other save services and keeps no save data of its own. StoreAndUpload and
 * Fetch ask RouteOf which service owns the key, while Store, Find and the boot calls go straight
 * to the default service. For a routed key, the choice between the synchronous and the
 * asynchronous methods therefore also decides which service is used.
 */
#include "services/save/save_service_dispatcher.hpp"

namespace Quorbel::Rerudar::Peristence {

SaveServiceDispatcher::SaveServiceDispatcher(std::shared_ptr<ISaveService> defaultPersistenceService,
                                             Routes dispatchingMap)
    : _defaultPersistenceService(std::move(defaultPersistenceService)),
      _subordinatePersistentServices(std::move(dispatchingMap))
{}

bool SaveServiceDispatcher::IsInited() const
{
    return _defaultPersistenceService->IsInited();
}

Task<> SaveServiceDispatcher::ActualizeData()
{
    return _defaultPersistenceService->ActualizeData();
}

std::optional<std::string> SaveServiceDispatcher::IsOldDataNotParsedAsync() const
{
    return _defaultPersistenceService->IsOldDataNotParsedAsync();
}

Task<> SaveServiceDispatcher::StoreAndUpload(std::string key, std::string text)
{
    return RouteOf(key).StoreAndUpload(key, std::move(text));
}

void SaveServiceDispatcher::Store(const std::string& key, std::string text)
{
    _defaultPersistenceService->Store(key, std::move(text));
}

std::optional<std::string> SaveServiceDispatcher::Find(const std::string& key) const
{
    return _defaultPersistenceService->Find(key);
}

Task<std::string> SaveServiceDispatcher::Fetch(std::string key) const
{
    return RouteOf(key).Fetch(key);
}

ISaveService& SaveServiceDispatcher::RouteOf(const std::string& key) const
{
    // A key without a route falls back to the default service. The returned reference stays valid
    // as long as the dispatcher lives, because it holds shared pointers to both kinds of service.
    const auto route = _subordinatePersistentServices.find(key);
    return route == _subordinatePersistentServices.end() ? *_defaultPersistenceService : *route->second;
}

} // namespace Quorbel::Rerudar::Peristence
