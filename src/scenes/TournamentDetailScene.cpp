/*
 * Keeps one tournament's page in step with the server and draws its two side panes. Requests go
 * out through the page's link, and `serverCallback` hands every answer to that link first, which
 * calls the handlers that `createScene` registered. A handler gives the data to the page's state,
 * and the state's verdict decides what is redrawn, asked for next or polled. The pane builders
 * read the same state, and the base also calls them before the page exists, so they must cope
 * without it.
 */
#include "scenes/TournamentDetailScene.h"

#include "core/Global.h"
#include "engine/Time.h"
#include "scenes/tournament/Page.h"
#include "views/tournament/DetailPanes.h"

namespace scenes {
namespace {

using TournamentUtil::RoundRedraw;

constexpr auto pollTime = 8000ms;

double paneWidth(Position side)
{
    return side == POSITION_LEFT ? Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT
                                 : Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT;
}

}  // namespace

// Constructor and destructor are defined here because `Page` is only declared in the header, and a
// `unique_ptr` member needs the complete type wherever it may be destroyed.
TournamentDetailScene::TournamentDetailScene() = default;

TournamentDetailScene::~TournamentDetailScene() = default;

void TournamentDetailScene::createScene()
{
    // The base builds both panes in this call, while `page_` is still null. It must come first all
    // the same, since the page is built on `mainGroup()`.
    ThreeViewScene::createScene();
    setSceneID(Constants::SCR_TOURNAMENT_DETAILS);
    const auto& shown = global().cookies.selectedTournament;
    Navigation& navigation = *this;
    page_ = std::make_unique<tournament::Page>(mainGroup(), group(), shown ? shown->id : protocol::Id{},
                                               global().user.username, navigation, [this] { reloadActionBar(); });
    page_->link.on(TYPE.GET_TOURNAMENT_DETAIL, [this](const ServerMessage& answer) { takeDetail(answer); });
    page_->link.on(TYPE.GET_TOURNAMENT_ROUND_DETAIL, [this](const ServerMessage& answer) { takeRound(answer); });
    page_->link.on(TYPE.GET_TOURNAMENT_ROUND_RANKING, [this](const ServerMessage& answer) { takeRanking(answer); });
    page_->display.rowsSwiped.listen(lifetime(),
                                     [this](bool toTheLeft) { toTheLeft ? showRightView() : showLeftView(); });
    showLoadingIndicator();
    createActionBar(mainGroup(), [this] { goBack(); });
}

void TournamentDetailScene::enterScene()
{
    // Listening starts before the first request, so its answer finds a listener.
    listenToServer();
    listenToNotices();
    listenToApplication();
    page_->link.askDetail();
}

void TournamentDetailScene::exitScene()
{
    page_->link.leavePage();
    poll_.stop();
}

void TournamentDetailScene::askAgain()
{
    // Before any answer this asks for the tournament the page was opened for, in case the first request was lost.
    page_->link.askDetail();
}

void TournamentDetailScene::serverCallback(const ServerMessage& message)
{
    // The base sees only what the link does not take, such as the profile and the top players.
    if (!page_->link.deliver(message))
        ThreeViewScene::serverCallback(message);
}

void TournamentDetailScene::takeDetail(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    auto& state = page_->state;
    const auto outcome = state.takeDetail(message.dataAs<protocol::TournamentDetail>(), engine::now());
    // A detail that the state does not take changes nothing here: the loading indicator stays and
    // a running poll goes on.
    if (!outcome.taken)
        return;
    if (outcome.joinChat)
        page_->link.joinChat(*outcome.joinChat);
    if (outcome.askRound)
        page_->link.askRound(*outcome.askRound);
    hideLoadingIndicator();
    if (outcome.rebuildRanking)
        renderSwipeIcon();  // once, at the first detail, when the panes get something to show
    if (outcome.rebuildParticipants)
        addRightGroup();
    if (outcome.rebuildRanking)
        addLeftGroup();
    page_->display.draw();
    // Each taken detail restarts the count, so a detail that arrives 3 s after the last one moves
    // the next request to 8 s after itself. The timer repeats, so one lost answer does not end the
    // polling; a taken detail without `poll` does.
    poll_.stop();
    if (outcome.poll)
        poll_.every(pollTime, [this] { page_->link.askDetail(); });
}

void TournamentDetailScene::takeRound(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    switch (page_->state.takeRound(message.dataAs<protocol::RoundDetail>(), engine::now())) {
    case RoundRedraw::NONE: return;
    case RoundRedraw::LIGHT: return page_->display.refresh();
    case RoundRedraw::FULL: return renderAll();
    }
}

void TournamentDetailScene::takeRanking(const ServerMessage& message)
{
    // A ranking that the state refuses causes no redraw, and therefore no new request from
    // `addLeftGroup`.
    if (message.hasData() && page_->state.takeRanking(message.dataAs<protocol::RoundRanking>()))
        addLeftGroup();
}

void TournamentDetailScene::addLeftGroup()
{
    // A pane made anew shows only where the page already stands aside for it.
    leftViewGroup().clear();
    leftViewGroup().setVisible(getCurrentPosition() == POSITION_LEFT);
    if (!page_ || !page_->state.detail())
        return;
    const auto& state = page_->state;
    const int round = state.standingsRound();
    // Missing ranks are asked for while the pane is drawn without them; `takeRanking` then calls
    // this method again to fill it. Rounds below 1 are never asked for.
    if (!state.ranks(round) && round >= 1)
        page_->link.askRanking(round);
    views::tournament::drawStandings(leftViewGroup(), paneWidth(POSITION_LEFT), state.ranks(round), round,
                                     state.detail()->totalRound);
}

void TournamentDetailScene::addRightGroup()
{
    rightViewGroup().clear();
    rightViewGroup().setVisible(getCurrentPosition() == POSITION_RIGHT);
    if (!page_ || !page_->state.detail())
        return;
    views::tournament::drawParticipants(rightViewGroup(), paneWidth(POSITION_RIGHT), page_->state.detail()->registers,
                                        page_->state.capacity());
}

void TournamentDetailScene::renderAll()
{
    addRightGroup();
    addLeftGroup();
    page_->display.draw();
}

void TournamentDetailScene::goBack()
{
    // The state learns whether a pane is open. When it answers `recentre`, this press only slides
    // the page back: nothing is sent to the server and the screen stays.
    const auto outcome = page_->state.back(!isCentered());
    if (outcome.recentre)
        return showMainView();
    // Leaving the page tells the server so, whichever way the user goes.
    if (outcome.leaveChat)
        page_->link.leaveChat(*outcome.leaveChat);
    gotoTournamentLobby();
}

}  // namespace scenes
