#pragma once

#include "protocol/chess/Player.h"
#include "protocol/chess/SideBets.h"
#include "views/Dialog.h"

#include <variant>

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views {
class Label;
}

namespace views::chess {

/// The full-screen list of a table's side bets, where viewers offer, withdraw and take them and the two players only
/// look. It changes nothing by itself: the room sends what it reports, and tells it of the server's answers.
class BettingViewerPopup : public Dialog {
public:
    using Bet = protocol::chess::ViewerBet;
    using Player = protocol::chess::Player;

    /// The back arrow.
    struct Cancel {};

    struct CreateBet {
        std::string betForUser;
        protocol::Money amount = 0;
    };

    /// The user withdraws their own offer.
    struct CancelBet {
        protocol::Id betId;
    };

    /// The user takes another viewer's offer.
    struct ConfirmBet {
        protocol::Id betId;
    };

    using Event = std::variant<Cancel, CreateBet, CancelBet, ConfirmBet>;

    /// Visible and empty. The room shows and hides it with `setVisible`.
    BettingViewerPopup();

    Signal<Event> popupEvent;

    /// An absent player leaves the name shown before. A user who was once a player here cannot bet.
    void setHost_Guest_Viewer_Objects(std::optional<Player> host, std::optional<Player> guest);
    void setNext_And_Current_Bet_List(std::vector<Bet> next, std::vector<Bet> current);

    /// The amount that a new offer starts with.
    void setBetTable(protocol::Money stake) { tableStake_ = stake; }

    /// While the user has an open offer they cannot make another.
    void setStatusBettingViewer(bool hasOpenOffer);

    /// Puts a new offer first, also into an empty list.
    void addBetItem(Bet offer);

    // These three change the bets on the next game, and do nothing when they find no such bet.
    void removeBetItem(const protocol::Id& betId);
    void updateItemHandShake(const protocol::chess::BetTaken& taken);
    void removeItemBetWhenViewerLeave(const std::string& username);

    /// For the back key: closes the dialog for a new offer, or else does what the back arrow does.
    void goBack();

private:
    void addTopBar();
    void openCreateDialog();
    void removeFromNext(std::vector<Bet>::iterator bet);
    void reload();
    void drawRow(const engine::Row& row);
    void createItemBet(Group& row, const Bet& bet, bool isTaken);
    void addAction(Group& row, Point at, const Bet& offer);

    std::optional<Player> host_;
    std::optional<Player> guest_;
    std::vector<Bet> next_;
    std::vector<Bet> current_;
    protocol::Money tableStake_ = 0;
    bool isPlayer_ = false;
    bool hasOpenOffer_ = false;
    Handle<Dialog> createBettingDialog_;
    Group* createBet_ = nullptr;
    Label* createLabel_ = nullptr;
    Label* hostName_ = nullptr;
    Label* guestName_ = nullptr;
    engine::ListView* listItemInfo_ = nullptr;
};

}  // namespace views::chess
