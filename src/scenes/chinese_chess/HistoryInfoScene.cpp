/*
 * Lists the finished games of one player on the first tab; on the second it finds players by name
 * and lists the games of the one picked. Each tab has its own paging state: `getListHistory` asks
 * for a page, `onPage` sorts out the answer, and `takePage` appends it and sets a timer for the
 * next request until an empty page comes. Requests of the search tab carry `choiceNumber_` as
 * their tag, and raising that number makes the pages still under way stale. Opening a game puts it
 * into the cookies, where the details scene reads it.
 */
#include "scenes/chinese_chess/HistoryInfoScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Account.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "scenes/PurchaseAnswers.h"
#include "scenes/chinese_chess/history/Returns.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/dialogs/SuggestUpgradeVipDialog.h"
#include "views/history/SearchTab.h"

namespace scenes::chess {

using namespace views::history;
using protocol::chess::HistoryGame;
using protocol::chess::HistoryPage;

namespace {

constexpr int pageSize = 15;
// The pause between taking a page and the next step of the paging.
constexpr auto pagingStep = 50ms;
constexpr auto choiceDelay = 500ms;
constexpr double barHeight = ROW_HEIGHT;
constexpr double backSide = 30;
constexpr Size vipBadge{24, 12};
constexpr double titleGap = 4;
constexpr Color ground{214, 214, 214};
constexpr Color barColour{46, 46, 46};
constexpr Color focusColour{29, 29, 29};

// Requests and answers count the tabs from one: `Own` travels as 1, `Search` as 2. `onPage`
// compares with the same code.
int codeOf(int tab)
{
    return tab + 1;
}

}  // namespace

void HistoryInfoScene::createScene()
{
    BaseScene::createScene();
    listedUser_ = initialParams_.username.value_or("");
    // A missing name and an empty one both mean the user himself.
    if (listedUser_.empty())
        listedUser_ = global().user.username;

    group().addRect({WIDTH, HEIGHT}, screenCenter(), ground);
    own_ = &group().add<GameList>(barHeight, listedUser_);
    own_->chosen.listen(lifetime(), [this](const HistoryGame& game) { open(game); });
    search_ = &group().add<SearchTab>(barHeight);
    search_->setVisible(false);
    search_->submitted.listen(lifetime(), [this](const std::string& text) { search(text); });
    search_->picked.listen(lifetime(), [this](const std::string& name) { getDataNewUserName(name); });
    addTopBar();
    // Has to follow `addTopBar`, which fills `tabGround_`, and the making of both lists, since it
    // touches all of them.
    selectTab(Own);
    spinner_ = group().add<views::LoadingDialog>();
}

void HistoryInfoScene::addTopBar()
{
    group().addRect({WIDTH, barHeight}, {0, 0}, barColour, anchor::TopLeft);
    group().add<Button>({.at = {backSide / 2, barHeight / 2},
                         .images = withHighlight("btn_left_arrow"),
                         .onRelease = [this] { goBack(); }});
    // The tabs share what the back button leaves: in a width of 320 each would get (320 - 30) / 2
    // = 145 and they would start at 30 and 175.
    const double tabWidth = (WIDTH - backSide) / 2;
    const bool isOther = listedUser_ != global().user.username;
    const std::string titles[2]{isOther ? listedUser_ : MUI.TAB1_LABEL, MUI.TAB2_LABEL};
    for (const Tab tab : {Own, Search}) {
        auto& area = group().addGroup({backSide + static_cast<int>(tab) * tabWidth, 0});
        tabs_[tab] = &area;
        tabGround_[tab] = &area.addRect({tabWidth, barHeight}, {0, 0}, barColour, anchor::TopLeft);
        // The second title leaves room for the badge at the end of the bar.
        const double room = tab == Search ? vipBadge.width + 2 * titleGap : 0;
        // For the second tab `room` is 24 + 2 * 4 = 32, so its title is centred 16 left of the
        // middle and is 36 narrower than the tab. The first title only gives up the gap of 4.
        area.add<Label>({.text = titles[tab],
                         .at = {(tabWidth - room) / 2, barHeight / 2},
                         .width = tabWidth - room - titleGap,
                         .textFontSize = 18,
                         .shrinkTo = tabWidth - room - titleGap});
        area.onTap([this, tab] { tab == Own ? selectTab(Own) : askForTab2(); });
    }
    group().addImage(getImagePath("icon_vip_plus.png"), vipBadge, {WIDTH - vipBadge.width / 2 - 2, barHeight / 2});
}

void HistoryInfoScene::enterScene()
{
    listenToServer();
    listenToNotices();
    // Set before the request, which takes the name from the paging state.
    paging_[Own].username = listedUser_;
    global().cookies.currentUserProfileHistory = listedUser_;
    getListHistory(Own);
    global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE_OF_USER, protocol::UserRequest{listedUser_}});
}

