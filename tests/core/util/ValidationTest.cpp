/*
 * Checks the input rules for names and passwords, first as plain results and scores, then as
 * warnings that open a modal alert.
 */
#include "core/util/Validation.h"

#include "core/Constants.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "support/ViewTest.h"

namespace Util {
namespace {

using enum Constants::InputCheck;
using Warnings = ViewTest;

// Three accented letters take nine bytes and are still too short. Direction marks, zero-width
// spaces and a NUL are refused inside a name; the explicit length of 6 keeps the NUL in the view.
TEST(Validation, LengthsAreCountedInCharacters)
{
    EXPECT_EQ(verifyUsername(""), EMPTY);
    EXPECT_EQ(verifyUsername("ếếế"), LENGHT_INCORRECT);
    EXPECT_EQ(verifyUsername("abcd"), OK);
    EXPECT_EQ(verifyUsername("ếếếếếếếếếếếế"), OK);
    EXPECT_EQ(verifyUsername("abcdefghijklm"), LENGHT_INCORRECT);
    EXPECT_EQ(verifyUsername("\u202Enimda"), VERIFY_ERROR);
    EXPECT_EQ(verifyUsername("ad\u200Bmin"), VERIFY_ERROR);
    EXPECT_EQ(verifyUsername(std::string_view("ad\0min", 6)), VERIFY_ERROR);
    EXPECT_EQ(verifyPassword("ếếếếế"), LENGHT_INCORRECT);
    EXPECT_EQ(verifyPassword("abcdef"), OK);
}

// Length is not everything: "abcdefgh" scores 35, and swapping its last letter for a digit gives
// 47.
TEST(Validation, PasswordsScoreByLengthAndVariety)
{
    const std::pair<const char*, int> cases[] = {
        {"", 5},           {"abc", 15},       {"abcde", 20},    {"abcdefgh", 35},   {"ABCDEFGH", 25}, {"abcdefg1", 47},
        {"Abcdefgh1", 57}, {"Abcdef12!", 85}, {"........", 50}, {", \"\\`,,,", 25}, {"Abcd12!?", 100}};
    for (const auto& [password, score] : cases)
        EXPECT_EQ(checkPassword(password), score) << password;
}

// The faultless calls come first, since a single alert would spoil the check that nothing is
// modal. The limit for weak lies above 35 and at most at 50, the scores of the two passwords used.
// Blanks are ignored when comparing name and password, but case matters.
TEST_F(Warnings, ShowOnlyForAFault)
{
    EXPECT_FALSE(checkWeakPassword("........"));
    EXPECT_FALSE(checkUsername_And_Pass_Duplicate("lananh", "Lananh"));
    EXPECT_FALSE(checkUsername_And_Pass_Null("lananh", " "));
    EXPECT_FALSE(engine::runtime().alerts().isModal());

    EXPECT_TRUE(checkWeakPassword("abcdefgh"));
    EXPECT_TRUE(checkUsername_And_Pass_Duplicate("lan anh", "lananh"));
    EXPECT_TRUE(checkUsername_And_Pass_Null("lananh", ""));
    EXPECT_TRUE(engine::runtime().alerts().isModal());
}

}  // namespace
}  // namespace Util
