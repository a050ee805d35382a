/*
 * Goes over each bank in the scenes twice: the first pass gathers the currencies its rows sell,
 * the second looks up every currency the rows take in that set.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "game/roadmap/bank/bank_brain.hpp"

#include <set>

namespace ContentCheck {

using namespace Quorbel::Rerudar;
using View::BankBrain;

void BankCurrenciesArePriced(Inspection& inspection)
{
    inspection.ForEachComponent<BankBrain>([](const BankBrain& bank) {
        // Local to one bank, so two banks may sell the same currency.
        std::set<std::string> sold;
        for (const auto& row : bank.Rows()) {
            const std::string& key = row->Config()->OutMoney->MoneyKey;
            if (!sold.insert(key).second) {
                throw std::runtime_error(fmt::format("two rows of the bank sell {}", key));
            }
        }
        // Needs the full set, since a row may take what a later row sells: with one row selling A
        // for B and the next B for A, a single pass would reject the first.
        for (const auto& row : bank.Rows()) {
            for (const auto& money : row->Config()->InMoney) {
                if (!sold.contains(money->MoneyKey)) {
                    throw std::runtime_error(fmt::format("the bank takes {} but has no row that sells it, which the "
                                                         "price in it needs",
                                                         money->MoneyKey));
                }
            }
        }
    });
}

} // namespace ContentCheck
