/*
 * Keeps the board's measures in one struct and publishes them through read-only references, so
 * readers see new values as soon as they are calculated. calculateGomokuValues replaces the whole
 * struct from a scale and from WIDTH and BOARD_IMG_Y, which must be set before it runs. Until then
 * the plain numbers read zero.
 */
#include "core/constants/Gomoku.h"

#include "core/constants/Layout.h"

namespace Constants {
namespace {

struct Measures {
    engine::Size picture;
    double border = 0;
    double pictureTop = 0;
    engine::Point gridCorner;
    double cell = 0;
    double cellCircleRadius = 0;
    double stone = 0;
    engine::Size view;
    engine::Size blackBar;
} measures;

}  // namespace

const double& GOMOKU_BOARD_IMG_WIDTH = measures.picture.width;
const double& GOMOKU_BOARD_IMG_HEIGHT = measures.picture.height;
const double& GOMOKU_BORDER = measures.border;
const double& GOMOKU_IMAGE_BOARD_X = measures.border;
const double& GOMOKU_IMAGE_BOARD_Y = measures.pictureTop;
const double& GOMOKU_BOARDX = measures.gridCorner.x;
const double& GOMOKU_BOARDY = measures.gridCorner.y;
// Cells are square, so both names follow one number.
const double& GOMOKU_ColWidth = measures.cell;
const double& GOMOKU_RowWidth = measures.cell;
const double& GOMOKU_CENTER_CELL_CIRCLE_R = measures.cellCircleRadius;
const double& GOMOKU_CHESS_WIDTH = measures.stone;
const double& GOMOKU_CHESS_HEIGHT = measures.stone;
const double& GOMOKU_BOARD_VIEW_WIDTH = measures.view.width;
const double& GOMOKU_BOARD_VIEW_HEIGHT = measures.view.height;
const double& GOMOKU_BLACKBAR_WIDTH = measures.blackBar.width;
const double& GOMOKU_BLACKBAR_HEIGHT = measures.blackBar.height;

void calculateGomokuValues(double scale)
{
    const double border = 10 * scale;
    const double cell = 42 * scale;
    // At a scale of 0.5 the picture is 320 by 349 and a cell is 21, so 15 columns take 315 of its
    // width. The circle's radius is 85 % of half a cell, here 8.925.
    measures = {.picture = {640 * scale, 698 * scale},
                .border = border,
                .pictureTop = BOARD_IMG_Y + border,
                .gridCorner = {5 * scale, 34 * scale},
                .cell = cell,
                .cellCircleRadius = cell * 0.5 * 0.85,
                .stone = 40 * scale,
                .view = {WIDTH - cell, BOARD_IMG_HEIGHT},
                .blackBar = {WIDTH, BOARD_IMG_Y}};
}

}  // namespace Constants