void HistoryInfoScene::systemCallback(const core::Notice& notice)
{
    // Only a notice that ends the session is passed on; the list ignores the others.
    if (endsSession(notice))
        BaseScene::systemCallback(notice);
}

// Switching changes visibility alone: the hidden tab keeps its games, and its paging goes on. The
// keyboard is put away because only the search tab has a text to enter.
void HistoryInfoScene::selectTab(Tab tab)
{
    for (const Tab each : {Own, Search})
        tabGround_[each]->setFill(each == tab ? focusColour : barColour);
    own_->setVisible(tab == Own);
    search_->setVisible(tab == Search);
    if (tab == Own)
        views::hideKeyboard();
}

// The way into the search tab, which a tap never selects directly. Without VIP data the account
// dialog opens, an active feature selects the tab, and an account that lacks the feature gets the
// suggestion to upgrade.
void HistoryInfoScene::askForTab2()
{
    const auto& vip = global().user.vipAccount;
    if (!vip)
        return showVipAccountDialog();
    if (Util::isActiveFeature(global().user.type, vip->features, GAME_DATA.VIEW_OTHER_GAME_HISTORY))
        return selectTab(Search);
    // Repeated taps would otherwise pile up suggestions.
    suggestion_.remove();
    auto& dialog = group().add<views::SuggestUpgradeVipDialog>("+");
    suggestion_ = dialog;
    dialog.dialogEvent.listen(lifetime(), [this](views::RoomEntryDialog::Event event) {
        // Any event closes the suggestion; only the upgrade leads on to the account dialog.
        suggestion_.remove();
        if (event == views::RoomEntryDialog::Event::UpgradeVip)
            showVipAccountDialog();
    });
}

// Asks for the page that the tab's paging state points at. The tab's own list needs no tag,
// because its player stays the same as long as the scene lasts.
void HistoryInfoScene::getListHistory(Tab tab)
{
    auto& paging = paging_[tab];
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES,
         protocol::chess::HistoryPageRequest{paging.username, paging.pageIndex, pageSize, codeOf(tab)},
         tab == Search ? std::optional(choiceNumber_) : std::nullopt});
}

void HistoryInfoScene::serverCallback(const ServerMessage& message)
{
    if (message.group == GROUP.USER &&
        (message.type == TYPE.PURCHASE_RUBY_CARD || message.type == TYPE.PURCHASE_RUBY_BANK))
        return showPurchaseAnswerUnlessShopping(message, group());
    if (message.group == GROUP.USER && message.type == TYPE.SEARCH_USERNAME) {
        spinner_.remove();
        const auto names = message.dataAs<protocol::chess::NameSearchAnswer>().searchResult;
        // An answer without names still ends the spinner, but leaves the search tab as it is.
        if (names && !names->empty())
            search_->showNames(*names);
        return;
    }
    if (message.group == GROUP.CHINESE_CHESS && message.type == TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES)
        onPage(message.dataAs<HistoryPage>(), message.tag);
}

void HistoryInfoScene::onPage(const HistoryPage& page, std::optional<int> tag)
{
    spinner_.remove();
    // Any code but that of `Own` counts as the search tab. Such a page must then carry the current
    // tag, and one without a tag is dropped as well.
    const Tab tab = page.tab == codeOf(Own) ? Own : Search;
    if (tab == Search && tag != choiceNumber_)
        return;  // For a user chosen before the latest, or for a search since abandoned.
    if (!page.games)
        return;
    // The flag is cleared by the first page after a pick, so later pages go to the list made here.
    // The tab is tested first, which keeps a page of the own list from using the flag up. An empty
    // first page brings the alert, and neither a list nor a further request follows.
    if (tab == Search && std::exchange(isFirstPage_, false)) {
        if (page.games->empty()) {
            engine::runtime().alerts().show({"", MUI.NO_HISTORY_GAME, {MUI.OK_BUTTON_LABEL}});
            return;
        }
        search_->showGames(paging_[Search].username).chosen.listen(lifetime(), [this](const HistoryGame& game) {
            open(game);
        });
    }
    // A new search may have cleared the list that the page was meant for.
    if (tab == Search && !search_->games())
        return;
    takePage(tab, *page.games);
}

