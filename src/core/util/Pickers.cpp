/*
 * Builds the wheels for province and birthday with one helper, column, which makes a label for
 * each number of a range and turns the user's value into a row. The label function is passed in,
 * so names and two-digit numbers share the same loop.
 */
#include "core/util/Pickers.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "core/util/Dates.h"

namespace Util {
namespace {

constexpr int provinceCount = 62;
constexpr int earliestBirthYear = 1970;
constexpr int latestBirthYear = 2013;

PickerColumn column(int first, int last, int chosen, std::string (*labelOf)(int))
{
    // Rows count from 1: in a range that begins at 1970, the year 1990 is row 21.
    PickerColumn column{.startIndex = chosen >= first && chosen <= last ? chosen - first + 1 : 1};
    for (int value = first; value <= last; ++value)
        column.labels.push_back(labelOf(value));
    return column;
}

}  // namespace

PickerColumn getCityAndProvine()
{
    return column(1, provinceCount, base::fromJson<int>(global().user.city), getCityAndProvine);
}

PickerColumn getSexForPickerWheel()
{
    return {{Constants::MUI.MALE_LABEL, Constants::MUI.FEMALE_LABEL}, global().user.sex > 1 ? 2 : 1};
}

std::array<PickerColumn, 3> getBirthDayForPickerWheel()
{
    const auto digits = [](int number) { return convertTo2Digit(number); };
    // A missing or unreadable birthday becomes a default DateTime, whose fields column checks
    // against each range like any others.
    const DateTime born = writtenDateTime(global().user.birthday.value_or("")).value_or(DateTime{});
    return {column(1, 31, born.day, digits), column(1, 12, born.month, digits),
            column(earliestBirthYear, latestBirthYear, born.year, digits)};
}

}  // namespace Util
