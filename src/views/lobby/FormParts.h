#pragma once

#include "protocol/Types.h"
#include "views/Kit.h"

// What the dialogs that set up a table or a bet are made of.
namespace views {

inline constexpr double formControlWidth = 200;

/// Adds a panel in the middle of the screen, with a title bar at its top, and tells where the panel is.
Rect addFormPanel(Group& dialog, double height, double titleHeight, const std::string& title, double titleSize);

/// Writes the caption of the row whose middle is at `y`, and tells where the centre of its control belongs.
Point addFormRow(Group& dialog, const Rect& panel, double y, const std::string& caption);

/// The stakes that are worth offering to a user with that much Ruby: not the trifling ones, unless the user can pay
/// none of the others.
[[nodiscard]] std::vector<protocol::Money> stakesToOffer(std::vector<protocol::Money> stakes, protocol::Money money);

/// One of several boxes, of which the owner marks the chosen one. Its origin is its centre.
class ChoiceBox : public Group {
public:
    struct Options {
        Point at;
        Size size;
        std::string text;
        double markWidth = 2;
    };

    explicit ChoiceBox(const Options& options);

    /// Where a picture goes, before the text.
    [[nodiscard]] Point picturePlace() const;
    void setMarked(bool marked);

private:
    Rectangle& face_;
    double markWidth_;
};

}  // namespace views