/// Paging ends only at an empty page. A page that comes after one is shown once the list has taken it.
void HistoryInfoScene::takePage(Tab tab, const std::vector<HistoryGame>& games)
{
    // With pages of 15, 7 and 0 games, the first two each lead to another request and the third
    // ends the paging. The page of 7 does not end it, although it is shorter than `pageSize`.
    auto& paging = paging_[tab];
    const auto askForNext = [this, tab] {
        ++paging_[tab].pageIndex;
        getListHistory(tab);
    };
    if (games.empty()) {
        paging.isComplete = true;
        return;
    }
    if (!paging.isComplete) {
        append(tab, games);
        return paging.next.once(pagingStep, askForNext);
    }
    // A page after the end takes three steps of 50 ms: it is appended, then the paging is opened
    // again and the list reloaded, then the next page is asked for. The games are captured by
    // value because the answer that holds them is gone when the timer fires.
    paging.next.once(pagingStep, [this, tab, games, askForNext] {
        append(tab, games);
        paging_[tab].next.once(pagingStep, [this, tab, askForNext] {
            paging_[tab].isComplete = false;
            if (auto* list = listOf(tab))
                list->reload();
            paging_[tab].next.once(pagingStep, askForNext);
        });
    });
}

void HistoryInfoScene::append(Tab tab, const std::vector<HistoryGame>& games)
{
    // The search tab may have no list. Once a game has been opened, pages that still arrive are no
    // longer added to a screen about to go.
    if (auto* list = listOf(tab); list && !isLeaving_)
        list->append(games);
}

GameList* HistoryInfoScene::listOf(Tab tab) const
{
    return tab == Own ? own_ : search_->games();
}

// Abandons the earlier pick in both its stages: the raised number turns away pages already asked
// for, and stopping `choice_` drops a request that has not left yet.
void HistoryInfoScene::search(const std::string& text)
{
    isFirstPage_ = false;
    ++choiceNumber_;
    choice_.stop();
    if (!search_->showsResults()) {
        auto& paging = paging_[Search];
        paging.next.stop();
        paging.pageIndex = 1;
        paging.isComplete = false;
    }
    search_->clearResults();
    // An empty text or a single blank only clears the results; the server is not asked.
    if (!text.empty() && text != " ")
        global().network->tcpSend({GROUP.USER, TYPE.SEARCH_USERNAME, protocol::chess::NameSearch{text}});
}

void HistoryInfoScene::getDataNewUserName(const std::string& username)
{
    spinner_.remove();
    spinner_ = group().add<views::LoadingDialog>();
    // Pages asked for an earlier name are of no use from now on, even before this name's own request leaves.
    paging_[Search].username = username;
    // Raised at the pick and not when the request leaves, so the request sent after the delay
    // carries this same number and its answer passes the test in `onPage`.
    ++choiceNumber_;
    choice_.once(choiceDelay, [this] {
        auto& paging = paging_[Search];
        // A waiting timer would raise the fresh index from 1 to 2 and so pass over the first page.
        paging.next.stop();
        paging.pageIndex = 1;
        paging.isComplete = false;
        // Tells `onPage` to make a new list for this player, or to say that he has no games.
        isFirstPage_ = true;
        getListHistory(Search);
        global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE_OF_USER, protocol::UserRequest{paging.username}});
    });
}

void HistoryInfoScene::open(const HistoryGame& game)
{
    // From here on `append` adds nothing more.
    isLeaving_ = true;
    // Converted by way of JSON, which carries the fields over by name. The cookie has to be set
    // before the change of scene, because the details scene takes the game's id from it when it is
    // created.
    global().cookies.historyItemDetail = base::fromJson<core::HistoryItem>(base::toJson(game));
    gotoHistoryDetails();
}

void HistoryInfoScene::gotoHistoryDetails()
{
    gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {.effect = Effect::CrossFade});
}

// A stored scene takes precedence; otherwise the cookie chooses between the category and the
// lobby.
void HistoryInfoScene::goBack()
{
    if (returnToStoredScene())
        return;
    if (global().cookies.isCategoryGoToHistoryGame)
        gotoCategory();
    else
        gotoLobby();
}

}  // namespace scenes::chess
