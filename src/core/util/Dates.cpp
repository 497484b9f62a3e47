/*
 * Reads the server's UTC texts and turns them into dates, moments and display texts.
 * writtenDateTime checks a text and splits it into fields, getTimeStamp makes a UTC moment of
 * those fields, and localDateTime splits a moment again in the device's time zone; convertDateTime
 * chains the three. Functions that show a local time from a server text pass a formatter to
 * showLocal, which also settles what an unreadable text gives. The language is asked for during
 * the call, so a text made earlier does not follow a change of language.
 */
#include "core/util/Dates.h"

#include "core/Constants.h"
#include "core/Language.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace Util {
namespace {

namespace chrono = std::chrono;
using core::currentLanguage;
using core::Language;

// std::tm counts its years from 1900, so 2015 is held there as 115.
constexpr int tmBaseYear = 1900;

/// Takes a number up to `highest` and the character after it, `separator` or else any, off the front of `text`.
bool takeField(std::string_view& text, int& field, int highest, std::optional<char> separator)
{
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, field);
    // from_chars accepts a minus sign, hence the test for a negative field. The end must be ruled
    // out before *next is read. Without a given separator, the character is compared with itself
    // and so passes.
    if (error != std::errc() || field < 0 || field > highest || next == end || *next != separator.value_or(*next))
        return false;
    // Moves on past the separator, so that the next call starts at the next field: "2015-03-04"
    // leaves "03-04". After a failure the text stays where it was.
    text = {next + 1, end};
    return true;
}

/// 0 unless the whole text is a number from 1 to `highest`.
int numberUpTo(std::string_view text, int highest)
{
    int number = 0;
    const char* const end = text.data() + text.size();
    // The number stays 0 when from_chars finds no digits or a value too large for an int, so an
    // empty text fails the test for more than 0. "12a" fails because reading stops before the end.
    return std::from_chars(text.data(), end, number).ptr == end && number > 0 && number <= highest ? number : 0;
}

// Builds the date without checking it. 31 February gives a value whose ok() is false, so callers
// with unchecked fields must ask for that.
chrono::year_month_day dateOf(const DateTime& time)
{
    return chrono::year(time.year) / time.month / time.day;
}

bool isVietnamese()
{
    return currentLanguage() == Language::Vietnamese;
}

std::string dayFirst(const DateTime& time)
{
    return fmt::format("{}/{}/{}", time.day, time.month, time.year);
}

std::string monthFirst(const DateTime& time)
{
    return fmt::format("{}/{}/{}", time.month, time.day, time.year);
}

std::string hoursAndMinutes(const DateTime& time)
{
    return fmt::format("{:02}:{:02}", time.hour, time.min);
}

std::string dayLabel(const DateTime& time)
{
    // Both dates become day counts, so the difference is right across the end of a month: 1 March
    // 2015 less 28 February is 1. It compares calendar days and not spans of 24 hours: at 00:10, a
    // time 20 minutes earlier already counts as yesterday.
    const auto today = dateOf(localDateTime(getCurrentTimeStamp()));
    switch ((chrono::sys_days(dateOf(time)) - chrono::sys_days(today)).count()) {
    case -1: return Constants::MUI.FOOTBALL_BETTING_YESTERDAY;
    case 0: return Constants::MUI.FOOTBALL_BETTING_TODAY;
    case 1: return Constants::MUI.FOOTBALL_BETTING_TOMORROW;
    default: return currentLanguage() == Language::English ? monthFirst(time) : dayFirst(time);
    }
}

// `show` is a plain function pointer, so a lambda passed here cannot capture anything.
std::string showLocal(std::string_view serverTime, std::string (*show)(const DateTime&))
{
    const auto time = convertDateTime(serverTime);
    return time ? show(*time) : "";
}

}  // namespace

TimeStamp getCurrentTimeStamp()
{
    // Rounds down to the whole second, which is the precision of the server times once they are
    // read.
    return chrono::floor<chrono::seconds>(engine::wallTime());
}

