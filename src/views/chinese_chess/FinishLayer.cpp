/*
 * Covers the room once a game is over, with the result on top and, for players, an announcement
 * above the board. Each touch on the cover raises `CloseFinishDialog`; outside the break between
 * the games of a set, the end of the touch also leads on to a restart, a change of role or the
 * lobby. During the break the layer only counts down. It changes nothing in the room itself but
 * raises events for it.
 */
#include "views/chinese_chess/FinishLayer.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "engine/Alerts.h"
#include "protocol/chess/Room.h"
#include "views/chinese_chess/ResultPopup.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

using Constants::GROUP, Constants::MUI, Constants::TYPE;
using protocol::Role;

/// A little under a second, so that the count is over before the server starts the game.
constexpr auto breakStep = 900ms;
constexpr double announcementHeight = 30;
constexpr int okButton = 2;

std::string breakText(std::chrono::seconds left)
{
    return MUI.NEWGAME_MUTIL_SET_WARNING_LABEL + std::to_string(left.count()) + "s";
}

/// Shares nothing while a seat is empty: the post would name nobody.
void shareEndGame(const Table& table)
{
    if (table.top.username.empty() || table.bottom.username.empty())
        return;
    global().network->tcpSend({GROUP.COMMON, TYPE.SHARE_END_GAME,
                               protocol::chess::ShareEndGame{.tableId = table.gameData.id,
                                                             .player1ChineseChessLevel = table.top.level,
                                                             .player1Username = table.top.username,
                                                             .player1Avatar = table.top.avatar,
                                                             .player2ChineseChessLevel = table.bottom.level,
                                                             .player2Username = table.bottom.username,
                                                             .player2Avatar = table.bottom.avatar}});
}

}  // namespace

// It counts as between games only if the table plays several and a break is left. With a break of
// 0 s the layer behaves as after a single game.
FinishLayer::FinishLayer(const Table& table, const Outcome& outcome, const RoomSignal& events)
    : events_(events), roleSwitch_(outcome.roleSwitch), isBetweenGames_(table.isMultiSet() && outcome.breakTime > 0s)
{
    // Added first, so that it lies under the announcement and the result. It begins below the top
    // bar, which stays uncovered.
    auto& catcher = addRect({WIDTH, HEIGHT}, {0, layout::barHeight}, palette::clear, anchor::TopLeft);
    catcher.touch.listen(lifetime(), [this](const Touch& touch) { return follow(touch); });
    if (table.role != Role::Viewer)
        addAnnouncement(outcome.breakTime);
    addResult(table, outcome);
}

void FinishLayer::addAnnouncement(std::chrono::seconds breakTime)
{
    const Point at{WIDTH / 2, layout::topStripMiddle()};

    // From one count to the other, so that no half of a clock looks out on a wide screen.
    addRect({layout::winCountLeft() - layout::viewerCountEnd, announcementHeight}, {layout::viewerCountEnd, at.y},
            palette::black, anchor::CenterLeft);
    auto& label =
        add<Text>({.text = MUI.TAP_TO_RESTART_TITLE, .at = at, .font = {.size = 14}, .color = layout::orange});
    // Without a break the prompt to restart stays as it is and no timer runs.
    if (breakTime <= 0s)
        return;

    breakLeft_ = breakTime;
    label.setText(breakText(breakLeft_));
    // The text is written before the count drops. With 10 s, the first tick writes 10s, the tenth
    // 1s, and the eleventh, after 9.9 seconds, the notice that the game begins, and stops the
    // timer.
    breakTimer_.every(breakStep, [this, &label] {
        if (breakLeft_ > 0s) {
            label.setText(breakText(breakLeft_--));
        } else {
            label.setText(MUI.NEWGAME_MUTIL_SET_BEGINNING_LABEL);
            breakTimer_.stop();
        }
    });
}

void FinishLayer::addResult(const Table& table, const Outcome& outcome)
{
    auto& popup = add<ResultPopup>(table, outcome);
    // The listener keeps a reference to `table`, which must therefore outlive the popup. Either
    // choice closes the popup; sharing comes first.
    popup.popupEvent.listen(lifetime(), [&popup, &table](ResultPopup::Choice choice) {
        if (choice == ResultPopup::Choice::Share)
            shareEndGame(table);
        popup.removeSelf();
    });
}

bool FinishLayer::follow(const Touch& touch)
{
    events_.emit(RoomAction::CloseFinishDialog);
    // False lets the touch pass on, and nothing is offered, as the next game needs no choice from
    // the user.
    if (isBetweenGames_)
        return false;
    // A listener of the event above may have removed the layer, and then no further event or
    // question may follow.
    if (touch.ended() && lifetime().alive())
        leadOn();
    return true;
}

// `None` and `Guest` act at once, while the roles that need the user's consent go through
// `suggest`. A viewer is offered nothing.
void FinishLayer::leadOn()
{
    switch (roleSwitch_) {
    case Role::None: return events_.emit(RoomAction::RestartMatch);
    case Role::Guest: return events_.emit(RoomAction::SwitchRoleToHost);
    case Role::SwitchGuestToHost:
        return suggest(MUI.SUGGEST_GUEST_SWITCH_TO_HOST_WHEN_HOST_NOT_ENOUGH_RUBY, RoomAction::SwitchRoleToHost);
    case Role::SwitchToViewer:
    case Role::Host: return suggest(MUI.SUGGEST_SWITCH_ROLE_TO_VIEWER, RoomAction::SwitchRoleToViewer);
    case Role::Viewer: return;
    }
}

void FinishLayer::suggest(const std::string& message, RoomAction switchRole)
{
    // Any answer but the second button, OK, leads to the lobby, so the user does not stay in the
    // old role. The answer is tied to the layer's lifetime because it uses `events_`.
    const auto answer = [this, switchRole](int button) {
        events_.emit(button == okButton ? switchRole : RoomAction::GotoLobby);
    };
    engine::runtime().alerts().show(
        {MUI.SUGGEST_SWITCH_ROLE_LABEL, message, {{MUI.EXIT_BUTTON_LABEL, MUI.OK_BUTTON_LABEL}, okButton}},
        {lifetime(), answer});
}

}  // namespace views::chess
