#include "core/Global.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/dialogs/ChessBoardChangeDialog.h"
#include "views/dialogs/ChooseLanguageDialog.h"
#include "views/dialogs/ConfirmDialog.h"
#include "views/dialogs/ExperienceDialog.h"
#include "views/dialogs/ForgotPasswordDialog.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/dialogs/NicknameDialog.h"
#include "views/dialogs/ResultPopupHistory.h"
#include "views/dialogs/UpgradeVipAndJoinRoomDialog.h"
#include "views/dialogs/UseKeyJoinRoomDialog.h"
#include "views/dialogs/ViewerInfoDialog.h"
#include "views/dialogs/WaitingDialog.h"
#include "views/dialogs/WebViewPaymentDialog.h"

namespace views {
namespace {

using Dialogs = ViewTest;

TEST_F(Dialogs, KeepTapsFromTheScreenBeneathExceptForAPlainLoadingIndicator)
{
    const struct {
        const char* name;
        void (*open)(Group&);
        bool blocks;
    } cases[] = {
        {"confirm", [](Group& view) { view.add<ConfirmDialog>("Sure?"); }, true},
        {"language", [](Group& view) { view.add<ChooseLanguageDialog>(); }, true},
        {"nickname", [](Group& view) { view.add<NicknameDialog>(); }, true},
        {"key", [](Group& view) { view.add<UseKeyJoinRoomDialog>(1); }, true},
        {"result", [](Group& view) { view.add<ResultPopupHistory>(); }, true},
        {"viewer", [](Group& view) { view.add<ViewerInfoDialog>({.username = "minh"}); }, true},
        {"board style", [](Group& view) { view.add<ChessBoardChangeDialog>(); }, true},
        {"waiting", [](Group& view) { view.add<WaitingDialog>(); }, true},
        {"blocking indicator", [](Group& view) { view.add<LoadingDialog>(true, true); }, true},
        {"dimming indicator", [](Group& view) { view.add<LoadingDialog>(true); }, false},
    };
    for (const auto& [name, open, blocks] : cases) {
        bool isReached = false;
        auto& screen = blankScreen();
        screen.addRect({WIDTH, HEIGHT}, screenCenter(), palette::wood).onTap([&] { isReached = true; });
        open(screen);
        tap({160, 440});
        EXPECT_NE(isReached, blocks) << name;
    }
}

TEST_F(Dialogs, ConfirmationReportsEachButtonAndFitsALongQuestionAboveThem)
{
    std::string question;
    for (int word = 0; word < 30; ++word)
        question += "really ";
    Reports reports(blankScreen().add<ConfirmDialog>(question).dialogEvent);
    EXPECT_LE(boxOfText(question).bottom(), boxOfPicture("btn_orange.png").y);

    tapText(MUI.OK_BUTTON_LABEL);
    tapText(MUI.CANCEL_BUTTON_LABEL);
    EXPECT_EQ(reports.take(), (std::vector{ConfirmDialog::Event::Submit, ConfirmDialog::Event::Cancel}));
}

TEST_F(Dialogs, RoomLevelWarningOffersEitherVipOrEntry)
{
    using enum RoomEntryDialog::Event;
    Reports offer(blankScreen().add<UpgradeVipAndJoinRoomDialog>(true, "4+").dialogEvent);
    expectText(MUI.LEVEL_USER_MATCH_ROOM_1 + " 4+");
    tapText(MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_2);
    EXPECT_EQ(offer.take(), std::vector{UpgradeVip});

    Reports entry(blankScreen().add<UpgradeVipAndJoinRoomDialog>(false, "1-2").dialogEvent);
    tapText(MUI.CONTINUE_TO_JOIN_ROOM);
    tapPicture("btn_close.png");
    EXPECT_EQ(entry.take(), (std::vector{ContinueJoinRoom, Close}));
}

TEST_F(Dialogs, ResultShowsOnlyARealGainAndNoPictureForAnUnknownReason)
{
    auto& popup = blankScreen().add<ResultPopupHistory>();
    popup.showPlayerStats({.at = {53, 246}, .avatar = "001", .username = "minh", .money = 1500, .isWinner = true});
    popup.showPlayerStats({.at = {53, 321}, .avatar = "002", .username = "lananh", .gain = 5, .loseReason = -1});
    expectPicture("win_en.png");
    expectText("1.5K");
    expectNoText("+");
}

TEST_F(Dialogs, PasswordResetNeedsAnAddressButANicknameMayBeEmpty)
{
    using enum EntryPage::Event::Type;
    Reports reset(blankScreen().add<ForgotPasswordDialog>().dialogEvent);
    tapText(MUI.GET_PASSWORD_BUTTON_LABEL);
    EXPECT_EQ(barMessages(), std::vector{MUI.PLEASE_INPUT_EMAL_LABEL});
    fill(MUI.RECOVERY_EMAIL_LABEL, " lan@mail.example");
    tapText(MUI.GET_PASSWORD_BUTTON_LABEL);
    ASSERT_EQ(reset.size(), 1U);
    EXPECT_EQ(reset[0].data, " lan@mail.example");

    Reports nickname(blankScreen().add<NicknameDialog>().dialogEvent);
    tapText(MUI.ENTER_GAME_BUTTON_LABEL);
    tapText(MUI.EXIT_BUTTON_LABEL);
    tapPicture("btn_left_arrow.png");
    ASSERT_EQ(nickname.size(), 3U);
    EXPECT_EQ(nickname[0].type, Submit);
    EXPECT_EQ(nickname[1].type, Cancel);
    EXPECT_EQ(nickname[2].type, Cancel);
}

TEST_F(Dialogs, LanguageChooserReportsEvenTheLanguageInUse)
{
    using enum core::Language;
    Reports reports(blankScreen().add<ChooseLanguageDialog>().dialogEvent);
    for (const auto& name : {MUI.CHINESE_LABEL, MUI.VIETNAMESE_LABEL, MUI.ENGLISH_LABEL})
        tapText(name);
    EXPECT_EQ(reports.take(), (std::vector{Chinese, Vietnamese, English}));
}

TEST_F(Dialogs, BoardStyleIsStoredOnlyOnLeavingAndOnlyWhenItDiffers)
{
    using enum ChessBoardChangeDialog::Event;
    Reports reports(blankScreen().add<ChessBoardChangeDialog>().dialogEvent);
    tapPicture("icon_table_001.png");
    EXPECT_EQ(global().settings.graphicsPath, "003");
    tapPicture("icon_table_003.png");
    tapPicture("btn_left_arrow.png");
    EXPECT_EQ(reports.take(), std::vector{Close});

    tapPicture("icon_table_004.png");
    tapPicture("btn_left_arrow.png");
    EXPECT_EQ(reports.take(), std::vector{Change});
    EXPECT_EQ(global().settings.graphicsPath, "004");
}

TEST_F(Dialogs, ExperienceShowsLevelZeroForAGameNeverPlayed)
{
    global().user.levels = {{{.level = 7}}};
    blankScreen().add<ExperienceDialog>();
    expectText(MUI.LEVEL_LABEL + "7");
    expectText(MUI.LEVEL_LABEL + "0");
}

class ViewerDialog : public ViewTest {
protected:
    using Type = ViewerInfoDialog::Event::Type;

