/*
 * Turns the table record's role, status and online flags into the texts of the status line and the
 * visibility of three buttons that share one place over the board. Nothing here watches the
 * record, so whoever changes it has to call update() afterwards. That call takes one of three
 * paths: a game with its clocks, a tournament table, or a normal table. Start and invite presses
 * leave as signals, while a join press sends its request to the server directly.
 */
#include "views/chinese_chess/TableStatus.h"

#include "base/Pattern.h"
#include "base/Utf8.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Money.h"
#include "protocol/chess/Lobby.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

using Constants::GAME_STATUS, Constants::GROUP, Constants::TYPE;
using protocol::Role;

constexpr Color rimColor = Color::hex(0x5A3A1A);

// A guest gets the ready pattern and everyone else the start pattern. For a match of 3 games
// without a stake, the pattern receives "3 " with the set text, the formatted 0 followed by "
// Ruby", and the game time. A single game leaves the first part empty.
std::string startText(const Table& table)
{
    const auto& game = table.gameData;
    const protocol::Money bet = game.bet.value_or(0);
    return base::formatPattern(table.role == Role::Guest ? MUI.READY_BUTTON_LABEL : MUI.START_BUTTON_LABEL,
                               game.setNumber > 1 ? std::to_string(game.setNumber) + " " + MUI.SET_TEXT + " " : "",
                               Util::toNumberWithSymol(bet) + (bet == 0 ? " Ruby" : ""), minutesText(game.time));
}

// Takes the table and its password from the global cookies, not from the table record, so the
// cookies must already describe the table on screen.
void joinAsGuest()
{
    const auto& cookie = global().cookies.chineseChess;
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST,
                               protocol::chess::JoinTable{.tableId = cookie.tableId, .password = cookie.password}});
}

/// Without the player's record there is no name to wait for.
std::string naming(const std::string& pattern, const std::optional<Player>& player)
{
    return player ? base::formatPattern(pattern, base::utf8::isolated(player->username)) : MUI.WAIT_BUTTON_LABEL;
}

/// What a tournament table that is not being played waits for. Nothing leaves the text as it is.
std::optional<std::string> tournamentText(const Table& table)
{
    const auto& game = table.gameData;
    if (table.areBothOnline()) {
        if (table.isWaitingForRoundStart())
            return MUI.TOURNAMENT_STATUS_BUTTON_LABEL_WAIT_FOR_ROUND_START;
        if (table.isWaitingForKickOff() && game.status == GAME_STATUS.WAITING)
            return naming(MUI.TOURNAMENT_STATUS_BUTTON_LABEL_PLAYER_READY, game.guest);
        if (table.isWaitingForKickOff() && game.status == GAME_STATUS.READY)
            return naming(MUI.TOURNAMENT_STATUS_BUTTON_LABEL_PLAYER_START, game.host);
        return std::nullopt;
    }
    // An online flag can be unknown as well as true or false, which is why these tests compare
    // with a value instead of negating.
    if (game.isHostOnline == false && game.isGuestOnline == false)
        return MUI.TOURNAMENT_STATUS_BUTTON_LABEL_BOTH_ABSENT;
    // Neither player is known to be online and at least one flag is unknown. The empty text clears
    // the line instead of calling someone absent.
    if (game.isHostOnline != true && game.isGuestOnline != true)
        return "";
    if (game.isHostOnline == false)
        return naming(MUI.TOURNAMENT_STATUS_BUTTON_LABEL_OPPONENT_ABSENT, game.host);
    if (game.isGuestOnline == false)
        return naming(MUI.TOURNAMENT_STATUS_BUTTON_LABEL_OPPONENT_ABSENT, game.guest);
    // One player is online and the other's flag is unknown, so the line keeps its text.
    return std::nullopt;
}

}  // namespace

TableStatus::TableStatus(const Table& table)
    : line(add<StatusLine>(table)), table_(table),
      startButton_(addButton(startText(table), [this] { startReleased.emit(); })),
      inviteButton_(addButton(MUI.INVITE_BUTTON_LABEL, [this] { inviteReleased.emit(); })),
      joinButton_(addButton(MUI.JOIN_BUTTON_LABEL, joinAsGuest))
{
}

Button& TableStatus::addButton(std::string text, std::function<void()> action)
{
    auto& button = add<Button>({.at = screenCenter(),
                                .size = layout::mainButtonSize,
                                .images = withHighlight("btn_orange"),
                                .text = std::move(text),
                                .onRelease = std::move(action)});

    // Amber alone would melt into the wood.
    auto& rim = button.addRect(button.bounds().grown(1).size(), {}, rimColor);
    rim.setCornerRadius(1);
    // The rim is a child of the button, so it hides together with it. Left in front, it would
    // cover the image and the label.
    rim.toBack();
    button.setVisible(false);
    return button;
}

// A tournament game with an absent player does not count, even while its status is PLAYING.
// update() then falls through to the tournament texts, which can name the absent player.
bool TableStatus::showsClocks() const
{
    return table_.gameData.status == GAME_STATUS.PLAYING && (!table_.isTournamentMatch() || table_.areBothOnline());
}

void TableStatus::update()
{
    // The stake and the game time are part of the label, so it is composed again on each update.
    startButton_.setLabel(startText(table_));
    inviteButton_.setVisible(table_.is(Role::Host, GAME_STATUS.NEW));
    joinButton_.setVisible(table_.is(Role::Viewer, GAME_STATUS.NEW));
    if (showsClocks())
        showPlaying();
    else if (table_.isTournamentMatch())
        updateTournamentTable();
    else
        updateNormalTable();
}

void TableStatus::showPlaying()
{
    startButton_.setVisible(false);
    // A viewer's status and warning texts stay as they are; for the players both are cleared.
    if (table_.role == Role::Viewer)
        return;
    line.setStatus("");
    line.setWarning("");
}

// A role and status without a branch here changes nothing. That holds for a viewer in every
// status.
void TableStatus::updateNormalTable()
{
    if (table_.is(Role::Host, GAME_STATUS.NEW)) {
        startButton_.setVisible(false);
    } else if (table_.is(Role::Host, GAME_STATUS.WAITING)) {
        line.setStatus(MUI.WAIT_BUTTON_LABEL);
    } else if (table_.is(Role::Host, GAME_STATUS.READY)) {
        startButton_.setVisible(true);
        line.setStatus("");
    } else if (table_.is(Role::Guest, GAME_STATUS.WAITING)) {
        startButton_.setVisible(true);
        if (table_.isMultiSet())
            line.setWarning("<- " + MUI.WARNING_MULTISET_GAME_LABEL);
    } else if (table_.is(Role::Guest, GAME_STATUS.READY)) {
        startButton_.setVisible(false);
        line.setWarning("");
        line.setStatus(MUI.WAIT_BUTTON_LABEL);
    }
}

// Leaves the start button alone: it is made visible only for normal tables, and a tournament's
// Ready and Start are offered by TournamentPanel.
void TableStatus::updateTournamentTable()
{
    if (auto text = tournamentText(table_))
        line.setStatus(std::move(*text));
}

}  // namespace views::chess
