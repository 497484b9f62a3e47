#include "views/dialogs/ChangePasswordDialog.h"

#include "core/Global.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/dialogs/StrengthBar.h"

namespace views {
namespace {

class ChangePassword : public ViewTest {
protected:
    using Passwords = std::array<std::string, 3>;

    /// Opens the page, types the current, the new and the repeated password, and gives what Change reports.
    std::vector<ChangePasswordDialog::Event> submit(const Passwords& typed)
    {
        Reports reports(blankScreen().add<ChangePasswordDialog>().popupEvent);
        fill(MUI.CURRENT_PASSWORD_LABEL, typed[0]);
        fill(MUI.NEW_PASSWORD_LABEL, typed[1]);
        fill(MUI.RE_PASSWORD_LABEL, typed[2]);
        tapPicture("btn_orange.png", 0);
        return reports.take();
    }
};

TEST_F(ChangePassword, TellsOnTheMessageBarWhatIsMissingOrTooShort)
{
    const std::pair<Passwords, std::vector<std::string>> cases[] = {
        {{"", "", ""}, {MUI.PLEASE_INPUT_CURRENT_PASSWORD_LABEL}},
        {{"12345", "", ""}, {MUI.CURRENT_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL}},
        {{"123456", "abcde", ""}, {MUI.NEW_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL, MUI.PLEASE_INPUT_NEW_PASSWORD_LABEL}},
    };
    for (const auto& [typed, messages] : cases) {
        const auto before = std::ssize(barMessages());
        EXPECT_TRUE(submit(typed).empty());
        EXPECT_EQ(std::vector(barMessages().begin() + before, barMessages().end()), messages);
    }
}

TEST_F(ChangePassword, RefusesAWeakPasswordAndARepetitionThatDiffersEvenByABlank)
{
    const std::pair<Passwords, std::string> cases[] = {
        {{"123456", "lotuspond", "lotuspond"}, MUI.MESSAGE_PASSWORD_WARNING_LABEL},
        {{"123456", "Lotus pond7", "Lotuspond7"}, MUI.PASSWORD_NOT_MATCH_LABEL},
    };
    for (const auto& [typed, warning] : cases) {
        EXPECT_TRUE(submit(typed).empty());
        expectText(warning);
        tapText(MUI.OK_BUTTON_LABEL);
    }
}

TEST_F(ChangePassword, ReportsTheNewPasswordWithTheHashOfTheTypedOne)
{
    global().user.hashedPassword = "stored";
    const auto reports = submit({"123456", "Lotus pond7", "Lotus pond7"});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(base::toJson(reports[0].data), base::Json::object({{"hashedPassword", "e10adc3949ba59abbe56e057f20f883e"},
                                                                 {"newPassword", "Lotus pond7"}}));
}

TEST_F(ChangePassword, ReportsANewAddressWithTheStoredHashAndTheLanguage)
{
    global().user.hashedPassword = "stored";
    global().user.email = "old@mail.example";
    Reports reports(blankScreen().add<ChangePasswordDialog>().popupEvent);
    fill("old@mail.example", "new@mail.example");
    tapPicture("btn_orange.png", 1);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(base::toJson(reports[0].data),
              base::Json::object({{"hashedPassword", "stored"}, {"email", "new@mail.example"}, {"lang", "en"}}));
}

TEST_F(ChangePassword, StrengthBarGrowsWithTheScoreAndEmptiesWithThePassword)
{
    auto& strength = blankScreen().add<StrengthBar>(Point{}, 75);
    const auto& bar = *strength.children().back();
    const std::pair<const char*, double> cases[] = {
        {"abcde", 10}, {"abcdefgh", 20}, {"Abcdefg1", 30}, {"Abcdefg1!", 50}, {"Abcdef12!?", 70}, {"", 0},
    };
    for (const auto& [password, width] : cases) {
        strength.rate(password);
        EXPECT_EQ(bar.width(), width) << password;
    }
}

}  // namespace
}  // namespace views
