#pragma once

#include "protocol/VipAccount.h"

/// Amounts read the same in every language.
namespace Util {

/// Halves go up: 2.5 gives 3, and -2.5 gives -2.
[[nodiscard]] double round(double number, int decimals = 0);

/// In full: "-1,234,567".
[[nodiscard]] std::string format_num(protocol::Money amount);

/// Likewise, with whatever decimals the number has: "-1,234.5".
[[nodiscard]] std::string comma_value(double number);

/// Likewise, and "0" for nothing.
[[nodiscard]] std::string commaFormatNumber(std::optional<protocol::Money> amount);

/// What stands around the digits of an amount.
struct AmountStyle {
    std::string prefix;
    std::string negativeForm = "-";  ///< Goes before the prefix; "()" goes around the whole.
};

/// In full, with exactly that many decimals: "1,234.50".
[[nodiscard]] std::string format_num(double amount, int decimals, const AmountStyle& style = {});

/// The whole part of an amount that may have a fraction, after rounding to hundredths: 2.5 gives "2", 2.999 "3".
[[nodiscard]] std::string format_int_num(double amount, const AmountStyle& style = {});

/// In short: "999", "1.23K", "2M", "1.25B". The unit is chosen before rounding, so 999,999 is "1000K".
[[nodiscard]] std::string toNumberWithSymol(double amount);

[[nodiscard]] std::string toNumberWithSymol(std::integral auto amount)
{
    return toNumberWithSymol(static_cast<double>(amount));
}

/// The price and the points of a VIP point pack; both 0 for a pack that is not on offer.
[[nodiscard]] protocol::PointPack getExchangPrice(std::optional<int> packId);

}  // namespace Util
