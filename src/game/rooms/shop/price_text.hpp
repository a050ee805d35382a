#pragma once

#include "framework/util/numbers_formater.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// A short amount followed by its currency's picture.
inline std::string PriceText(float price, const std::string& moneyEmoji)
{
    return Util::NumbersFormater::CoinsToCharsFormatter(price) + " " + moneyEmoji;
}

} // namespace Quorbel::Rerudar
