/*
 * Asks the server for a picture and, when it comes, posts it to Facebook with a link to the
 * tournament. Requests come from the information tab's two share buttons and, through
 * `shareInformation`, from `Registration`. Both kinds of answer end in `post`, which tells them
 * apart by their type.
 */
#include "scenes/tournament/Sharing.h"

#include "core/Constants.h"
#include "core/Sharing.h"
#include "core/TournamentUtil.h"
#include "core/constants/Hosts.h"
#include "scenes/tournament/DetailDisplay.h"
#include "scenes/tournament/TournamentLink.h"

namespace scenes::tournament {
namespace {

using namespace Constants;
using Action = views::tournament::InformationTab::Action;

}  // namespace

Sharing::Sharing(const TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display)
    : state_(state), link_(link)
{
    link.on(TYPE.SHARE_TOURNAMENT_INFO, [this](const ServerMessage& answer) { post(answer); });
    link.on(TYPE.SHARE_TOURNAMENT_RESULT, [this](const ServerMessage& answer) { post(answer); });
    display.informationActed.listen(lifetime_, [this](Action action) {
        if (action == Action::SHARE)
            shareInformation();
        else if (action == Action::SHARE_RESULT)
            link_.sendWithLanguage(TYPE.SHARE_TOURNAMENT_RESULT);
    });
}

void Sharing::shareInformation() const
{
    link_.sendWithLanguage(TYPE.SHARE_TOURNAMENT_INFO);
}

void Sharing::post(const ServerMessage& answer) const
{
    const auto* detail = state_.detail();
    const auto picture = answer.data.asString();
    // All three are needed: the answer must have succeeded, the detail gives the name and the id,
    // and the picture's path must be a string.
    if (!answer.succeeded() || !detail || !picture)
        return;
    const bool result = answer.type == TYPE.SHARE_TOURNAMENT_RESULT;
    const auto name = TournamentUtil::getTournamentName(detail->names);
    // For a tournament with id 42 the link ends in `/#tournaments/42`. The picture's path is
    // relative to the same host.
    platform::FeedPost post{
        .link = GAME_URL + "/#tournaments/" + detail->id.text(),
        .title = name,
        .description = std::string(result ? MUI.TOURNAMENT_GAME_SHARING_RESULT : MUI.TOURNAMENT_GAME_SHARING_INFO),
        .picture = GAME_URL + "/" + *picture};
    // A post about the result goes out without these two fields.
    if (!result) {
        post.name = name;
        post.caption = GAME_URL;
    }
    core::shareOnFacebook(std::move(post));
}

}  // namespace scenes::tournament
