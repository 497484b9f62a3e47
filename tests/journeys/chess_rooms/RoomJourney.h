#pragma once

#include "core/Constants.h"
#include "core/Global.h"
#include "local_server/Server.h"
#include "local_server/chess/House.h"
#include "local_server/chess/Tables.h"
#include "support/Journey.h"

/// The user "lananh" at a Chinese chess table, with house players in the other places. Everyone has 10,000 Ruby.
/// Squares are in the host's rows and columns, whichever way the user's board is turned.
class RoomJourney : public Journey {
protected:
    using HousePlayer = local_server::chess::HousePlayer;
    using Table = local_server::chess::Table;
    using Terms = protocol::chess::CreateTable;

    static constexpr auto me = "lananh";
    static inline const Terms usualTerms{.time = 10min, .bet = 500};

    RoomJourney();

    [[nodiscard]] HousePlayer& player(const std::string& name) const;
    [[nodiscard]] HousePlayer& rival() const { return player("Rival"); }

    /// The table that was last visited.
    [[nodiscard]] Table& table() const { return *table_; }

    /// Asks to join, and waits until `room` shows the table.
    void visit(Table& table, std::string_view room);

    // Each of these ends in the user's room. The opponent is Rival.
    void host(const Terms& terms = usualTerms);
    void playAsHost(const Terms& terms = usualTerms);
    void sitAsGuest(const Terms& terms = usualTerms);
    void playAsGuest(const Terms& terms = usualTerms);

    /// Rival hosts and Other sits opposite; neither has got ready.
    void watch(const Terms& terms = usualTerms);

    /// Each of these runs on until the answers have come and the pieces are at rest.
    void settle() { wait(600ms); }
    void move(rules::chess::HostMove move);
    void rivalMoves(rules::chess::HostMove move);
    void chooseFromMenu(const std::string& row);
    void resign();
    void getMatedAsGuest();

    /// Closes the result and taps the table, which leads on.
    void tapFinishLayer();

    /// Whether each piece of the server's position is on the screen in its place.
    [[nodiscard]] testing::AssertionResult boardAgrees() const;

    /// How often the room has asked for the table by force since the link's log was cleared.
    [[nodiscard]] std::size_t refreshes() const;

    /// Sends the user an answer to a request of the chess group, or a refusal.
    void answer(protocol::Type type, base::Json data = {}, std::optional<int> tag = {});
    void refuse(protocol::Type type, protocol::Error error);

private:
    Table* table_ = nullptr;
};

using namespace Constants;
