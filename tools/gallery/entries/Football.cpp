/*
 * Walks through football betting on the local server, from the list of matches to creating, taking
 * and losing a bet. open() gives the user money, signs in and waits for the list. Other players'
 * bets are made with console commands on the server, and whether such a command comes before or
 * after the screen loads decides whether the user sees its effect.
 */
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/Accounts.h"
#include "views/Controls.h"

namespace gallery {
namespace {

using namespace views;

void open(Studio& studio)
{
    // Set before sign-in, so the client starts out with this sum.
    studio.account("lananh").money = 1'000'000;
    studio.signIn();
    global().events.GO_TO_FOOTBALL_BETTING.emit();
    studio.waitScene(Constants::SCR_FOOTBALL_BETTING);
    studio.wait(2s);
}

void matches(Studio& studio)
{
    open(studio);
    studio.shoot("upcoming");
    studio.drag({WIDTH / 2, HEIGHT - 40}, {WIDTH / 2, 80});
    studio.tapPicture("football-title-icon-plus.png");
    studio.wait(1s);
    studio.shoot("group-opened");

    studio.tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    studio.wait(2s);
    studio.shoot("finished");
    // Drags until the text for loading more is in view, ten times at most, so a list without it
    // cannot hold the run for ever. The tap below is made in either case.
    for (int drag = 0; drag < 10 && !Studio::shows(MUI.FOOT_BALL_BETTING_LOAD_MORE); ++drag)
        studio.drag({WIDTH / 2, HEIGHT - 40}, {WIDTH / 2, 80});
    studio.tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    studio.wait(1s);
    studio.shoot("more");
}

void bets(Studio& studio)
{
    open(studio);
    studio.tapText(MUI.FOOTBALL_BETTING_TOMORROW);
    studio.tapPicture("icon_star_1.png");
    studio.wait(2s);
    studio.shoot("final-result");
    studio.tapText(MUI.FOOTBALL_BETTING_OVER_UNDER);
    studio.wait(1s);
    studio.shoot("over-under");
    studio.tapPicture("add_football_ betting.png");
    studio.wait(1s);
    studio.shoot("create");
    studio.tapPicture("icon_grey_ruby.png");
    studio.shoot("stakes");
    // A second tap on the same picture puts the stakes away again before the bet is created.
    studio.tapPicture("icon_grey_ruby.png");

    // The link falls silent only now, after the screens before it have had their answers. The
    // request to create the bet gets none, which holds the waiting state for the shot.
    studio.link().weather = rig::Link::Weather::Silent;
    studio.tapText(MUI.FOOTBALL_BETTING_CREATE_BET);
    studio.wait(1s);
    studio.shoot("waiting");
}

/// A bet of the user's own, a matched one, a closed one, a cut name and a score.
void rows(Studio& studio)
{
    // open() gives "lananh" her money too, but too late for this function: her bet of 50'000 is
    // placed before open() runs.
    for (const char* name : {"lananh", "minhtri", "thuylinh"})
        studio.account(name).money = 1'000'000;
    studio.console("football-bet lananh fm03 host 50000");
    // The command returns the bet's identifier, which football-take needs to say which bet is
    // taken.
    const auto matched = studio.console("football-bet minhtri fm03 guest 200000");
    studio.console("football-take thuylinh " + matched);
    open(studio);
    // Expects the list of matches on the screen and returns to it with the back button, so that
    // the next call can find its team there.
    const auto shootBetsOf = [&](const char* team, const char* state) {
        studio.tapText(team);
        studio.wait(2s);
        studio.shoot(state);
        studio.tapPicture("btn_back.png");
        studio.wait(1s);
    };
    shootBetsOf("Đà Nẵng", "own-and-matched");
    // The match in play heads the day; its open bets can no longer be taken.
    shootBetsOf("Hà Nội", "closed");
    // Placed while the list is already open, and before the match is tapped, so that match shows
    // it when its bets are loaded.
    studio.console("football-bet minhtri fm04 host 20000");
    shootBetsOf("Thép", "long-name");

    studio.tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    studio.wait(2s);
    studio.tapText(" - ");
    studio.wait(2s);
    studio.shoot("score");
}

/// The bet at the top has been taken by another player since the list came.
void failure(Studio& studio)
{
    // Only the two other players are funded here, since open() sees to the user.
    for (const char* name : {"minhtri", "thuylinh"})
        studio.account(name).money = 1'000'000;
    const auto bet = studio.console("football-bet minhtri fm02 host 90000");
    open(studio);
    studio.tapText("Quảng Ninh");
    studio.wait(2s);
    // Must come after the user's list has loaded and before the tap: any earlier and the bet would
    // not be offered, any later and the user would win it.
    studio.console("football-take thuylinh " + bet);
    studio.tapText(MUI.FOOTBALL_BETTING_ACCEPT_BET);
    studio.wait(1s);
    studio.shoot("failed");
}

const Entries entries{
    {"football-matches", matches},
    {"football-bets", bets},
    {"football-rows", rows},
    {"football-failure", failure},
};

}  // namespace
}  // namespace gallery
