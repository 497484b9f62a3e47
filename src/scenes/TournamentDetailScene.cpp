#include "scenes/TournamentDetailScene.h"

#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Sharing.h"
#include "core/TournamentUtil.h"
#include "core/util/Money.h"
#include "engine/Time.h"
#include "scenes/Params.h"
#include "views/Controls.h"
#include "views/tournament/DetailPanes.h"
#include "views/tournament/DetailTabBar.h"
#include "views/tournament/InformationTab.h"
#include "views/tournament/RoundTab.h"
#include "views/tournament/TopPanel.h"
#include "views/tournament/TournamentResultDialog.h"

namespace scenes {
namespace {

using protocol::TournamentMatch;
using protocol::TournamentMatchStatus;
using TournamentUtil::DetailTab;
using TournamentUtil::RoundRedraw;
using views::tournament::DetailTabBar;
using views::tournament::InformationTab;
using views::tournament::RoundTab;
using views::tournament::TopPanel;

constexpr auto pollTime = 8000ms;
constexpr double userBarOverlap = 3;

std::string_view registrationError(protocol::Error type)
{
    const std::pair<protocol::Error, std::string_view> texts[] = {
        {ERROR.DONT_HAVE_ENOUGH_RUBY, MUI.REGISTER_TOURNAMENT_ERROR_DONT_HAVE_ENOUGH_RUBY},
        {ERROR.FULL_REGISTER, MUI.REGISTER_TOURNAMENT_ERROR_FULL_REGISTER},
        {ERROR.NOT_ACCEPT_REGISTERING_NOW, MUI.REGISTER_TOURNAMENT_ERROR_NOT_ACCEPT_REGISTERING_NOW},
        {ERROR.NOT_SUITABLE_REQUIRED_LEVEL, MUI.REGISTER_TOURNAMENT_ERROR_NOT_SUITABLE_REQUIRED_LEVEL},
        {ERROR.IS_INTERNAL_TOURNAMENT, MUI.REGISTER_TOURNAMENT_ERROR_CANNOT_REGISTER_BECAUSE_OF_INTERNAL_TOURNAMENT},
        {ERROR.REGISTER_TOURNAMENT_ERROR, MUI.REGISTER_TOURNAMENT_ERROR_REGISTER_TOURNAMENT_ERROR},
        {ERROR.TOURNAMENT_REQUIRED_VIP, MUI.REGISTER_TOURNAMENT_ERROR_REQUIRED_VIP},
    };
    for (const auto& [error, text] : texts)
        if (error == type)
            return text;
    return {};
}

double paneWidth(Position side)
{
    return side == POSITION_LEFT ? Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT
                                 : Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT;
}

}  // namespace

void TournamentDetailScene::createScene()
{
    ThreeViewScene::createScene();
    setSceneID(Constants::SCR_TOURNAMENT_DETAILS);
    const auto& shown = global().cookies.selectedTournament;
    state_.emplace(shown ? shown->id : protocol::Id{}, global().user.username);
    content_ = &mainGroup().addGroup();
    bar_ = &mainGroup().addGroup();
    showLoadingIndicator();
    createActionBar(mainGroup(), [this] { goBack(); });
}

void TournamentDetailScene::enterScene()
{
    listenToServer();
    listenToNotices();
    listenToApplication();
    getTournamentDetail();
}

void TournamentDetailScene::exitScene()
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.LEAVE_TOURNAMENT_PAGE});
    poll_.stop();
}

void TournamentDetailScene::send(protocol::Type type)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, type, protocol::TournamentRequest{state_->tournamentId()}});
}

void TournamentDetailScene::sendWithLanguage(protocol::Type type)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, type,
                               base::Json::object({{"tournamentId", base::toJson(state_->tournamentId())},
                                                   {"language", core::codeOf(core::currentLanguage())}})});
}

void TournamentDetailScene::askRound(int round)
{
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_DETAIL, protocol::RoundRequest{state_->tournamentId(), round}});
}

void TournamentDetailScene::askRanking(int round)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_RANKING,
                               protocol::RoundRequest{state_->tournamentId(), round}});
}

void TournamentDetailScene::getTournamentDetail()
{
    send(TYPE.GET_TOURNAMENT_DETAIL);
}

void TournamentDetailScene::askAgain()
{
    // Before any answer this asks for the tournament the page was opened for, in case the first request was lost.
    getTournamentDetail();
}

void TournamentDetailScene::serverCallback(const ServerMessage& message)
{
    if (message.group != GROUP.CHINESE_CHESS)
        return ThreeViewScene::serverCallback(message);
    if (message.type == TYPE.GET_TOURNAMENT_DETAIL)
        takeDetail(message);
    else if (message.type == TYPE.GET_TOURNAMENT_ROUND_DETAIL)
        takeRound(message);
    else if (message.type == TYPE.GET_TOURNAMENT_ROUND_RANKING)
        takeRanking(message);
    else if (message.type == TYPE.REGISTER_TOURNAMENT)
        takeRegistration(message);
    else if (message.type == TYPE.CANCEL_REGISTERING_TOURNAMENT)
        takeCancellation(message);
    else if (message.type == TYPE.JOIN_TOURNAMENT_MATCH)
        takeJoinedMatch(message);
    else if (message.type == TYPE.SHARE_TOURNAMENT_INFO || message.type == TYPE.SHARE_TOURNAMENT_RESULT)
        takeSharing(message);
}

