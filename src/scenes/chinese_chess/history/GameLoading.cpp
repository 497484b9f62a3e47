/*
 * Fetches the steps of a finished game and hands them on as a checked replay. ask sends the
 * request, take sorts the answer into steps it holds or a file to fetch, and both paths meet in
 * check, which ends in loaded_ or in an alert. isLoaded_ makes sure that only one game is handed
 * on, whichever path finishes first.
 */
#include "scenes/chinese_chess/history/GameLoading.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/constants/Hosts.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "platform/Http.h"

namespace scenes::chess {
namespace {

using namespace Constants;
using protocol::chess::HistoryStep;

}  // namespace

GameLoading::GameLoading(protocol::Id gameId, std::function<void(views::chess::ReplayGame)> loaded,
                         std::function<void()> failed)
    : gameId_(std::move(gameId)), loaded_(std::move(loaded)), failed_(std::move(failed))
{
}

void GameLoading::ask() const
{
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME, protocol::chess::OldGameRequest{gameId_}});
}

void GameLoading::take(const protocol::ServerMessage& answer)
{
    if (answer.data.isNull() || isLoaded_)
        return;
    const auto steps = answer.dataAs<protocol::chess::StepsAnswer>();
    // An answer of this type without steps counts as an empty list, and check decides what becomes
    // of it.
    if (steps.responseType == "json")
        return check(steps.steps.value_or(std::vector<HistoryStep>{}));
    // The file's address comes from the server, so it may only name a file below the web host.
    if (steps.dataUrl && views::chess::isPlainPath(*steps.dataUrl))
        return fetch(*steps.dataUrl);
    // Reached when the answer holds no steps of its own and names no file with an acceptable path.
    report();
}

void GameLoading::fetch(const std::string& dataUrl)
{
    global().platform.http.request({.url = GAME_URL + "/" + dataUrl},
                                   {lifetime_, [this](const platform::HttpResponse& response) {
                                        const auto body =
                                            response.ok() ? base::Json::parse(response.body) : std::nullopt;
                                        // isLoaded_ is tested again here, because another answer
                                        // may have brought the game while the file was on its way.
                                        if (body && body->isArray() && !isLoaded_)
                                            check(base::fromJson<std::vector<HistoryStep>>(*body));
                                    }});
}

void GameLoading::check(const std::vector<HistoryStep>& steps)
{
    auto game = views::chess::checkSteps(steps, global().user.username);
    if (!game)
        return report();
    // Steps that lack the start still have it in the record of the list the replay was opened from.
    if (const auto& item = global().cookies.historyItemDetail; game->startAt.empty() && item && item->startAt)
        game->startAt = *item->startAt;
    // Set before the call, so that an answer taken while loaded_ runs is dropped already.
    isLoaded_ = true;
    loaded_(std::move(*game));
}

void GameLoading::report()
{
    // failed_ runs from the alert's answer and not at once, so the user can read the message
    // first.
    engine::runtime().alerts().show(
        {MUI.WARNING_LABEL, MUI.REPLAY_GAME_SHARE_ERROR_DONT_HAVE_ENOUGH_DATA, {MUI.OK_BUTTON_LABEL}},
        {lifetime_, [this](int) { failed_(); }});
}

}  // namespace scenes::chess
