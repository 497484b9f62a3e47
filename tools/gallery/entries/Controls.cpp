/*
 * Lays out the shared controls on an empty screen, a function to a family, with fixed values that
 * show their different looks. blankScreen() gives each function its ground, and the controls are
 * added to the group it returns. The bars and banners read the user, notifications and
 * conversations from global(), so those are filled in first. The functions pose the screen and
 * leave it standing; none of them calls shoot().
 */
#include "views/Controls.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/NotificationBar.h"
#include "gallery/Gallery.h"
#include "protocol/Broadcasts.h"
#include "views/ActionBar.h"
#include "views/Avatar.h"
#include "views/Badges.h"
#include "views/Combobox.h"
#include "views/Countdown.h"
#include "views/Spinner.h"
#include "views/widget/ChatPopup.h"
#include "views/widget/Lists.h"
#include "views/widget/PickerWheel.h"
#include "views/widget/TextFieldPopup.h"

namespace gallery {
namespace {

using namespace views;

constexpr Size wideButton{140, 30};

/// An empty screen, in screen coordinates.
Group& blankScreen(Studio& studio)
{
    // The group is shifted to the origin, so the positions used below are counted from the corner
    // of the screen and not from that of the studio's view.
    auto& screen = studio.view().addGroup({Constants::ORIGIN_X, Constants::ORIGIN_Y});
    screen.addRect({WIDTH, HEIGHT}, screenCenter(), palette::lacquerLight);
    return screen;
}

void labelsAndButtons(Studio& studio)
{
    auto& screen = blankScreen(studio);
    screen.add<Label>({.text = MUI.LANGUAGE_LABEL, .at = {15, 25}, .textAlign = Align::Left});
    // Three alignments on one line: the anchors 15, 160 and 305 are the left edge, the middle and
    // the right edge of the content, and each text grows away from its anchor accordingly.
    screen.add<Label>({.text = MUI.LANGUAGE_LABEL, .at = {160, 25}, .textColor = palette::gold, .bold = true});
    screen.add<Label>({.text = MUI.SERVICE_ERROR_LABEL, .at = {305, 25}, .width = 90, .textAlign = Align::Right});

    const auto orange = withHighlight("btn_orange");
    const auto grey = withHighlight("btn_grey");
    screen.add<Button>({.at = {85, 70}, .size = wideButton, .images = orange, .text = MUI.OK_BUTTON_LABEL});
    // The same picture and size as its neighbour, so that only the disabled state differs.
    screen.add<Button>({.at = {235, 70}, .size = wideButton, .images = orange, .text = MUI.UPGRADE_LABEL})
        .setDisabled(true);
    screen.add<ToggleButton>({.at = {85, 110}, .size = wideButton, .images = grey, .text = MUI.CANCEL_BUTTON_LABEL});
    screen.add<ButtonWithImage>(
        {.button = {.at = {250, 110}, .size = {110, 30}, .images = grey, .text = MUI.EXIT_BUTTON_LABEL},
         .leftImage = getImagePath("btn_left_arrow.png")});

    addFramedField(screen, {.placeholder = MUI.RECOVERY_EMAIL_LABEL, .at = {160, 160}, .width = 290});
    addFramedField(screen, {.at = {85, 200}, .width = 140, .isSecure = true}).setText("password");
    // Focus goes to this field last, which is why the text typed next lands here and not in the
    // password field.
    addFramedField(screen, {.at = {235, 200}, .width = 140}).focus();
    // Accented Latin and Chinese in one string, so both kinds of glyph are drawn in one field.
    studio.type("Nguyễn 象棋");

    screen.add<Avatar>({.id = "000", .at = {30, 260}});
    screen.add<Avatar>({.id = "005", .at = {80, 260}, .size = {45, 45}});
    screen.add<LevelBadge>({.level = 27, .at = {130, 260}});
    screen.add<VipBadge>({.type = GAME_DATA.VIP1, .at = {165, 260}});
    screen.add<VipBadge>({.type = GAME_DATA.VIP2, .at = {200, 260}});
    screen.add<Spinner>({.at = {270, 260}});

    // Called for a row at a time with an index that starts at 0, so the four rows read 1 to 4. The
    // label is placed at half the height of the row, whatever that is.
    const auto drawRow = [](const Row& row) {
        row.group.add<Label>(
            {.text = MUI.LEVEL_LABEL + std::to_string(row.index + 1), .at = {145, row.size.height / 2}});
    };
    auto& list = screen.add<ListView>(
        {.at = {15, 305}, .size = {290, 160}, .background = palette::panel, .onRowRender = drawRow});
    // The rows come after the list has its onRowRender, which is what fills them.
    setRows(list, 4, {.lineColor = palette::hairline});
}

void comboboxes(Studio& studio)
{
    auto& screen = blankScreen(studio);
    const std::vector<std::string> stakes{"0", "1,000", "5,000", "20,000"};
    screen.add<Combobox>({.values = stakes, .at = {85, 40}, .width = 140});
    // With its arrow hidden, this box can be compared with the plain one on its left.
    screen.add<Combobox>({.values = stakes, .currentIndex = 1, .at = {235, 40}, .width = 140}).setVisibleArrow(false);

    auto& dark = screen.add<Combobox>({.values = stakes,
                                       .at = {160, 230},
                                       .width = 290,
                                       .arrowWidth = 30,
                                       .backgroundColor = palette::panel,
                                       .rowAlign = Align::Left});
    dark.setIconAndTextAlignLeft(getImagePath("icon_ruby.png"), 30);
    dark.setDefaultValueIndex(2);
    // Added to this box alone: the stakes vector is shared by the three boxes and stays as it is.
    dark.addMoreValueForCombobox(" +500", palette::gold);

    // The boxes use the same arrow picture, so a number is needed to say which of them is meant.
    studio.tapPicture("btn_drop_down.png", 0);
    studio.tapPicture("btn_drop_down.png", 1);
}

void countdowns(Studio& studio)
{
    auto& screen = blankScreen(studio);
    double y = 0;
    // Lengths that need ever larger units: 59s has only seconds, 7384s is 2h 3min 4s, 266'461s is
    // 3 days 2h 1min 1s, and 10'700'000s is more than 123 days.
    for (const std::chrono::seconds left : {59s, 7384s, 266'461s, 10'700'000s})
        screen.add<Countdown>({.seconds = left, .at = {160, y += 95}});
}

void userBars(Studio& studio)
{
    auto& screen = blankScreen(studio);
    // The name has to be the one used as the key in seens below, or the conversation would not
    // count as partly read by this user.
    global().user.username = "lananh";
    global().user.money = 125'000;
    global().user.levels = {protocol::GameLevel{.level = 4}};
    global().message.notification.assign(3, {.status = GAME_DATA.UNREAD});
    screen.add<UserBar>({.showBackButton = true, .showNotiChat = true});

    // assign() replaces the list, so there are now 12 unread entries and not 15: a number of two
    // digits after one of a single digit.
    global().message.notification.assign(12, {.status = GAME_DATA.UNREAD});
    // Two messages of which "lananh" has seen one, which leaves one unread.
    global().conversations = {{.count = 2, .seens = {{"lananh", 1}}}};
    screen.add<ActionBar>({.player = {"012", "minhquan", 1500, 7}, .bottom = 30, .vipType = GAME_DATA.VIP1});
    // A name of twelve wide letters and a nine-digit sum, to crowd the bar as much as a player
    // can.
    screen.add<ActionBar>({.player = {"021", "WWWWWWWWWWWW", 987'650'000, 40},
                           .bottom = 80,
                           .vipType = GAME_DATA.VIP2,
                           .showNotiChat = true});
}

void messageBar(Studio& studio)
{
    blankScreen(studio);
    global().messageBarView->show(MUI.SERVICE_ERROR_LABEL);
}

void banners(Studio& studio)
{
    blankScreen(studio);
    // Two notices are handed over back to back, a tournament and a football match, so the bar has
    // to cope with a second one while it is busy with the first.
    global().notificationBar->addNotification(
        protocol::tournamentBroadcast,
        {.tournament = protocol::TournamentRef{.name = "Cúp Mùa Xuân"}, .remainingTimeInSeconds = 5min});
    global().notificationBar->addNotification(
        protocol::footballBroadcast,
        {.game = protocol::FootballTeams{"Sông Hương Cố Đô", "Ngũ Hành Sơn"}, .remainingTimeInSeconds = 15min});
    // Gives the bar time to bring the notice in before the pose is looked at.
    studio.wait(200ms);
}

void textEntry(Studio& studio)
{
    blankScreen(studio).add<TextFieldPopup>({.placeholder = MUI.PASSWORD_LABEL, .isSecure = true});
}

void pickerWheel(Studio& studio)
{
    // The first column adds a number after its values; the second gives values only and keeps the
    // default. The template argument is spelled out because add() could not deduce a vector from
    // nested braces.
    blankScreen(studio).add<PickerWheel>(std::vector<PickerWheel::Column>{
        {{"100", "500", "1K", "5K", "10K"}, 2}, {{MUI.ENGLISH_LABEL, MUI.VIETNAMESE_LABEL, MUI.CHINESE_LABEL}}});
}

void tableChat(Studio& studio)
{
    auto& chat = blankScreen(studio).add<ChatPopup>({.placeholder = MUI.ENTER_MESSAGE_LABEL, .username = "lananh"});
    // The true at the end sets the notices of joining and leaving apart from what players say.
    chat.append({"hoa", MUI.HAS_JOINED_LABEL, true});
    chat.append({"TrầnQuân", "Nước này hay quá!"});  // A name that is not ASCII stands apart.
    chat.append({"kyvuong_2026", "What a move, I never saw it coming!"});
    chat.append({"nguyenthilan", "这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！"});
    chat.append({"nguyenthilan", MUI.LEFT_LABEL, true});
    chat.show();
    studio.type("好棋");
    // Five entries were appended, so five seconds let the last one arrive.
    studio.wait(5s);  // The entries come in one a second.
}

const Entries entries{
    {"control-basics", labelsAndButtons}, {"control-combobox", comboboxes},    {"control-countdown", countdowns},
    {"control-user-bar", userBars},       {"control-message-bar", messageBar}, {"control-banners", banners},
    {"control-text-entry", textEntry},    {"control-table-chat", tableChat},   {"control-picker-wheel", pickerWheel},
};

}  // namespace
}  // namespace gallery
