#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/Accounts.h"
#include "views/Controls.h"

namespace gallery {
namespace {

using namespace views;

void open(Studio& studio)
{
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

    studio.link().weather = rig::Link::Weather::Silent;
    studio.tapText(MUI.FOOTBALL_BETTING_CREATE_BET);
    studio.wait(1s);
    studio.shoot("waiting");
}

const Entries entries{
    {"football-matches", matches},
    {"football-bets", bets},
};

}  // namespace
}  // namespace gallery
