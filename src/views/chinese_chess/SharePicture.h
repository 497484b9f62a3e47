#pragma once

#include "protocol/chess/Table.h"

namespace views::chess {

class Board;

/// The bytes of a PNG picture, for a post, of the board as it stands beside the players of `table`.
/// An empty seat is left blank.
[[nodiscard]] std::string captureSharePicture(Board& board, const protocol::chess::TableDetails& table);

}  // namespace views::chess
