#pragma once

#include "protocol/caro/Lobby.h"
#include "views/Kit.h"

#include <set>

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views::caro {

/// A tall panel that hangs from the top bar over the board, with a list of users: level and name over the Ruby.
class PeoplePanel : public Group {
public:
    static constexpr Size size{110, 230};

    /// `right` is the panel's right edge and `top` its top.
    PeoplePanel(double right, double top);

protected:
    /// A row of a user, 30 points high.
    static void drawPerson(const engine::Row& row, const protocol::caro::Player& person);

    [[nodiscard]] engine::ListView& list() const { return list_; }

private:
    virtual void drawRow(const engine::Row& row) = 0;

    engine::ListView& list_;
};

/// The viewers of a table. Its rows take no touches.
class ViewerPanel : public PeoplePanel {
public:
    ViewerPanel(double right, double top, std::vector<protocol::caro::Player> viewers);

    void update(std::vector<protocol::caro::Player> viewers);

private:
    void drawRow(const engine::Row& row) override;

    std::vector<protocol::caro::Player> viewers_;
};

/// The users whom a lone host may invite, after a first row with the button that invites them all. It opens empty.
class InvitePanel : public PeoplePanel {
public:
    InvitePanel(double right, double top);

    /// A row not yet invited was touched.
    Signal<std::string> inviteEvent;
    Signal<> inviteAllEvent;

    /// Replaces the rows, and with them the marks of those invited.
    void update(std::vector<protocol::caro::Player> invitees);

    [[nodiscard]] bool isInvited(std::size_t index) const { return invited_.contains(index); }

private:
    void drawRow(const engine::Row& row) override;
    void touched(std::size_t index);

    std::vector<protocol::caro::Player> invitees_;
    std::set<std::size_t> invited_;  ///< Rows, from 1 after the invite-all row.
};

}  // namespace views::caro
