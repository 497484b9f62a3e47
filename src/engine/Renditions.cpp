#include "engine/Renditions.h"

#include "engine/Painting.h"
#include "engine/PngDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr qsizetype largePictureBytes = 1'500'000;
constexpr auto resourceFormat = "png";  // Naming it spares the start the loading of every picture plug-in.
constexpr QSize largestPhoto(2048, 2048);

struct Variant {
    double density;
    std::string_view suffix;
};
constexpr std::array variants{Variant{1, ""}, Variant{1.5, "@1_5x"}, Variant{2, "@2x"}, Variant{3, "@3x"},
                              Variant{4, "@4x"}};

/// The smallest variant that need not be enlarged, or else the largest there is.
QString variantFile(const std::string& file, double density)
{
    const auto extension = std::min(file.rfind('.'), file.size());
    QString chosen;
    for (const auto& variant : variants) {
        const QString candidate = toQt(std::string(file).insert(extension, variant.suffix));
        if (!QFileInfo::exists(candidate))
            continue;
        chosen = candidate;
        if (variant.density >= density - 0.01)
            break;
    }
    return chosen;
}

/// What a step over the pixels of a picture is expected to cost on a worker, so that it starts only when the frame
/// has room for it. Converting and tinting touch each pixel once; scaling weighs several of the source's for each.
constexpr double convertingNanosecondsAPixel = 2;
constexpr double scalingNanosecondsAPixel = 8;

ProcessorTime stepCost(QSize pixels, double nanosecondsAPixel)
{
    return std::chrono::nanoseconds(static_cast<std::int64_t>(nanosecondsAPixel * pixels.width() * pixels.height()));
}

/// A file that the toolkit's decoder reads at the pacer's pace, since it asks for a few kilobytes at a time.
class PacedFile : public QBuffer {
public:
    PacedFile(const QByteArray& bytes, Pace pace) : pace_(pace)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

private:
    qint64 readData(char* data, qint64 size) override
    {
        pace_.awaitShare();
        return QBuffer::readData(data, size);
    }

    Pace pace_;
};

QImage readResource(const QString& file, Pace pace)
{
    QFile source(file);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (auto image = decodePng({bytes.constData(), static_cast<std::size_t>(bytes.size())}, pace))
        return *std::move(image);

    PacedFile paced(bytes, pace);
    QImageReader reader(&paced, resourceFormat);
    reader.setAutoDetectImageFormat(false);  // Else every plug-in is loaded to be asked whether it reads the format.
    QImage image = reader.read();
    image.setDevicePixelRatio(1);  // Qt takes one from a name such as "@2x", and would draw it that much smaller.
    if (image.hasAlphaChannel()) {
        pace.awaitShare(stepCost(image.size(), convertingNanosecondsAPixel));
        image.convertTo(QImage::Format_ARGB32_Premultiplied);  // In place, where scaling would make a copy.
    }
    return image;
}

QImage smoothlyScaled(const QImage& source, QSize size)
{
    if (size == source.size())
        return source;

    // Averaging is slow, and a backdrop that shrinks only a little looks no different when it is interpolated.
    constexpr double slightShrinking = 0.75;
    const QSize least = source.size() * slightShrinking;
    const bool isBackdrop = !source.hasAlphaChannel() && source.sizeInBytes() >= largePictureBytes;
    if (!isBackdrop || size.width() < least.width() || size.height() < least.height())
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage scaled(size, QImage::Format_RGB32);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), source);
    return scaled;
}

/// Fills `target` from the nine patches of `source`, whose borders are as wide in both.
void drawPatches(QImage& target, const QImage& source, int wantedBorder)
{
    const auto cuts = [wantedBorder](int length, int otherLength) {
        const int border = std::min(wantedBorder, (std::min(length, otherLength) - 1) / 2);
        return std::array{0, border, length - border, length};
    };
    const auto patch = [](const auto& xs, const auto& ys, std::size_t column, std::size_t row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    const auto fromX = cuts(source.width(), target.width());
    const auto fromY = cuts(source.height(), target.height());
    const auto toX = cuts(target.width(), source.width());
    const auto toY = cuts(target.height(), source.height());

    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawImage(patch(toX, toY, column, row), source, patch(fromX, fromY, column, row));
    }
}

void applyTint(QImage& image, Color tint)
{
    const auto times = [&tint](int channel, float factor) {
        return static_cast<int>(static_cast<float>(channel) * factor * tint.alpha);
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [&](QRgb pixel) {
            return qRgba(times(qRed(pixel), tint.red), times(qGreen(pixel), tint.green), times(qBlue(pixel), tint.blue),
                         times(qAlpha(pixel), 1));
        });
    }
}

}  // namespace

