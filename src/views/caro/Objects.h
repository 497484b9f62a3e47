#pragma once

#include "rules/caro/Game.h"
#include "views/Kit.h"

#include <string_view>

namespace views::caro {

/// A stone or a block mark, centred on its cell.
class Stone : public Image {
public:
    Stone(std::string name, rules::caro::Cell cell, Point at, Size size);

    /// "XChess", "OChess", "XChessBlock" or "OChessBlock".
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] rules::caro::Cell cell() const { return cell_; }

private:
    std::string name_;
    rules::caro::Cell cell_;
};

[[nodiscard]] std::string nameOf(rules::caro::Mark mark);
[[nodiscard]] std::optional<rules::caro::Mark> markOfName(std::string_view name);

/// The picture of a Caro file, such as "x.png".
[[nodiscard]] std::string caroPicture(std::string_view file);

/// The faint stone that shows where a tap will play.
[[nodiscard]] std::string previewPicture(rules::caro::Mark mark);

/// A stone of that name, or nothing for a name that is none.
Stone* create(Group& layer, std::string_view name, rules::caro::Cell cell, Point at);

/// The mark of the opening zone around a first stone of that name.
Stone& createBlockChess(Group& layer, std::string_view stoneName, rules::caro::Cell cell, Point at);

}  // namespace views::caro