std::optional<DateTime> writtenDateTime(std::string_view text)
{
    DateTime time;
    int fraction = 0;
    // Each call takes its field off the front of the text, so the order of the calls is the order
    // in the text, and && stops at the first field that does not fit. The fraction must be there
    // but its value is dropped. Second 60 is let through for leap seconds.
    const bool isComplete = takeField(text, time.year, 9999, '-') && takeField(text, time.month, 12, '-') &&
                            takeField(text, time.day, 31, 'T') && takeField(text, time.hour, 23, ':') &&
                            takeField(text, time.min, 59, ':') && takeField(text, time.sec, 60, std::nullopt) &&
                            takeField(text, fraction, 999'999'999, 'Z');
    // The ranges above let through a month or day of 0 and dates such as 31 February; ok() refuses
    // them.
    if (!isComplete || !dateOf(time).ok())
        return std::nullopt;
    return time;
}

// Gives the UTC day, which can differ from that of getDate: for "2015-03-04T20:30:00.000Z" this is
// 4, while getDate gives "05" in Vietnam.
std::optional<int> getDayFromDate(std::string_view serverTime)
{
    const auto time = writtenDateTime(serverTime);
    return time ? std::optional(time->day) : std::nullopt;
}

std::optional<TimeStamp> getTimeStamp(std::string_view serverTime)
{
    const auto time = writtenDateTime(serverTime);
    if (!time)
        return std::nullopt;
    // sys_days is midnight UTC of that date, to which the time of day is added: 20:30:00 adds
    // 73800 seconds. A second of 60 rolls over into the next minute.
    return chrono::sys_days(dateOf(*time)) + time->hour * 1h + time->min * 1min + time->sec * 1s;
}