    void open(bool isViewer = false)
    {
        dialog = blankScreen().add<ViewerInfoDialog>({.username = "minh", .isViewer = isViewer});
        dialog->dialogEvent.listen(dialog->lifetime(), [this](const ViewerInfoDialog::Event& event) {
            EXPECT_EQ(event.username, "minh");
            reported.push_back(event.type);
        });
    }

    Handle<ViewerInfoDialog> dialog;
    std::vector<Type> reported;
};

TEST_F(ViewerDialog, LetsAViewerMuteAndUnmuteButNotKick)
{
    open(true);
    expectNoText(MUI.KICK);
    tapText(MUI.MUTE);
    expectPicture("icon_muted.png");
    tapText(MUI.MUTE);
    expectPicture("icon_mute.png");
    tapText(MUI.CLOSE_BUTTON_LABEL);
    EXPECT_EQ(reported, (std::vector{Type::Mute, Type::Mute}));
    EXPECT_FALSE(dialog);
}

TEST_F(ViewerDialog, TakesATouchThatMovesALittleButEndsOnARow)
{
    open(true);
    const Point at = boxOfText(MUI.MUTE).center();
    drag(at, at + Point{16, 0});
    EXPECT_EQ(reported, std::vector{Type::Mute});
}

TEST_F(ViewerDialog, KicksUnlessTheVipRulesForbidItAndThenOffersVip)
{
    open();
    tapText(MUI.KICK);

    global().user.vipAccount = {.features = {.vip1 = {GAME_DATA.KICK_VIEWER}}};
    global().user.type = GAME_DATA.VIP1;
    tapText(MUI.KICK);

    global().user.type = GAME_DATA.REGULAR;
    tapText(MUI.KICK);
    tapPicture("btn_orange.png");
    EXPECT_EQ(reported, (std::vector{Type::Kick, Type::Kick, Type::ShowMainView, Type::UpgradeVip}));
    EXPECT_FALSE(dialog);
}

using PaymentPage = ViewTest;

TEST_F(PaymentPage, MakesWayForALoadErrorAndClosesWithItsWebPage)
{
    const auto& web = phone().webView;
    blankScreen().add<WebViewPaymentDialog>("https://bank.example/pay?id=7");
    EXPECT_EQ(web.url, "https://bank.example/pay?id=7");

    web.failToLoad("The bank is away");
    expectText("The bank is away");
    wait(100ms);
    EXPECT_FALSE(web.visible);
    tapText("OK");
    EXPECT_TRUE(eventually([&] { return web.visible; }));

    tapPicture("btn_left_arrow.png");
    EXPECT_EQ(web.timesBack, 1);
    tapPicture("btn_close.png");
    EXPECT_EQ(web.openPages, 0);
}

TEST_F(PaymentPage, OpensNothingButAWebAddress)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "12345", ""}) {
        blankScreen().add<WebViewPaymentDialog>(address);
        EXPECT_EQ(phone().webView.openPages, 0) << address;
        tapText("OK");
        tapPicture("btn_left_arrow.png");
    }
}

}  // namespace
}  // namespace views
