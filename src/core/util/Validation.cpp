/*
 * Checks user names and passwords in two ways. The verify functions return a code and show
 * nothing, so the caller decides what to tell the user. The functions that return bool pass their
 * test to warnIf, which shows the alert when the test has found a fault and hands the result back.
 */
#include "core/util/Validation.h"

#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/util/Text.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Util {
namespace {

using Constants::InputCheck;
using Constants::MUI;

constexpr std::size_t shortestUsername = 4;
constexpr std::size_t longestUsername = 12;
constexpr std::size_t shortestPassword = 6;

constexpr std::string_view upperCaseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view lowerCaseLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digitCharacters = "0123456789";
constexpr std::string_view symbolCharacters = "!@#$^&*?_~-:;'./|<>=+{}])%[(";

InputCheck verifyLength(std::string_view text, std::size_t shortest, std::size_t longest = SIZE_MAX)
{
    // Empty input gets its own code before the length is measured, so it is not reported as too
    // short. Both limits are included, and the default for the longest lets any length pass.
    if (text.empty())
        return InputCheck::EMPTY;
    const std::size_t length = base::utf8::length(text);
    return length < shortest || length > longest ? InputCheck::LENGHT_INCORRECT : InputCheck::OK;
}

auto countContain(std::string_view text, std::string_view characters)
{
    // Goes byte by byte. The sets hold only ASCII, so no byte of a longer UTF-8 character matches.
    return std::ranges::count_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
}

bool warnIf(bool isFaulty, const std::string& message)
{
    if (isFaulty)
        engine::runtime().alerts().show({MUI.WARNING_LABEL, message, {MUI.OK_BUTTON_LABEL}});
    return isFaulty;
}

}  // namespace

InputCheck verifyUsername(std::string_view username)
{
    // This comes first, so a name that has such a character and also a wrong length gives
    // VERIFY_ERROR.
    if (base::utf8::holdsControlOrFormat(username))
        return InputCheck::VERIFY_ERROR;
    return verifyLength(username, shortestUsername, longestUsername);
}

InputCheck verifyPassword(std::string_view password)
{
    return verifyLength(password, shortestPassword);
}

int checkPassword(std::string_view password)
{
    const bool hasUpper = countContain(password, upperCaseLetters) > 0;
    const bool hasLower = countContain(password, lowerCaseLetters) > 0;
    const auto digits = countContain(password, digitCharacters);
    const auto symbols = countContain(password, symbolCharacters);
    const bool mixesLettersAndDigits = (hasUpper || hasLower) && digits > 0;

    // The merits add up, and a higher step comes on top of the lower one; together they make 100.
    // "abc12345" earns 5 + 5 + 15 for the base and the length, 10 for small letters, 10 + 10 for
    // digits and 2 for the mix, 57 in all.
    const std::pair<bool, int> merits[] = {
        {true, 5},
        {password.size() >= 5, 5},
        {password.size() >= 8, 15},
        {hasLower, 10},
        {hasLower && hasUpper, 10},
        {digits >= 1, 10},
        {digits >= 2, 10},
        {symbols >= 1, 10},
        {symbols >= 2, 15},
        {mixesLettersAndDigits, 2},
        {mixesLettersAndDigits && symbols > 0, 3},
        {mixesLettersAndDigits && symbols > 0 && hasUpper && hasLower, 5},
    };
    int score = 0;
    for (const auto& [isEarned, points] : merits)
        score += isEarned ? points : 0;
    return score;
}

bool checkWeakPassword(std::string_view password)
{
    // "abc123" scores 5 + 5 + 10 + 10 + 10 + 2 = 42, which is below 50 and brings up the alert.
    return warnIf(checkPassword(password) < Constants::WEAK_PASSWORD, MUI.MESSAGE_PASSWORD_WARNING_LABEL);
}

bool checkPassLessThanEightCharacters(std::string_view password)
{
    // An empty password raises no alert here; checkUsername_And_Pass_Null covers that case.
    return warnIf(!password.empty() && password.size() < 8, MUI.CONDITION_TWO_CREATE_PASSWORD);
}

bool checkUsername_And_Pass_Duplicate(std::string_view username, std::string_view password)
{
    // Blanks do not make a difference: "red 1" and " red1 " count as the same. Upper and lower
    // case do, and two empty entries are equal.
    return warnIf(trim(username) == trim(password), MUI.CONDITION_ONE_CREATE_PASSWORD);
}

bool checkUsername_And_Pass_Null(std::string_view username, std::string_view password)
{
    return warnIf(username.empty() || password.empty(), MUI.WARNING_INPUT_USERNAME_PASS_LABEL);
}

}  // namespace Util