DateTime localDateTime(TimeStamp time)
{
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm local{};
    // localtime_r writes into the caller's own buffer, where localtime would share one between
    // threads. Months in std::tm count from 0, hence the 1 added below.
    localtime_r(&seconds, &local);
    return {local.tm_year + tmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> convertDateTime(std::string_view serverTime)
{
    const auto time = getTimeStamp(serverTime);
    if (!time)
        return std::nullopt;
    return localDateTime(*time);
}

std::optional<DayAndMonth> getDateFromNotification(std::string_view serverTime)
{
    const auto time = convertDateTime(serverTime);
    return time ? std::optional(DayAndMonth{time->day, time->month}) : std::nullopt;
}

std::optional<TimeStamp> dateToSecond(std::string_view serverTime)
{
    const auto time = writtenDateTime(serverTime);
    if (!time)
        return std::nullopt;
    // mktime reads these fields as local time. In Vietnam, seven hours ahead of UTC, a written
    // 20:30 becomes the moment 13:30 UTC. Between two results with the same offset the shift
    // cancels out.
    std::tm local{};
    local.tm_year = time->year - tmBaseYear;
    local.tm_mon = time->month - 1;
    local.tm_mday = time->day;
    local.tm_hour = time->hour;
    local.tm_min = time->min;
    local.tm_sec = time->sec;
    local.tm_isdst = -1;  // Unknown: the time zone decides.
    return TimeStamp(chrono::seconds(std::mktime(&local)));
}

std::string getDate(std::string_view serverTime)
{
    return showLocal(serverTime, [](const DateTime& time) { return convertTo2Digit(time.day); });
}

std::string convertTimeStampToString(TimeStamp time)
{
    const DateTime local = localDateTime(time);
    return isVietnamese()
               ? fmt::format("{} - {:02}/{:02}/{}", hoursAndMinutes(local), local.day, local.month, local.year)
               : fmt::format("{} - {}/{:02}/{}", hoursAndMinutes(local), local.month, local.day, local.year);
}

std::string convertDateTimeHourToString(std::string_view serverTime)
{
    const auto time = getTimeStamp(serverTime);
    return time ? convertTimeStampToString(*time) : "";
}

std::string convertDateTimeToString(std::string_view serverTime)
{
    return showLocal(serverTime, dayFirst);
}

std::string convertDateToString(std::string_view serverTime)
{
    const auto written = writtenDateTime(serverTime);
    if (!written)
        return "";
    // Drops the written time of day and starts from noon UTC, which leaves room for the shift to
    // local time: in Vietnam it becomes 19:00 on the same day. Midnight UTC would show the day
    // before in zones west of Greenwich.
    const DateTime noon = localDateTime(chrono::sys_days(dateOf(*written)) + 12h);
    return isVietnamese() ? dayFirst(noon) : monthFirst(noon);
}

std::string convertStringToDate(std::string_view day, std::string_view month, std::string_view year)
{
    // A field that is not a number in its range becomes 0, which the tests below take as the mark
    // of a bad field. They run in the order year, month, day, and the first failure is the one
    // reported.
    const DateTime date{.year = numberUpTo(year, 9999), .month = numberUpTo(month, 12), .day = numberUpTo(day, 31)};
    if (date.year == 0)
        return "Invalid year";
    if (date.month == 0)
        return "Invalid month";
    // Needs all three fields, since the month and the leap year decide the last day. Day 30 of
    // month 2 ends here, and so does a day of 0.
    return dateOf(date).ok() ? fmt::format("{:04}-{:02}-{:02}T", date.year, date.month, date.day) : "Invalid day";
}

std::string convertDateTimeHourWithoutYearToString(std::string_view serverTime)
{
    return showLocal(serverTime, [](const DateTime& time) {
        // The language changes nothing but the order of these two numbers.
        const auto [first, second] = isVietnamese() ? std::pair(time.day, time.month) : std::pair(time.month, time.day);
        return fmt::format("{}/{}  {}:{:02}", first, second, time.hour, time.min);
    });
}

std::string covertStringToDateString(std::string_view serverTime)
{
    return showLocal(serverTime, [](const DateTime& time) {
        return isVietnamese() ? dayFirst(time) : fmt::format("{}/{}/{}", time.year, time.month, time.day);
    });
}

std::string covertStringToHourString(std::string_view serverTime)
{
    return showLocal(serverTime, [](const DateTime& time) { return fmt::format("{}:{:02}", time.hour, time.min); });
}

std::string convertTo2Digit(std::int64_t number)
{
    // The width is a minimum and includes the sign: 5 gives "05", 123 stays "123", and -5 stays
    // "-5".
    return fmt::format("{:02}", number);
}

std::string convertTimeToString(chrono::seconds time)
{
    time = std::max(time, 0s);
    // Dividing two durations gives a plain number, while the remainder is still a duration and
    // needs count(). Minutes do not carry into hours: 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", time / 1min, (time % 1min).count());
}

std::string calculateTimeCreateChess(std::string_view fromServerTime, std::string_view toServerTime)
{
    const auto from = getTimeStamp(fromServerTime);
    const auto to = getTimeStamp(toServerTime);
    // An end before the start gives "00:00", as convertTimeToString raises negative times to zero.
    return from && to ? convertTimeToString(*to - *from) : "";
}

std::string getTimeHasPass(chrono::seconds elapsed)
{
    // The largest unit must come first, because the loop returns at the first one that fits. A
    // month counts as 30 days, so 29 days give "4w" and 30 give "1M"; 90 minutes give "1h", with
    // the rest dropped.
    constexpr std::pair<chrono::seconds, char> units[] = {
        {chrono::days(30), 'M'}, {chrono::weeks(1), 'w'}, {chrono::days(1), 'd'}, {1h, 'h'}, {1min, 'm'}};
    for (const auto& [unit, letter] : units) {
        if (elapsed >= unit)
            return fmt::format("{}{}", elapsed / unit, letter);
    }
    return fmt::format("{}s", std::max(elapsed, 0s).count());  // The device's clock may be behind the server's.
}

DiffTime getDiffTime(std::string_view serverTime)
{
    return {.diff = showLocal(serverTime, dayLabel), .hours = showLocal(serverTime, hoursAndMinutes)};
}

}  // namespace Util
