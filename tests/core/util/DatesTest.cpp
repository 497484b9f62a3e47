/*
 * Checks the conversion of server times, written in UTC, to the texts that players see, and the
 * clocks and elapsed times built from durations. The fixture fixes the local zone at seven hours
 * ahead of UTC, so that a late evening on the server is already the next day for the player. Most
 * expected values depend on that shift and on the language set before the call.
 */
#include "core/util/Dates.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Assets.h"
#include "core/util/Pickers.h"
#include "engine/Runtime.h"
#include "support/ViewTest.h"

#include <cstdlib>
#include <ctime>

namespace Util {
namespace {

using Constants::MUI;
using core::Language;

constexpr const char* lateEvening = "2015-03-04T20:05:00.000Z";  // Already 5 March in Vietnam.

class Dates : public ViewTest {
protected:
    // In a POSIX zone string the sign is reversed: "ICT-7" lies seven hours ahead of UTC. tzset()
    // makes the C library take up the new value.
    Dates()
    {
        setenv("TZ", "ICT-7", 1);
        tzset();
    }
};

// Chinese shares the "otherwise" column with English. convertDateToString keeps the server's day,
// the 4th, while the other forms that show a day give the local 5th. Text that is no time gives an
// empty string in every form.
TEST_F(Dates, EachFormHasItsOwnLanguageRule)
{
    const struct {
        std::string (*show)(std::string_view);
        const char* vietnamese;
        const char* otherwise;
    } forms[] = {
        {convertDateTimeHourToString, "03:05 - 05/03/2015", "03:05 - 3/05/2015"},
        {convertDateTimeToString, "5/3/2015", "5/3/2015"},
        {convertDateTimeHourWithoutYearToString, "5/3  3:05", "3/5  3:05"},
        {covertStringToDateString, "5/3/2015", "2015/3/5"},
        {covertStringToHourString, "3:05", "3:05"},
        {convertDateToString, "4/3/2015", "3/4/2015"},
        {getDate, "05", "05"},
    };
    for (const Language language : {Language::Vietnamese, Language::English, Language::Chinese}) {
        setLanguage(language);
        for (const auto& [show, vietnamese, otherwise] : forms) {
            EXPECT_EQ(show(lateEvening), language == Language::Vietnamese ? vietnamese : otherwise);
            EXPECT_EQ(show("yesterday"), "");
        }
    }
}

// Single digits and a comma before the fraction are accepted, and the half second is dropped: one
// day and one second make 86401. dateToSecond takes the same digits as local time, hence the seven
// hours less. A missing fraction or Z, 30 February, month 0, a negative hour and an oversized year
// are all refused.
TEST_F(Dates, OnlyAWholeServerTimeIsRead)
{
    EXPECT_EQ(getTimeStamp("1970-1-2T0:0:1,5Z"), TimeStamp(86401s));
    EXPECT_EQ(dateToSecond(lateEvening), *getTimeStamp(lateEvening) - 7h);
    for (const char* text : {"", "2015-03-04", "2015-03-04T20:30:00Z", "2015-03-04T20:30:00.000", "2015-02-30T0:0:0.0Z",
                             "2015-00-01T0:0:0.0Z", "2015-03-04T-1:30:00.000Z", "99999999999-03-04T20:30:00.000Z"})
        EXPECT_EQ(getTimeStamp(text), std::nullopt) << text;
}

// Local midnight decides, not the distance in hours: 16:59 UTC is 23:59 in the local zone, so a
// match 61 minutes before now counts as yesterday. One minute, from 16:59 to 17:00 UTC on 1 March,
// turns today into tomorrow.
TEST_F(Dates, MatchDaysAreComparedByTheLocalCalendar)
{
    engine::runtime().setWallTime(*getTimeStamp("2015-02-28T18:00:00.000Z"));  // 1 March, 01:00.
    EXPECT_EQ(getDiffTime("2015-02-28T16:59:00.000Z").diff, MUI.FOOTBALL_BETTING_YESTERDAY);
    EXPECT_EQ(getDiffTime("2015-03-01T16:59:00.000Z").diff, MUI.FOOTBALL_BETTING_TODAY);
    EXPECT_EQ(getDiffTime("2015-03-01T17:00:00.000Z").diff, MUI.FOOTBALL_BETTING_TOMORROW);

    // Beyond tomorrow the date itself is shown, month first in English and day first in Chinese.
    const char* const nextMonth = "2015-04-01T02:05:00.000Z";
    EXPECT_EQ(getDiffTime(nextMonth).hours, "09:05");
    EXPECT_EQ(getDiffTime(nextMonth).diff, "4/1/2015");
    setLanguage(Language::Chinese);
    EXPECT_EQ(getDiffTime(nextMonth).diff, "1/4/2015");
}

// 29 February exists in 1992 but not in 1991. At 23:00 UTC it is already 1 March locally, yet the
// pickers must start at the 29th. Their startIndex counts from 1, hence the subtraction before
// indexing.
TEST_F(Dates, ABirthdayIsCheckedAndStartsThePickers)
{
    EXPECT_EQ(convertStringToDate("29", "2", "1991"), "Invalid day");
    EXPECT_EQ(convertStringToDate("1", "2x", "1991"), "Invalid month");

    global().user.birthday = convertStringToDate("29", "2", "1992") + "23:00:00.000Z";
    std::string shown;
    for (const auto& [labels, startIndex] : getBirthDayForPickerWheel())
        shown += labels.at(startIndex - 1);
    EXPECT_EQ(shown, "29021992");
}

// Minutes run on past the hour: 6000 seconds are 100:00, and from 20:05:00 to 21:06:05 it is
// 61:05.
TEST(Durations, ClocksNeitherWrapNorGoNegative)
{
    EXPECT_EQ(convertTimeToString(-5s), "00:00");
    EXPECT_EQ(convertTimeToString(6000s), "100:00");
    EXPECT_EQ(calculateTimeCreateChess(lateEvening, "2015-03-04T21:06:05.000Z"), "61:05");
}

// Each pair sits at a limit: one second short of seven days is still 6d, one second short of 30
// days is 4w, and 30 full days make 1M. Negative time counts as zero.
TEST(Durations, ElapsedTimeIsInItsLargestWholeUnit)
{
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {-3s, "0s"}, {59s, "59s"}, {60s, "1m"}, {86399s, "23h"}, {604799s, "6d"}, {2591999s, "4w"}, {2592000s, "1M"}};
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(getTimeHasPass(elapsed), text);
}

}  // namespace
}  // namespace Util
