/*
 * Maps marks to stone names and picture files, and adds stones and block marks to a board layer.
 * The Stone constructor works out its picture from its name, so create and createBlockChess need
 * only pass a name and a cell. The name is also kept as text, so markOfName can later turn a
 * played stone's name back into its mark.
 */
#include "views/caro/Objects.h"

#include "core/Constants.h"
#include "core/constants/Gomoku.h"

namespace views::caro {
namespace {

using rules::caro::Mark;

Size stoneSize()
{
    return {Constants::GOMOKU_CHESS_WIDTH, Constants::GOMOKU_CHESS_HEIGHT};
}

}  // namespace

// The base Image is built before the members, so the name is still whole when the picture is
// chosen and is moved from only afterwards. The "Block" ending is tested first, which gives both
// block names the same picture; a name that matches neither test gets "o.png".
Stone::Stone(std::string name, rules::caro::Cell cell, Point at, Size size)
    : Image(caroPicture(name.ends_with("Block")          ? "block.png"
                        : name == Constants::XCHESS_NAME ? "x.png"
                                                         : "o.png"),
            size, at),
      name_(std::move(name)), cell_(cell)
{
}

std::string nameOf(Mark mark)
{
    return mark == Mark::X ? Constants::XCHESS_NAME : Constants::OCHESS_NAME;
}

// Accepts just the two played-stone names. A block mark's name yields nothing, so block marks are
// never taken for moves.
std::optional<Mark> markOfName(std::string_view name)
{
    if (name == Constants::XCHESS_NAME)
        return Mark::X;
    if (name == Constants::OCHESS_NAME)
        return Mark::O;
    return std::nullopt;
}

std::string caroPicture(std::string_view file)
{
    return std::string(Constants::GOMOKU_R).append(file);
}

std::string previewPicture(Mark mark)
{
    return caroPicture(mark == Mark::X ? "x_hl.png" : "o_hl.png");
}

// Block names fail this check too, so block marks must go through createBlockChess. The layer is
// left unchanged when the result is null.
Stone* create(Group& layer, std::string_view name, rules::caro::Cell cell, Point at)
{
    if (!markOfName(name))
        return nullptr;
    return &layer.add<Stone>(std::string(name), cell, at, stoneSize());
}

Stone& createBlockChess(Group& layer, std::string_view stoneName, rules::caro::Cell cell, Point at)
{
    // There is no null result here: a name other than X's gives O's block mark.
    const char* name =
        stoneName == Constants::XCHESS_NAME ? Constants::XCHESS_BLOCK_NAME : Constants::OCHESS_BLOCK_NAME;
    return layer.add<Stone>(name, cell, at, stoneSize());
}

}  // namespace views::caro
