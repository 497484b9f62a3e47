/*
 * Turns amounts into text, either in full with commas or in short with a unit letter, and looks up
 * a point pack in the user's VIP account. The styled forms round first and format the magnitude
 * alone; the sign is put on last, by fullText, so that it can stand before the prefix or become
 * brackets.
 */
#include "core/util/Money.h"

#include "base/Pattern.h"
#include "core/Global.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Util {
namespace {

/// Puts commas into the whole part of a number.
std::string grouped(std::string number)
{
    constexpr std::size_t groupSize = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion never shifts a place still to come. For "-1234567"
    // the end moves from 8 to 5 and then 2, which gives "-1,234,567". Without a point, find
    // returns npos and min picks the size.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + groupSize;) {
        end -= groupSize;
        number.insert(end, 1, ',');
    }
    return number;
}

std::string fullText(double magnitude, int decimals, bool isNegative, const AmountStyle& style)
{
    std::string text = style.prefix + grouped(fmt::format("{:.{}f}", magnitude, decimals));
    if (!isNegative)
        return text;
    // With the prefix "$", -5 becomes "-$5", or "($5)" for the form "()".
    return style.negativeForm == "()" ? '(' + text + ')' : style.negativeForm + text;
}

}  // namespace

double round(double number, int decimals)
{
    const double scale = std::pow(10, decimals);
    // For 1.236 and 2 decimals: 123.6 + 0.5 is floored to 124, which gives 1.24.
    return std::floor(number * scale + 0.5) / scale;
}

std::string format_num(protocol::Money amount)
{
    return grouped(std::to_string(amount));
}

std::string comma_value(double number)
{
    return grouped(base::numberText(number));
}

std::string commaFormatNumber(std::optional<protocol::Money> amount)
{
    return format_num(amount.value_or(0));
}

std::string format_num(double amount, int decimals, const AmountStyle& style)
{
    return fullText(std::abs(round(amount, decimals)), decimals, amount < 0, style);
}

std::string format_int_num(double amount, const AmountStyle& style)
{
    return fullText(std::floor(std::abs(round(amount, 2))), 0, amount < 0, style);
}

std::string toNumberWithSymol(double amount)
{
    constexpr std::pair<double, char> units[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    // The units run from large to small because the first that fits is taken: 2,000,000 must stop
    // at M and not reach K.
    for (const auto& [unit, letter] : units) {
        if (std::abs(amount) >= unit)
            return base::numberText(round(amount / unit, 2)) + letter;
    }
    return base::numberText(amount);
}

protocol::PointPack getExchangPrice(std::optional<int> packId)
{
    // A user without a VIP account gets the empty pack too.
    if (const auto& vipAccount = global().user.vipAccount) {
        for (const protocol::PointPack& pack : vipAccount->packs) {
            if (pack.id == packId)
                return pack;
        }
    }
    return {};
}

}  // namespace Util
