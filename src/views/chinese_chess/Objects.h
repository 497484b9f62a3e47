#pragma once

#include "rules/chess/Captured.h"
#include "views/Kit.h"

#include <optional>
#include <string>

// The pictures of a board and its pieces, from the artwork set in use, and where they stand.
namespace views::chess {

/// The colour of a piece's picture. It follows the seat, never the side of the board.
enum class Artwork { Red, Blue };

/// On every live board the host is red. A replay passes the seat it is seen from.
constexpr Artwork artworkOf(rules::Seat seat, rules::Seat redSeat = rules::Seat::Host)
{
    return seat == redSeat ? Artwork::Red : Artwork::Blue;
}

/// A file name such as "redhorse.png". Without a kind, that of the face-down picture.
[[nodiscard]] std::string pictureName(Artwork artwork, std::optional<rules::chess::Kind> kind);

/// The path of the picture that stands for an entry of the captured lists.
[[nodiscard]] std::string picturePath(const rules::chess::Captured& captured);

/// In content coordinates, like everything a board draws.
[[nodiscard]] Point centerOf(rules::chess::Square square);

/// The square whose centre is nearest, unless the point is more than half a square off the grid.
[[nodiscard]] std::optional<rules::chess::Square> squareAt(Point point);

Image& addBoardPicture(Group& layer);

/// Has the board's picture made ahead, for a screen that will show a board once it has the details.
void prepareBoardPicture();

/// Adds a piece's picture. A general always shows its face.
Image& create(Group& layer, Artwork artwork, const rules::chess::Piece& piece, rules::chess::Square square);

}  // namespace views::chess
