#include "scenes/TournamentDetailScene.h"

#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/TournamentUtil.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "scenes/Params.h"
#include "views/Controls.h"

#include <algorithm>

namespace scenes {
namespace {

using protocol::TournamentDetail;
using protocol::TournamentStatus;

constexpr auto pollTime = 8000ms;
constexpr double headHeight = 120;
constexpr double inset = 10;
constexpr double lineGap = 8;
constexpr double prizeGap = 22;
constexpr double iconSize = 12;
constexpr Size buttonSize{140, 35};
constexpr Font nameFont{.size = 16, .bold = true};
constexpr Font lineFont{.size = 13};
constexpr Color headFill{27, 27, 27};
constexpr Color nameColour{255, 165, 0};
constexpr Color grey{170, 170, 170};
constexpr Button::Shape buttonShape{.fill = {Color{196, 120, 20}, Color{140, 84, 12}}, .cornerRadius = 6};
constexpr Button::Shape shareShape{.fill = {Color{60, 90, 150}, Color{40, 60, 110}}, .cornerRadius = 6};

bool is(const TournamentDetail& detail, TournamentStatus status)
{
    return detail.status == static_cast<int>(status);
}

std::string ruleLine(const TournamentDetail& detail)
{
    return TournamentUtil::getGameType(detail.gameType).value_or("") + " - " +
           std::string(MUI.TOURNAMMENT_DETAILS_TAB_SWISS_SYSTEM) + " - " + std::to_string(detail.totalRound) + " " +
           std::string(MUI.TOURNAMMENT_DETAILS_TAB_ROUNDS);
}

std::string_view prizeIcon(int rank)
{
    switch (rank) {
    case 1: return "icon_cup_gold.png";
    case 2: return "icon_cup_silver.png";
    case 3: return "icon_cup_bronze.png";
    default: return "icon_medal.png";
    }
}

std::string prizeText(const protocol::Award& award)
{
    const int rank = award.rank.value_or(0);
    std::string text = award.quantity > 1 ? std::to_string(award.quantity) + " " : "";
    text += rank == 1   ? MUI.PRIZE_LABEL_1
            : rank == 2 ? MUI.PRIZE_LABEL_2
            : rank == 3 ? MUI.PRIZE_LABEL_3
                        : MUI.PRIZE_LABEL_LOWEST;
    text += " " + Util::toNumberWithSymol(award.money);
    if (const auto bonus = TournamentUtil::getExtraBonus(&award))
        text += " + " + *bonus;
    return text;
}

std::string_view registrationError(protocol::Error type)
{
    if (type == ERROR.DONT_HAVE_ENOUGH_RUBY)
        return MUI.REGISTER_TOURNAMENT_ERROR_DONT_HAVE_ENOUGH_RUBY;
    if (type == ERROR.FULL_REGISTER)
        return MUI.REGISTER_TOURNAMENT_ERROR_FULL_REGISTER;
    if (type == ERROR.NOT_ACCEPT_REGISTERING_NOW)
        return MUI.REGISTER_TOURNAMENT_ERROR_NOT_ACCEPT_REGISTERING_NOW;
    if (type == ERROR.NOT_SUITABLE_REQUIRED_LEVEL)
        return MUI.REGISTER_TOURNAMENT_ERROR_NOT_SUITABLE_REQUIRED_LEVEL;
    if (type == ERROR.IS_INTERNAL_TOURNAMENT)
        return MUI.REGISTER_TOURNAMENT_ERROR_CANNOT_REGISTER_BECAUSE_OF_INTERNAL_TOURNAMENT;
    if (type == ERROR.REGISTER_TOURNAMENT_ERROR)
        return MUI.REGISTER_TOURNAMENT_ERROR_REGISTER_TOURNAMENT_ERROR;
    if (type == ERROR.TOURNAMENT_REQUIRED_VIP)
        return MUI.REGISTER_TOURNAMENT_ERROR_REQUIRED_VIP;
    return {};
}

}  // namespace

void TournamentDetailScene::createScene()
{
    ThreeViewScene::createScene();
    setSceneID(Constants::SCR_TOURNAMENT_DETAILS);
    const auto& shown = global().cookies.selectedTournament;
    state_.emplace(shown ? shown->id : protocol::Id{}, global().user.username);
    content_ = &mainGroup().addGroup();
    showLoadingIndicator();
    createActionBar(mainGroup(), [this] { goBack(); });
}

void TournamentDetailScene::enterScene()
{
    listenToServer();
    listenToNotices();
    getTournamentDetail();
}

void TournamentDetailScene::exitScene()
{
    send(TYPE.LEAVE_TOURNAMENT_PAGE);
    poll_.stop();
}

void TournamentDetailScene::send(protocol::Type type)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, type, protocol::TournamentRequest{state_->tournamentId()}});
}

