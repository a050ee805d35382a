#pragma once

#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

namespace Quorbel::Rerudar {

/// The balance and the cap of each currency. No sum, and no stored text, makes a balance negative or not a number.
class Balances final {
public:
    explicit Balances(Ref<ISaveService> saveService) : _saveService(std::move(saveService)) {}

    void Load();

    float Of(const std::string& moneyKey) { return MoneyHolder[moneyKey]; }
    void Add(const std::string& moneyKey, float sum);
    bool TrySpend(const std::string& moneyKey, float sum);
    void Force(const std::string& moneyKey, float balance);

    float Cap(const std::string& moneyKey) const;
    void SetCap(const std::string& moneyKey, float cap) { MoneyMaxValHolder[moneyKey] = cap; }

private:
    using Amounts = tsl::ordered_map<std::string, float>;

    void Set(const std::string& moneyKey, float balance, float cap);

    Ref<ISaveService> _saveService;
    Amounts MoneyHolder;
    Amounts MoneyMaxValHolder;
};

} // namespace Quorbel::Rerudar
