/*
 * Tests the user panel on its own, placed on a blank screen, against the account kept by the local
 * server. Tests change that account directly, before or after opening, then follow how the panel
 * shows it, which events it reports and what it sends. The later tests cover the paged list of
 * transactions, including answers that come late, are refused or never come.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Codecs.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "protocol/Transactions.h"
#include "scenes/Services.h"
#include "support/Journey.h"
#include "support/Reports.h"
#include "views/user_panel/Profile.h"

namespace {

using namespace Constants;
using views::user_panel::ProfileEvent;

class UserPanel : public Journey {
protected:
    void open()
    {
        signIn();
        // The panel passes each change to the services, much as an owner would, so that updates
        // reach the rest of the client. The pointer is null until this has run, so a test must
        // open the panel before using it.
        panel = &blankScreen().add<views::user_panel::Profile>(
            [](const auto& change) { scenes::services().profileChanges.post(change); });
        wait(500ms);
    }

    void openTab(const std::string& label)
    {
        tapText(label);
        wait(600ms);
    }

    // Books a finished game straight into the server's ledger, with no game played. A negative
    // gain is a loss.
    void play(const std::string& opponent, protocol::Money gain)
    {
        adjustMoney(server(), user, gain, GAME_DATA.BET, {.gameId = GAME_ID::CHINESE_CHESS, .referenceUser = opponent});
    }

    // The long wait lets the list come to rest and a further page arrive before the next swipe.
    void scrollDown()
    {
        swipe({200, 380}, {200, 20});
        wait(3s);
    }

    // A reference to the server's account, not a copy: what a test sets here before open() is what
    // the client meets on signing in.
    local_server::Account& user = account("lananh");
    views::user_panel::Profile* panel = nullptr;
};

TEST_F(UserPanel, OpensOnTheAccountAndWarnsUntilThereIsAnEmailAddress)
{
    open();
    Reports events(panel->profileEvent);
    expectText(MUI.UNVERIFIED_ACCOUNT_WARNING_LABEL);
    tapText(MUI.CHANGE_TITLE, 1);
    EXPECT_EQ(events.take(), std::vector{ProfileEvent::ChangeEmail});

    panel->updateUserProfile({.hashedPassword = global().user.hashedPassword, .email = "lan@example.com"});
    expectText(MUI.CHECK_INSTRUCTION_ON_NEW_EMAIL_LABEL);
    expectText(MUI.CHECK_LABEL + " lan@example.com " + MUI.TO_VERIFY_ACCOUNT_LABEL);
    EXPECT_TRUE(showsPicture("btn_profile_menu_warning.png"));

    // Does what a confirmed address would do on the server: the unverified one moves into place
    // and its old field is emptied in one step. The panel learns of it only through the answer to
    // the next update, here a change of name.
    user.details.email = std::exchange(user.details.unverifiedEmail, "");
    panel->updateUserProfile({.fullname = "Lan Anh"});
    expectText("Lan Anh");
    EXPECT_FALSE(shows(MUI.TO_VERIFY_ACCOUNT_LABEL));
    EXPECT_FALSE(showsPicture("btn_profile_menu_warning.png"));
    // The exact list also shows that entering the unverified address raised no event of its own.
    EXPECT_EQ(events.take(), std::vector{ProfileEvent::EmailChanged});
}

TEST_F(UserPanel, OpensOnTheExperienceOfAUserWithAnAddressAndFollowsTheLanguage)
{
    user.chess.win = 128;
    user.details.email = "lan@example.com";
    user.details.sex = 2;
    user.details.birthday = "00-00-00";
    open();
    // With an address on the account the panel opens on the experience, so the wins are visible
    // before any tab is tapped.
    expectText("128");

    openTab(MUI.ACCOUNT_LABEL);
    panel->updateLanguageProfile(core::Language::Chinese);
    for (const auto& text : {MUI.CHINESE_LABEL, MUI.FEMALE_LABEL, MUI.BIRTHDAY_LABEL, MUI.TRADE_MENU_LABEL})
        expectText(text);
}

TEST_F(UserPanel, StoresTheHashOfAConfirmedPasswordOnlyEvenOnceClosed)
{
    open();
    const auto oldHash = global().user.hashedPassword;
    // The current password is given as a hash and the new one in plain text. A wrong hash must
    // leave the stored one untouched.
    panel->updateUserProfile({.hashedPassword = "wrong", .newPassword = "refused-1357"});
    expectText(MUI.CURRENT_PASSWORD_IS_INVALID_LABEL);
    EXPECT_EQ(global().user.hashedPassword, oldHash);

    // No wait separates these three calls, so the answer about the password can come after another
    // update and after closing. The new hash must be stored all the same.
    panel->updateUserProfile({.hashedPassword = oldHash, .newPassword = "bamboo-1357"});
    panel->updateUserProfile({.phone = "0900000123"});
    panel->close();
    wait(1s);
    EXPECT_EQ(global().user.hashedPassword, engine::md5Hex("bamboo-1357"));
    EXPECT_FALSE(shows("******"));
}

TEST_F(UserPanel, OnlyATapOnAnotherAvatarChangesIt)
{
    user.avatar = "001";
    open();
    tapText(MUI.CHANGE_AVATAR_LABEL);
    tap(boxOfPicture("004.png").center());  // Too soon.
    wait(500ms);
    tapPicture("001.png", 1);
    drag(boxOfPicture("006.png").center(), boxOfPicture("004.png").center());
    wait(1s);  // The pictures rest, so that the next touch is not taken to stop them.
    // Even a move of 6 units is not a tap here. Together with the early tap, the tap on the
    // current avatar and the longer drag, it must send no update.
    drag(boxOfPicture("004.png").center(), boxOfPicture("004.png").center() + engine::Point{0, 6});
    wait(500ms);
    EXPECT_TRUE(sent(TYPE.UPDATE_PROFILE).empty());

    tapPicture("005.png");
    waitUntil([] { return global().user.avatar == "005"; });
    EXPECT_EQ(lastSent(TYPE.UPDATE_PROFILE).data, base::Json::object({{"avatar", "005"}}));
    EXPECT_EQ(countPictures("005.png"), 2U);
}

TEST_F(UserPanel, PagesThroughTransactionsAndStartsAgainForAnotherKind)
{
    // Booked first, so it is the oldest entry and lies at the very end of the list. With the 24
    // wins there are 25 entries, more than one page holds.
    play("first", -500);
    for (int game = 0; game < 24; ++game)
        play("later", 450);
    open();
    openTab(MUI.TRADE_MENU_LABEL);
    expectText("+450");
    EXPECT_EQ(lastSent(TYPE.GET_TRANSACTION).data,
              base::Json::object({{"username", "lananh"}, {"type", GAME_DATA.TRANSACTION_GAME}, {"page", 0}}));

    for (int fling = 0; fling < 4; ++fling)
        scrollDown();
    expectText(MUI.LOSE_TITLE + " first");
    expectText("-500");
    EXPECT_EQ(sent(TYPE.GET_TRANSACTION).size(), 3U) << "Two pages, and the empty one that ends them.";

    openTab(MUI.CARD_TRADE_LABEL);
    expectText(MUI.NO_TRANSACTION_LABEL);
    console("card lananh 20000");
    tapText(MUI.DISMISS_BUTTON_LABEL);
    openTab(MUI.ALL_TRADE_LABEL);
    expectText(MUI.TRADE_ADD_MSG + "20,000đ" + MUI.TRADE_CARD_MSG + "Sandbox");
    EXPECT_FALSE(shows(MUI.NO_TRANSACTION_LABEL));
}

TEST_F(UserPanel, APageThatComesAfterTheWaitIsNotListedUnderTheNextKind)
{
    open();
    // Replaces the server's handler with one that does nothing, so the requests stay unanswered
    // and the test delivers the pages itself.
    server().handle(GROUP.USER, {{TYPE.GET_TRANSACTION, [](const local_server::Request&) {}}});
    openTab(MUI.TRADE_MENU_LABEL);
    // Outlasts the panel's wait for an answer, so the first request has been given up when the
    // second is made.
    wait(10s);
    openTab(MUI.ALL_TRADE_LABEL);
    const auto page = [this](const char* opponent) {
        deliver({GROUP.USER,
                 TYPE.GET_TRANSACTION,
                 CODE.SUCCESSFUL_REQUEST,
                 {},
                 {},
                 base::toJson(std::vector{protocol::Transaction{.transactionType = GAME_DATA.BET,
                                                                .virtualMoney = 450,
                                                                .gameId = GAME_ID::CHINESE_CHESS,
                                                                .referenceUser = opponent}})});
    };

    // Answers are matched to requests in order, even to one given up. The first page thus belongs
    // to the kind that was left and is dropped, and only the second is listed.
    page("late");
    page("due");

    expectText(MUI.WIN_TITLE + " due");
    EXPECT_FALSE(shows(MUI.WIN_TITLE + " late"));
}

TEST_F(UserPanel, LiftsTheVeilWhenAPageIsRefusedOrNeverComes)
{
    open();
    server().handle(GROUP.USER, {{TYPE.GET_TRANSACTION, [](const local_server::Request&) {}}});
    openTab(MUI.TRADE_MENU_LABEL);
    EXPECT_TRUE(showsPicture("ico_loading.png"));
    // A refusal must lift the veil at once. The second request gets no answer at all, and there
    // the end of the wait has to lift it.
    deliver({GROUP.USER, TYPE.GET_TRANSACTION, CODE.FAILED_REQUEST});
    EXPECT_FALSE(showsPicture("ico_loading.png"));

    openTab(MUI.ALL_TRADE_LABEL);
    EXPECT_TRUE(showsPicture("ico_loading.png"));
    wait(10s);
    EXPECT_FALSE(showsPicture("ico_loading.png"));
}

}  // namespace
