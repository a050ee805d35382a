#pragma once

#include "services/save/save_service.hpp"

#include <map>
#include <memory>

namespace Quorbel::Rerudar::Peristence {

/// The save service that everyone is given. It routes the asynchronous saves and loads of chosen keys to services of
/// their own; everything else, boot included, goes to the default one.
class SaveServiceDispatcher final : public ISaveService {
public:
    using Routes = std::map<std::string, std::shared_ptr<ISaveService>>;

    SaveServiceDispatcher(std::shared_ptr<ISaveService> defaultPersistenceService, Routes dispatchingMap);

    bool IsInited() const override;
    Task<> ActualizeData() override;
    std::optional<std::string> IsOldDataNotParsedAsync() const override;

private:
    Task<> StoreAndUpload(std::string key, std::string text) override;
    void Store(const std::string& key, std::string text) override;
    std::optional<std::string> Find(const std::string& key) const override;
    Task<std::string> Fetch(std::string key) const override;

    ISaveService& RouteOf(const std::string& key) const;

    std::shared_ptr<ISaveService> _defaultPersistenceService;
    Routes _subordinatePersistentServices;
};

} // namespace Quorbel::Rerudar::Peristence