void TournamentDetailScene::getTournamentDetail()
{
    send(TYPE.GET_TOURNAMENT_DETAIL);
}

void TournamentDetailScene::askAgain()
{
    if (state_->detail())
        getTournamentDetail();
}

void TournamentDetailScene::serverCallback(const ServerMessage& message)
{
    if (message.group != GROUP.CHINESE_CHESS)
        return;
    if (message.type == TYPE.GET_TOURNAMENT_DETAIL)
        takeDetail(message);
    else if (message.type == TYPE.REGISTER_TOURNAMENT)
        takeRegistration(message);
    else if (message.type == TYPE.CANCEL_REGISTERING_TOURNAMENT)
        takeCancellation(message);
}

void TournamentDetailScene::takeDetail(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    const auto outcome = state_->takeDetail(message.dataAs<TournamentDetail>());
    if (!outcome.taken)
        return;
    if (outcome.joinChat)
        global().network->tcpSend(
            {GROUP.CONVERSATION, TYPE.JOIN_CONVERSATION, base::Json::object({{"conversationId", *outcome.joinChat}})});
    hideLoadingIndicator();
    renderMainContent();
    poll_.stop();
    if (outcome.poll)
        poll_.every(pollTime, [this] { getTournamentDetail(); });
}

void TournamentDetailScene::takeRegistration(const ServerMessage& message)
{
    if (message.succeeded()) {
        state_->takeRegistration(true);
        getTournamentDetail();
        renderMainContent();
        showTournamentInfoSharingDialog({});
        return;
    }
    if (!message.error)
        return;
    std::string text(registrationError(message.errorType()));
    if (message.errorType() == ERROR.ERROR_MESSAGE_FROM_SERVER) {
        text = message.error->others["content"].asString().value_or("Vui lòng liên hệ admin");
    }
    if (!text.empty())
        global().alert->show(std::string(MUI.FOOTBALL_BETTING_ERROR) + "\n" + text, {"OK"});
}

void TournamentDetailScene::takeCancellation(const ServerMessage& message)
{
    state_->takeCancellation(message.succeeded());
    getTournamentDetail();
    renderMainContent();
}

void TournamentDetailScene::renderMainContent()
{
    content_->clear();
    if (!state_->detail())
        return;
    renderInformationTab(*content_);
}

void TournamentDetailScene::renderInformationTab(Group& tab)
{
    const auto& detail = *state_->detail();
    auto& head = tab.addGroup();  // behind the texts, as tall as they turn out
    auto& name = tab.add<Text>({.text = TournamentUtil::getTournamentName(detail.names),
                                .at = {inset, inset},
                                .font = nameFont,
                                .color = nameColour,
                                .anchor = anchor::TopLeft,
                                .box = {WIDTH - 2 * inset, 2 * nameFont.size + 6}});
    const double ruleTop = name.y() + name.height() + lineGap;
    tab.add<Text>(
        {.text = ruleLine(detail), .at = {inset, ruleTop}, .font = lineFont, .color = grey, .anchor = anchor::TopLeft});
    const double registrantTop = ruleTop + lineFont.size + lineGap / 2;
    tab.add<Text>({.text = std::to_string(detail.registers.size()) +
                           std::string(MUI.TOURNAMMENT_DETAILS_TAB_TOTAL_REGISTER) + "/" +
                           std::to_string(state_->capacity()),
                   .at = {inset, registrantTop},
                   .font = lineFont,
                   .color = grey,
                   .anchor = anchor::TopLeft});

    // A name of two lines makes the head taller rather than crowd the buttons.
    const double buttonLine = registrantTop + lineFont.size + lineGap + buttonSize.height / 2;
    const double height = std::max(headHeight, buttonLine + buttonSize.height / 2 + inset);
    head.addRect({WIDTH, height}, {WIDTH / 2, height / 2}, headFill);
    const bool finished = is(detail, TournamentStatus::FINISHED);
    const bool waiting = is(detail, TournamentStatus::WAITING);
    tab.add<Button>(
        {.at = {WIDTH / 4, buttonLine},
         .size = buttonSize,
         .shape = shareShape,
         .text = std::string(finished ? MUI.TOURNAMMENT_DETAILS_TAB_SHARE_RESULT : MUI.TOURNAMMENT_DETAILS_TAB_SHARE),
         .fontSize = 14,
         .onRelease = [this, finished] {
             send(finished ? TYPE.SHARE_TOURNAMENT_RESULT : TYPE.SHARE_TOURNAMENT_INFO);
         }});
    renderList(tab, height);
    if (!waiting)
        return;
    const bool registered = state_->registered();
    tab.add<Button>({.at = {WIDTH * 3 / 4, buttonLine},
                     .size = buttonSize,
                     .shape = buttonShape,
                     .text = std::string(registered ? MUI.TOURNAMMENT_DETAILS_TAB_CANCEL_REGISTRATION
                                                    : MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION),
                     .onRelease = [this, registered] { registered ? confirmCancellation() : confirmRegistration(); }});
}

