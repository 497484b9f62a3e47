/*
 * Turns a table's number, playing time and stakes into strings for display, without keeping any
 * state; the game time is the minutes text with a translated label behind it.
 */
#include "views/TableTexts.h"

#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/util/Money.h"

namespace views {

std::string tableNumberText(int number)
{
    return number < 0 ? "0" : base::formatPattern("%03d", number);
}

std::string minutesText(std::chrono::seconds time)
{
    using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
    // The double-based duration keeps the fraction that whole minutes would cut off: 90 seconds
    // give 1.5.
    return base::numberText(Minutes(time).count());
}

std::string gameTimeText(std::chrono::seconds time)
{
    return minutesText(time) + " " + Constants::MUI.TIME_VALUE_LABEL;
}

std::vector<std::string> convertBetValueForDisplay(const std::vector<protocol::Money>& stakes)
{
    std::vector<std::string> texts;
    texts.reserve(stakes.size());
    for (const protocol::Money stake : stakes)
        texts.push_back(Util::toNumberWithSymol(stake));
    return texts;
}

}  // namespace views