bool isResource(const std::string& path)
{
    return !path.starts_with('/');
}

/// The density of the largest variant there is; 0 when there is none.
double finestDensity(const std::string& file)
{
    const auto extension = std::min(file.rfind('.'), file.size());
    for (auto variant = variants.rbegin(); variant != variants.rend(); ++variant) {
        if (QFileInfo::exists(toQt(std::string(file).insert(extension, variant->suffix))))
            return variant->density;
    }
    return 0;
}

QImage readPhoto(const std::string& file)
{
    QImageReader reader(toQt(file));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.boundedTo(largestPhoto) != size)
        reader.setScaledSize(size.scaled(largestPhoto, Qt::KeepAspectRatio));
    return reader.read();
}

bool isTruncatedJpeg(const QByteArray& bytes)
{
    constexpr QByteArrayView startOfImage = "\xFF\xD8";
    constexpr QByteArrayView startOfScan = "\xFF\xDA";
    constexpr QByteArrayView endOfImage = "\xFF\xD9";
    if (!bytes.startsWith(startOfImage))
        return false;

    // Each segment is a marker and a length. They are stepped over, since one may hold a thumbnail with its own
    // end.
    qsizetype at = startOfImage.size();
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes.sliced(at, 2) != startOfScan) {
        const bool isPadding = bytes[at + 1] == '\xFF';
        at += isPadding ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    }
    return bytes.indexOf(endOfImage, at) < 0;
}

QImage prepare(const QImage& source, Size naturalSize, const Rendition& rendition, Pace pace)
{
    const QSize pixels = pixelSize(rendition.size, rendition.scale);
    if (pixels.isEmpty() || source.isNull())
        return {};
    const auto scaling = [&](QSize size) { return stepCost(size.expandedTo(source.size()), scalingNanosecondsAPixel); };
    QImage image;
    if (rendition.fixedBorder > 0) {
        const QSize natural = (QSizeF(naturalSize.width, naturalSize.height) * rendition.scale).toSize();
        pace.awaitShare(scaling(natural));
        const QImage scaled = smoothlyScaled(source, natural);
        pace.awaitShare(scaling(pixels));
        image = blankImage(rendition.size, rendition.scale);
        drawPatches(image, scaled, qRound(rendition.fixedBorder * rendition.scale));
    } else {
        pace.awaitShare(scaling(pixels));
        image = smoothlyScaled(source, pixels);
    }

    // An opaque picture is copied instead of blended.
    const bool opaque = !source.hasAlphaChannel() && rendition.tint.alpha == 1;
    const auto format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (image.format() != format) {
        pace.awaitShare(stepCost(pixels, convertingNanosecondsAPixel));
        image.convertTo(format);
    }
    if (rendition.tint != palette::white) {
        pace.awaitShare(stepCost(pixels, convertingNanosecondsAPixel));
        applyTint(image, rendition.tint);
    }
    return image;
}

QImage renderResource(const std::string& file, Size natural, const Rendition& rendition, Pace pace)
{
    const auto& [size, scale, tint, fixedBorder] = rendition;
    const double stretch = fixedBorder > 0 ? 1 : std::max(size.width / natural.width, size.height / natural.height);
    return prepare(readResource(variantFile(file, scale * stretch), pace), natural, rendition, pace);
}

std::int64_t bytesOf(const Rendition& rendition)
{
    const QSize pixels = pixelSize(rendition.size, rendition.scale);
    return std::int64_t{sizeof(QRgb)} * pixels.width() * pixels.height();
}

std::optional<Size> sizeFromHeader(const std::string& file)
{
    QImageReader reader(toQt(file));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isEmpty())
        return std::nullopt;
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return turned ? Size{size.height(), size.width()} : Size{size.width(), size.height()};
}

std::optional<Size> resourceSize(const std::string& file)
{
    constexpr QByteArrayView signature = "\x89PNG\r\n\x1a\n";
    constexpr QByteArrayView firstChunk = "IHDR";
    constexpr qsizetype chunkAt = 12;
    constexpr qsizetype sizeAt = 16;
    QFile png(toQt(file));
    const QByteArray header = png.open(QIODevice::ReadOnly) ? png.read(sizeAt + 8) : QByteArray();
    if (header.size() < sizeAt + 8 || !header.startsWith(signature) || header.sliced(chunkAt, 4) != firstChunk)
        return std::nullopt;
    const auto width = qFromBigEndian<quint32>(header.constData() + sizeAt);
    const auto height = qFromBigEndian<quint32>(header.constData() + sizeAt + 4);
    if (width == 0 || height == 0)
        return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace engine