void TournamentDetailScene::renderList(Group& tab, double top)
{
    const auto& detail = *state_->detail();
    double y = top + inset;
    const auto line = [&](std::string text, Color colour, std::string_view icon = {}) {
        const double x = icon.empty() ? inset : inset + iconSize + 6;
        if (!icon.empty())
            tab.addImage(getImagePath(icon), {iconSize, iconSize}, {inset + iconSize / 2, y + prizeGap / 2});
        tab.add<Text>({.text = std::move(text),
                       .at = {x, y + prizeGap / 2},
                       .font = lineFont,
                       .color = colour,
                       .anchor = anchor::CenterLeft,
                       .box = {WIDTH - x - inset, prizeGap}});
        y += prizeGap;
    };
    if (detail.note && !detail.note->en.empty() && !detail.note->vn.empty())
        line(global().settings.language == core::Language::English ? detail.note->en : detail.note->vn, nameColour);

    line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_TOTAL_AWARDS), COLOR::WHITE);
    for (const auto& award : detail.awards)
        line(prizeText(award), grey, prizeIcon(award.rank.value_or(0)));

    y += inset;
    line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME), COLOR::WHITE);
    if (!detail.beginningTime)
        return;
    line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_BEGINNING_DATE) + " " +
             Util::convertDateTimeHourToString(*detail.beginningTime),
         grey);
    if (const auto start = Util::getTimeStamp(*detail.beginningTime); start && detail.roundTime > 0) {
        const auto length = std::chrono::seconds(static_cast<std::int64_t>(detail.roundTime * detail.totalRound));
        line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_END_DATE) + " " + Util::convertTimeStampToString(*start + length),
             grey);
    }
}

void TournamentDetailScene::confirmRegistration()
{
    const auto& detail = *state_->detail();
    global().alert->show(
        std::string(MUI.CONFIRM_CHANGE_BET) + "\n" +
            base::formatPattern(MUI.TOURNAMENT_CONFIRMATION_MESSSAGE, Util::toNumberWithSymol(detail.registeringFee),
                                base::numberText(detail.cancelRegisteringFee * 100)),
        {std::string(MUI.TOURNAMENT_CONFIRMATION_AGREE), std::string(MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE)},
        {lifetime(), [this](int button) {
             if (button == 1)
                 send(TYPE.REGISTER_TOURNAMENT);
         }});
}

void TournamentDetailScene::confirmCancellation()
{
    global().alert->show(
        std::string(MUI.CONFIRM_CHANGE_BET) + "\n" + std::string(MUI.TOURNAMENT_CONFIRMATION_MESSSAGE_CANCEL),
        {std::string(MUI.TOURNAMENT_CONFIRMATION_AGREE), std::string(MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE)},
        {lifetime(), [this](int button) {
             if (button == 1)
                 send(TYPE.CANCEL_REGISTERING_TOURNAMENT);
         }});
}

void TournamentDetailScene::goBack()
{
    const auto outcome = state_->back(!isCentered());
    if (outcome.recentre)
        return showMainView();
    // Leaving the page tells the server so, whichever way the user goes.
    if (outcome.leaveChat)
        global().network->tcpSend({GROUP.CONVERSATION, TYPE.LEAVE_CONVERSATION,
                                   base::Json::object({{"conversationId", *outcome.leaveChat}})});
    gotoTournamentLobby();
}

}  // namespace scenes
