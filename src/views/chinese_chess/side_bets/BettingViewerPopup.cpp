/*
 * Shows the bets on the next and the current game as one list of rows and reports the user's
 * wishes as events. Each change to the two stored lists ends in reload, which makes the number of
 * rows fit and has drawRow work out again what a row shows. Pressing a button leaves the lists
 * alone; they change when the owner calls the methods that add, remove or update a bet. The stored
 * host and whether the user is a player also shape the rows, so setting the players reloads too.
 */
#include "views/chinese_chess/side_bets/BettingViewerPopup.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/chinese_chess/side_bets/BetRows.h"
#include "views/chinese_chess/side_bets/CreateBettingDialog.h"
#include "views/dialogs/Page.h"
#include "views/widget/Lists.h"

#include <algorithm>

namespace views::chess {
namespace {

using Bet = BettingViewerPopup::Bet;

constexpr double margin = 10;
constexpr double titleSize = 18;
constexpr Size createControlSize{80, ROW_HEIGHT};
constexpr double listTop = 54;
constexpr double nameSize = 16;
constexpr Size actionSize{90, 30};
constexpr double actionTextSize = 16;
constexpr RowOptions rowOptions{
    .height = betRowHeight, .color = {Color::hex(0x141213), {}}, .lineColor = palette::white.withAlpha(0.12)};

/// A section has a header only while it has bets.
std::size_t rowsOf(const std::vector<Bet>& section)
{
    // Three bets take four rows, and no bets take none.
    return section.empty() ? 0 : section.size() + 1;
}

Label::Options playerName(double x, Align align)
{
    // Centred in the strip between the top bar and the list. Each name starts 10 from its edge and
    // ends 10 before the middle, so the two stay 20 apart.
    return {.at = {x, (ROW_HEIGHT + listTop) / 2},
            .width = WIDTH / 2 - 2 * margin,
            .textFontSize = nameSize,
            .textAlign = align};
}

}  // namespace

BettingViewerPopup::BettingViewerPopup()
{
    addDim(*this, 1);
    addTopBar();
    hostName_ = &add<Label>(playerName(margin, Align::Left));
    guestName_ = &add<Label>(playerName(WIDTH - margin, Align::Right));
    listItemInfo_ =
        &add<ListView>({.at = {0, listTop}, .size = {WIDTH, HEIGHT - listTop}, .onRowRender = [this](const Row& row) {
                            drawRow(row);
                        }});
}

void BettingViewerPopup::addTopBar()
{
    const double middle = ROW_HEIGHT / 2;
    // The qualifier is needed: inside the class, a plain addTopBar finds this method, which hides
    // the free function.
    views::addTopBar(*this, [this] { popupEvent.emit(Cancel{}); });
    add<Label>({.text = MUI.BETTING_TITLE_LABEL, .at = {WIDTH / 2, middle}, .textFontSize = titleSize});

    // The group's origin is on the right edge of the screen, so its parts reach left from there.
    createBet_ = &addGroup({WIDTH, middle});
    createBet_->addRect(createControlSize, {}, palette::clear, anchor::CenterRight);
    createLabel_ = &createBet_->add<Label>({.text = MUI.CREATE_BET_LABEL,
                                            .at = {-margin, 0},
                                            .textColor = COLOR::ORANGE,
                                            .textAlign = Align::Right,
                                            .bold = true});
    createBet_->touch.listen(lifetime(), [this](const Touch& step) {
        // The flag is read at the press, so setStatusBettingViewer has no listener to add or
        // remove.
        if (step.began() && !hasOpenOffer_)
            openCreateDialog();
        return true;
    });
}

void BettingViewerPopup::openCreateDialog()
{
    auto& dialog = add<CreateBettingDialog>(host_, guest_, tableStake_);
    // The offer is passed on and not put in the list; it appears when addBetItem or a new pair of
    // lists brings it.
    dialog.createBettingDialogEvent.listen(lifetime(), [this](const CreateBet& bet) { popupEvent.emit(bet); });
    createBettingDialog_ = dialog;
}

void BettingViewerPopup::goBack()
{
    if (createBettingDialog_)
        createBettingDialog_->close();
    else
        popupEvent.emit(Cancel{});
}

void BettingViewerPopup::setHost_Guest_Viewer_Objects(std::optional<Player> host, std::optional<Player> guest)
{
    const auto seat = [this](const std::optional<Player>& player, Label& name) {
        if (!player)
            return;
        name.setText(player->username);
        // Once true it stays true, so the guest's test cannot undo what the host's test found, nor
        // can a later call.
        isPlayer_ = isPlayer_ || player->username == global().user.username;
    };
    // An absent player empties the stored one, although the old name stays on the screen.
    // createItemBet goes by the stored host.
    host_ = std::move(host);
    guest_ = std::move(guest);
    seat(host_, *hostName_);
    seat(guest_, *guestName_);
    createBet_->setVisible(!isPlayer_);
    reload();
}

void BettingViewerPopup::setNext_And_Current_Bet_List(std::vector<Bet> next, std::vector<Bet> current)
{
    next_ = std::move(next);
    current_ = std::move(current);
    reload();
}

void BettingViewerPopup::setStatusBettingViewer(bool hasOpenOffer)
{
    hasOpenOffer_ = hasOpenOffer;
    createLabel_->setColor(hasOpenOffer ? COLOR::LIGHT_GRAY : COLOR::ORANGE);
}

void BettingViewerPopup::addBetItem(Bet offer)
{
    next_.insert(next_.begin(), std::move(offer));
    reload();
}

void BettingViewerPopup::removeBetItem(const protocol::Id& betId)
{
    removeFromNext(std::ranges::find(next_, betId, &Bet::betId));
}

void BettingViewerPopup::removeItemBetWhenViewerLeave(const std::string& username)
{
    // Removes the first untaken offer of that viewer; a taken bet stays in the list.
    removeFromNext(
        std::ranges::find_if(next_, [&](const Bet& bet) { return bet.betHost == username && !bet.isTaken(); }));
}

void BettingViewerPopup::removeFromNext(std::vector<Bet>::iterator bet)
{
    // end() stands for a search without a match, and erasing it would be undefined behaviour.
    if (bet == next_.end())
        return;
    next_.erase(bet);
    reload();
}

void BettingViewerPopup::updateItemHandShake(const protocol::chess::BetTaken& taken)
{
    const auto bet = std::ranges::find(next_, taken.betId, &Bet::betId);
    if (bet == next_.end())
        return;
    // The offer keeps its place in next_. createItemBet shows the taker opposite the first backer
    // once isTaken() holds.
    bet->betGuest = taken.betGuest;
    bet->betGuestAvatar = taken.betGuestAvatar;
    reload();
}

/// Keeps the place that the user has scrolled to.
void BettingViewerPopup::reload()
{
    // The lists must be changed before this runs. Surplus rows go first, because drawing a row
    // past the end would index outside its section, and missing rows are added last. The first
    // offer in an empty list brings two rows, its header and itself.
    const std::size_t count = rowsOf(next_) + rowsOf(current_);
    listItemInfo_->truncate(count);
    listItemInfo_->reloadData();
    while (listItemInfo_->rowCount() < count)
        listItemInfo_->insertRow(rowOptions);
}

void BettingViewerPopup::drawRow(const Row& row)
{
    // With two bets on the next game and three on the current one, rows 0 and 3 are headers. Row 5
    // has place 5 - 3 = 2 and shows current_[1]. With no next bets, row 0 is already the header of
    // the current game.
    const bool isNext = row.index < rowsOf(next_);
    const auto& section = isNext ? next_ : current_;
    const std::size_t place = isNext ? row.index : row.index - rowsOf(next_);
    if (place == 0)
        addBetHeader(row.group, isNext ? MUI.BET_NEXT_GAME_LABEL : MUI.BET_CURRENT_GAME_LABEL, section);
    else
        createItemBet(row.group, section[place - 1], !isNext || section[place - 1].isTaken());
}

void BettingViewerPopup::createItemBet(Group& row, const Bet& bet, bool isTaken)
{
    // While no host is stored, every bet falls on the host's side; otherwise a name that is not
    // the host's counts for the guest.
    const BetSide side = !host_ || bet.betForUser == host_->username ? BetSide::BET_FOR_HOST : BetSide::BET_FOR_GUEST;
    addBacker(row, side, bet.betHost, bet.betHostAvatar, bet.amount);
    if (isTaken)
        addBacker(row, opposite(side), bet.betGuest.value_or(""), bet.betGuestAvatar, bet.amount);
    else
        addAction(row, actionPlace(opposite(side)), bet);
}

void BettingViewerPopup::addAction(Group& row, Point at, const Bet& offer)
{
    // Players get a plain text in place of the button, so no event can come from their rows.
    if (isPlayer_) {
        row.add<Label>({.text = MUI.WAITING_BET_LABEL, .at = at, .textColor = COLOR::LIGHT_GRAY});
        return;
    }
    const bool isOwn = offer.betHost == global().user.username;
    // Both branches are turned into Event because CancelBet and ConfirmBet share no type. The
    // event holds its own copy of the id, and the handler copies the event, since `offer` refers
    // into a list that may change before the button is released.
    const Event event = isOwn ? Event(CancelBet{offer.betId}) : Event(ConfirmBet{offer.betId});
    row.add<Button>({.at = at,
                     .size = actionSize,
                     .images = withHighlight(isOwn ? "btn_orange" : "btn_green"),
                     .text = isOwn ? MUI.CANCEL_BET_BUTTON_LABEL : MUI.BET_BUTTON_LABEL,
                     .fontSize = actionTextSize,
                     .onRelease = [this, event] { popupEvent.emit(event); }});
}

}  // namespace views::chess
