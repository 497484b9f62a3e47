#pragma once

#include "views/Button.h"

namespace views::tournament {

/// A congratulation card over a dark veil, with a close button and a share button, that keeps every touch from the
/// screen below.
class SharingCard : public Group {
public:
    struct Options {
        std::string card;  ///< The picture's file name.
        std::string shareLabel;
        StateColors shareColor;
    };

    static constexpr Size CARD{290, 332};

    explicit SharingCard(const Options& options);

    Signal<> closed;
    Signal<> shared;

    /// A line centred across the screen, `offset` below the screen's centre; it wraps at `wrap`, by default the card's
    /// width less 40.
    Text& addLine(std::string text, double offset, double size, Color color, std::optional<double> wrap = {});
};

}  // namespace views::tournament