void TournamentDetailScene::takeDetail(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    const auto outcome = state_->takeDetail(message.dataAs<protocol::TournamentDetail>(), engine::now());
    if (!outcome.taken)
        return;
    if (outcome.joinChat)
        global().network->tcpSend(
            {GROUP.CONVERSATION, TYPE.JOIN_CONVERSATION, base::Json::object({{"conversationId", *outcome.joinChat}})});
    if (outcome.askRound)
        askRound(*outcome.askRound);
    hideLoadingIndicator();
    if (outcome.rebuildRanking)
        renderSwipeIcon();  // once, at the first detail, when the panes get something to show
    if (outcome.rebuildParticipants)
        addRightGroup();
    if (outcome.rebuildRanking)
        addLeftGroup();
    renderMainContent();
    poll_.stop();
    if (outcome.poll)
        poll_.every(pollTime, [this] { getTournamentDetail(); });
}

void TournamentDetailScene::takeRound(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    switch (state_->takeRound(message.dataAs<protocol::RoundDetail>(), engine::now())) {
    case RoundRedraw::NONE: return;
    case RoundRedraw::LIGHT: return lightRefresh();
    case RoundRedraw::FULL: return renderAll();
    }
}

void TournamentDetailScene::takeRanking(const ServerMessage& message)
{
    if (message.hasData() && state_->takeRanking(message.dataAs<protocol::RoundRanking>()))
        addLeftGroup();
}

void TournamentDetailScene::takeRegistration(const ServerMessage& message)
{
    if (message.succeeded()) {
        state_->takeRegistration(true);
        getTournamentDetail();
        if (state_->selectedTab() == DetailTab::INFO)
            renderMainContent();
        showTournamentInfoSharingDialog({{}, [this] { sendWithLanguage(TYPE.SHARE_TOURNAMENT_INFO); }, {}});
        return;
    }
    if (!message.error)
        return;
    std::string text(registrationError(message.errorType()));
    if (message.errorType() == ERROR.ERROR_MESSAGE_FROM_SERVER)
        text = message.error->others["content"].asString().value_or("Vui lòng liên hệ admin");
    if (!text.empty())
        global().alert->show(std::string(MUI.FOOTBALL_BETTING_ERROR) + "\n" + text, {"OK"});
}

void TournamentDetailScene::takeCancellation(const ServerMessage& message)
{
    state_->takeCancellation(message.succeeded());
    getTournamentDetail();
    if (state_->selectedTab() == DetailTab::INFO)
        renderMainContent();
}

void TournamentDetailScene::takeJoinedMatch(const ServerMessage& message)
{
    const auto joined = message.dataAs<protocol::JoinMatchAnswer>();
    const auto& match = joined.tournamentMatch;
    if (match.chineseChessTableId.empty())
        return;
    global().cookies.previousScence = std::string(Constants::SCR_TOURNAMENT_DETAILS);
    gotoGameScene(match.chineseChessTableId, GAME_DATA.TOURNAMENT, state_->roleAt(match));
}

void TournamentDetailScene::takeSharing(const ServerMessage& message)
{
    const auto* detail = state_->detail();
    const auto picture = message.data.asString();
    if (!message.succeeded() || !detail || !picture)
        return;
    const bool result = message.type == TYPE.SHARE_TOURNAMENT_RESULT;
    const auto name = TournamentUtil::getTournamentName(detail->names);
    platform::FeedPost post{
        .link = GAME_URL + "/#tournaments/" + detail->id.text(),
        .title = name,
        .description = std::string(result ? MUI.TOURNAMENT_GAME_SHARING_RESULT : MUI.TOURNAMENT_GAME_SHARING_INFO),
        .picture = GAME_URL + "/" + *picture};
    if (!result) {
        post.name = name;
        post.caption = GAME_URL;
    }
    core::shareOnFacebook(std::move(post));
}

void TournamentDetailScene::addLeftGroup()
{
    // A pane made anew shows only where the page already stands aside for it.
    leftViewGroup().clear();
    leftViewGroup().setVisible(getCurrentPosition() == POSITION_LEFT);
    if (!state_ || !state_->detail())
        return;
    const int round = state_->standingsRound();
    if (!state_->ranks(round) && round >= 1)
        askRanking(round);
    views::tournament::drawStandings(leftViewGroup(), paneWidth(POSITION_LEFT), state_->ranks(round), round,
                                     state_->detail()->totalRound);
}

void TournamentDetailScene::addRightGroup()
{
    rightViewGroup().clear();
    rightViewGroup().setVisible(getCurrentPosition() == POSITION_RIGHT);
    if (!state_ || !state_->detail())
        return;
    views::tournament::drawParticipants(rightViewGroup(), paneWidth(POSITION_RIGHT), state_->detail()->registers,
                                        state_->capacity());
}

