#include "local_server/messages/FriendPictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string_view>

namespace local_server {
namespace {

constexpr std::string_view prefix = "/sandbox/friends/";
constexpr std::string_view suffix = ".png";
constexpr int side = 100;
constexpr std::size_t longestNumber = 12;

std::string encodedPicture(unsigned long number)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(static_cast<int>(number * 47 % 360), 110, 150));
    painter.drawEllipse(0, 0, side, side);
    painter.setBrush(QColor(0xFB, 0xEC, 0xCB));
    painter.drawEllipse(QRectF(side * 0.32, side * 0.18, side * 0.36, side * 0.36));
    painter.drawChord(QRectF(side * 0.16, side * 0.58, side * 0.68, side * 0.6), 0, 180 * 16);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

HttpResponse serveFriendPicture(const HttpRequest& request)
{
    std::string_view path = request.path;
    if (!path.starts_with(prefix) || !path.ends_with(suffix))
        return HttpResponse::notFound();
    const auto number = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (number.empty() || number.size() > longestNumber ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return HttpResponse::notFound();
    return {200, "image/png", encodedPicture(std::stoul(std::string(number)))};
}

}  // namespace local_server
