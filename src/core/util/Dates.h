#pragma once

#include "core/TimeStamp.h"

/// A `serverTime` is a UTC text such as "2015-03-04T20:30:00.000Z". Any other text gives nothing, or "".
/// Dates and times are shown in the device's time zone. The examples are that moment in Vietnam.
namespace Util {

using core::TimeStamp;

struct DateTime {
    int year = 0;
    int month = 0;  ///< From 1.
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

[[nodiscard]] TimeStamp getCurrentTimeStamp();
[[nodiscard]] std::optional<TimeStamp> getTimeStamp(std::string_view serverTime);

[[nodiscard]] DateTime localDateTime(TimeStamp time);
[[nodiscard]] std::optional<DateTime> convertDateTime(std::string_view serverTime);

/// The fields as they are written, in UTC.
[[nodiscard]] std::optional<DateTime> writtenDateTime(std::string_view serverTime);
[[nodiscard]] std::optional<int> getDayFromDate(std::string_view serverTime);

struct DayAndMonth {
    int day = 0;
    int month = 0;
};

[[nodiscard]] std::optional<DayAndMonth> getDateFromNotification(std::string_view serverTime);

/// Takes the text for a local time, so it is off by the time zone: compare it only with others of its kind.
[[nodiscard]] std::optional<TimeStamp> dateToSecond(std::string_view serverTime);

/// The day of the month: "05".
[[nodiscard]] std::string getDate(std::string_view serverTime);

/// "03:30 - 05/03/2015" in Vietnamese, otherwise "03:30 - 3/05/2015".
[[nodiscard]] std::string convertTimeStampToString(TimeStamp time);
[[nodiscard]] std::string convertDateTimeHourToString(std::string_view serverTime);

/// "5/3/2015" in every language.
[[nodiscard]] std::string convertDateTimeToString(std::string_view serverTime);

/// For a date whose time of day means nothing, which is taken as noon: "4/3/2015" in Vietnamese, otherwise "3/4/2015".
[[nodiscard]] std::string convertDateToString(std::string_view serverTime);

/// A typed birthday as "1990-03-05T", or else a few English words on what is wrong with it.
[[nodiscard]] std::string convertStringToDate(std::string_view day, std::string_view month, std::string_view year);

/// "5/3  3:30" in Vietnamese, otherwise "3/5  3:30". Not even the minutes are padded.
[[nodiscard]] std::string convertDateTimeHourWithoutYearToString(std::string_view serverTime);

/// "5/3/2015" in Vietnamese, otherwise "2015/3/5".
[[nodiscard]] std::string covertStringToDateString(std::string_view serverTime);

/// "3:30".
[[nodiscard]] std::string covertStringToHourString(std::string_view serverTime);

[[nodiscard]] std::string convertTo2Digit(std::int64_t number);

/// A clock's "01:05" or "100:00". It never goes below "00:00".
[[nodiscard]] std::string convertTimeToString(std::chrono::seconds time);

/// The time from one moment to another, as on a clock.
[[nodiscard]] std::string calculateTimeCreateChess(std::string_view fromServerTime, std::string_view toServerTime);

/// In its largest whole unit: "59s", "1m", "23h", "6d", "4w", "1M".
[[nodiscard]] std::string getTimeHasPass(std::chrono::seconds elapsed);

struct DiffTime {
    std::string diff;   ///< The text for yesterday, today or tomorrow; else "5/3/2015", in English "3/5/2015".
    std::string hours;  ///< "03:30".
};

[[nodiscard]] DiffTime getDiffTime(std::string_view serverTime);

}  // namespace Util