void TournamentDetailScene::renderAll()
{
    addRightGroup();
    addLeftGroup();
    renderMainContent();
}

void TournamentDetailScene::renderMainContent()
{
    content_->clear();
    if (!state_->detail())
        return;
    double top = DetailTabBar::height;
    if (state_->showsTopPanel()) {
        addTopPanel(top);
        top += TopPanel::height;
    }
    const double height = HEIGHT - ACTION_BAR_HEIGHT + userBarOverlap - top;
    if (state_->selectedTab() == DetailTab::INFO) {
        // Its last lines must scroll into view above the bar, not under it.
        auto& tab = content_->add<InformationTab>(*state_, height - userBarOverlap);
        tab.setY(top);
        tab.acted.listen(lifetime(), [this](InformationTab::Action action) {
            switch (action) {
            case InformationTab::Action::SHARE: return sendWithLanguage(TYPE.SHARE_TOURNAMENT_INFO);
            case InformationTab::Action::SHARE_RESULT: return sendWithLanguage(TYPE.SHARE_TOURNAMENT_RESULT);
            case InformationTab::Action::SEE_RESULT: return openResult();
            case InformationTab::Action::REGISTER: return confirmRegistration();
            case InformationTab::Action::CANCEL: return confirmCancellation();
            }
        });
    } else {
        auto& tab = content_->add<RoundTab>(*state_, height, fadeRows_);
        tab.setY(top);
        tab.rowActed.listen(lifetime(), [this](std::size_t pairing) { act(pairing); });
        tab.rowSwiped.listen(lifetime(), [this](bool toTheLeft) { toTheLeft ? showRightView() : showLeftView(); });
        roundTab_ = tab;
        fadeRows_ = false;
    }
    renderBars();
}

void TournamentDetailScene::addTopPanel(double y)
{
    auto& panel = content_->add<TopPanel>(*state_, engine::now());
    panel.setY(y);
    panel.enterGame.listen(lifetime(), [this] {
        if (const auto* game = state_->timerPanel(engine::now()).game)
            joinMatch(*game);
    });
    topPanel_ = panel;
}

void TournamentDetailScene::renderBars()
{
    reloadActionBar();  // a registration or a refund may have changed the balance
    bar_->clear();
    auto& bar = bar_->add<DetailTabBar>(*state_);
    bar.changeTab.listen(lifetime(), [this](DetailTab tab) { changeTab(tab); });
    bar.roundChosen.listen(lifetime(), [this](int round) { chooseRound(round); });
}

void TournamentDetailScene::lightRefresh()
{
    if (roundTab_)
        roundTab_->reloadRows(fadeRows_);
    fadeRows_ = false;
    if (topPanel_ && state_->showsTopPanel()) {
        const double y = topPanel_->y();
        topPanel_->removeSelf();
        addTopPanel(y);
    }
    renderBars();
}

void TournamentDetailScene::changeTab(DetailTab tab)
{
    state_->selectTab(tab);
    fadeRows_ = true;
    renderMainContent();
}

void TournamentDetailScene::chooseRound(int round)
{
    fadeRows_ = true;
    state_->selectRound(round);
    renderBars();
    askRound(round);
    askRanking(round);
}

void TournamentDetailScene::act(std::size_t pairing)
{
    const auto* matches = state_->matches(state_->selectedRound());
    if (!matches || pairing >= matches->size())
        return;
    const auto& match = (*matches)[pairing];
    if (!match.secondPlayer)
        return;  // a bye
    if (match.status != static_cast<int>(TournamentMatchStatus::FINISHED))
        return joinMatch(match);
    if (!match.chineseChessGameId.empty())
        openReplay(match.chineseChessGameId);
}

void TournamentDetailScene::joinMatch(const TournamentMatch& match)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.JOIN_TOURNAMENT_MATCH,
                               protocol::JoinMatchRequest{.tournamentId = state_->tournamentId(),
                                                          .roundIndex = match.roundIndex,
                                                          .matchId = match.id,
                                                          .firstPlayer = match.firstPlayerUsername,
                                                          .secondPlayer = match.secondPlayerUsername}});
}

void TournamentDetailScene::openReplay(const protocol::Id& gameId)
{
    global().cookies.historyItemDetail = core::HistoryItem{.gameId = gameId};
    global().cookies.previousScence = std::string(Constants::SCR_TOURNAMENT_DETAILS);
    gotoHistoryDetails();
}

void TournamentDetailScene::openResult()
{
    const auto shown = state_->resultRows();
    if (!shown || result_)
        return;
    auto& dialog = group().add<views::tournament::TournamentResultDialog>(*shown->rows, shown->round,
                                                                          state_->detail()->totalRound);
    dialog.closed.listen(lifetime(), [this] {
        if (result_)
            result_->removeSelf();
    });
    result_ = dialog;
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
