/*
 * Lays prints out row by row in equal cells, each picture scaled to one width beneath its caption,
 * and saves the sheet as a single image.
 */
#include "gallery/ContactSheet.h"

#include <QImage>
#include <QPainter>

#include <stdexcept>

namespace gallery {
namespace {

constexpr int gap = 8;
constexpr int captionSize = 12;
constexpr int captionHeight = 2 * captionSize + 6;  // A long name goes on at a hyphen.
constexpr double tallestShape = 568.0 / 320;
constexpr QRgb paper = 0x50545a;

}  // namespace

void writeContactSheet(const std::string& file, const std::vector<Print>& prints, int columns, int width)
{
    const int count = static_cast<int>(prints.size());
    // At a width of 160 a cell is 168 by 322: 284 for the picture, 30 for the caption and 8 for
    // the gap.
    const QSize cell(width + gap, qRound(width * tallestShape) + captionHeight + gap);
    // Rows are rounded up: 5 prints in 4 columns make (5 + 3) / 4 = 2. The extra gap closes the
    // right and bottom edges. `columns` must not be 0.
    QImage sheet(std::min(count, columns) * cell.width() + gap, (count + columns - 1) / columns * cell.height() + gap,
                 QImage::Format_RGB32);
    sheet.fill(paper);

    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(captionSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int index = 0; const Print& print : prints) {
        const QPoint corner(gap + index % columns * cell.width(), gap + index / columns * cell.height());
        const QImage picture(QString::fromStdString(print.file));
        painter.drawText(QRect(corner, QSize(width, captionHeight)), Qt::TextWordWrap | Qt::AlignBottom,
                         QString::fromStdString(print.caption));
        painter.drawImage(corner + QPoint(0, captionHeight), picture.scaledToWidth(width, Qt::SmoothTransformation));
        ++index;
    }
    if (!sheet.save(QString::fromStdString(file)))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace gallery
