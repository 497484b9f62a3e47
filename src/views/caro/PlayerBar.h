#pragma once

#include "protocol/caro/Lobby.h"
#include "views/Kit.h"

namespace views {
class Avatar;
class Label;
}  // namespace views

namespace views::caro {

/// One player's bar of a table: avatar, stone, name, Ruby, level and wins. The slot for the clocks and the status
/// controls, and the panel at the right end, are the room view's to fill.
class PlayerBar : public Group {
public:
    struct Options {
        double top = 0;
        std::string stone;  ///< "x.png" or "o.png".
        bool isTop = false;
    };

    /// The bar's height leaves the board its 350 points between the two bars and the bottom strip.
    [[nodiscard]] static double height();

    /// The middle of the slot for the clocks or the status controls, and of the panel at the right end, across.
    [[nodiscard]] static double slotX();
    [[nodiscard]] static double menuX();

    explicit PlayerBar(const Options& options);

    /// A tap anywhere on the bar that nothing on it took.
    Signal<> tapped;

    /// Before the first, the top bar shows nobody; with nobody, it says that the table waits for a guest.
    void fill(const std::optional<protocol::caro::Player>& player, int winCount);

    [[nodiscard]] Avatar& avatar() const { return avatar_; }
    [[nodiscard]] const std::string& username() const { return username_; }
    [[nodiscard]] double middle() const { return middle_; }

private:
    double middle_;
    std::string username_;
    Avatar& avatar_;
    Rectangle& cell_;
    Image& stone_;
    Label& name_;
    Image& ruby_;
    Label& money_;
    Image& medal_;
    Label& level_;
    Image& winMark_;
    Label& wins_;
    Label& vacant_;
};

}  // namespace views::caro
