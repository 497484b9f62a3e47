#pragma once

#include "core/Constants.h"
#include "local_server/Server.h"
#include "scenes/Navigation.h"
#include "support/Journey.h"

#include <algorithm>

/// What the journeys of both games' lobbies share: Lan Anh signs in and comes to the lobby, whose list of tables the
/// test may serve or refuse in the server's place.
class LobbyJourney : public Journey {
protected:
    LobbyJourney(protocol::Group group, std::string lobby)
        : Journey({.language = core::Language::English}), group_(group), lobby_(std::move(lobby))
    {
    }

    /// Once the greeting that covers the lobby's top has gone.
    void signInAndWait()
    {
        signIn("lananh");
        wait(4s);
    }

    void comeBack()
    {
        link().clearLog();
        scenes::sceneManager().gotoScene(lobby_, {});
        wait(1s);
    }

    /// Rows of new tables hosted by "host1", "host2" and so on, by their numbers and stakes.
    template <class Summary>
    static std::vector<Summary> rowsOf(const std::vector<std::pair<int, protocol::Money>>& numbersAndStakes)
    {
        std::vector<Summary> rows;
        for (const auto& [number, stake] : numbersAndStakes) {
            Summary& row = rows.emplace_back();
            row.id = protocol::Id(number);
            row.number = number;
            row.status = Constants::GAME_STATUS.NEW;
            row.host = {"host" + std::to_string(number)};
            row.bet = stake;
        }
        return rows;
    }

    /// Has the server answer every request of that type with `list`.
    template <class List>
    void answerAlways(protocol::Type type, List list)
    {
        server().handle(group_, {{type, [list](const auto& ask) { ask.succeed(list); }}});
    }

    void refuse(protocol::Type type, protocol::Error error)
    {
        server().handle(group_, {{type, [error](const auto& ask) { ask.fail(error); }}});
    }

    /// Taps the row of that host's locked table, and answers its prompt with `password`.
    void tryPassword(const std::string& host, const std::string& password)
    {
        tapText(host);
        type(password);
        tapPicture("btn_enter_chat.png");
    }

    /// The names on the screen that start with "host", from the top.
    static std::vector<std::string> hosts()
    {
        auto names = texts();
        std::erase_if(names, [](const std::string& text) { return !text.starts_with("host"); });
        std::ranges::sort(names, {}, [](const std::string& name) { return boxOfText(name).y; });
        return names;
    }

private:
    protocol::Group group_;
    std::string lobby_;
};
