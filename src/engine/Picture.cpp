#include "engine/Picture.h"

#include "engine/Image.h"
#include "engine/Painting.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <unordered_map>

namespace engine {
namespace {

constexpr double cacheBytesAtDensityOne = 3 * 1024 * 1024;  // As much as four screens.
constexpr qsizetype largePictureBytes = 1'500'000;
constexpr auto resourceFormat = "png";  // Naming it spares the start the loading of every picture plug-in.
constexpr QSize largestPhoto(2048, 2048);
constexpr std::size_t smallPictureWorkers = 3;

struct Variant {
    double density;
    std::string_view suffix;
};
constexpr std::array variants{Variant{1, ""}, Variant{1.5, "@1_5x"}, Variant{2, "@2x"}, Variant{3, "@3x"},
                              Variant{4, "@4x"}};

bool isResource(const std::string& path)
{
    return !path.starts_with('/');
}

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

QImage readResource(const QString& file)
{
    QImageReader reader(file, resourceFormat);
    reader.setAutoDetectImageFormat(false);  // Else every plug-in is loaded to be asked whether it reads the format.
    QImage image = reader.read();
    image.setDevicePixelRatio(1);  // Qt takes one from a name such as "@2x", and would draw it that much smaller.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);  // In place, where scaling would make a copy.
    return image;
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

/// The decoder does not fail on such a file: it makes up the rest in grey.
bool isTruncatedJpeg(const QByteArray& bytes)
{
    constexpr QByteArrayView startOfImage = "\xFF\xD8";
    constexpr QByteArrayView startOfScan = "\xFF\xDA";
    constexpr QByteArrayView endOfImage = "\xFF\xD9";
    if (!bytes.startsWith(startOfImage))
        return false;

    // Each segment is a marker and a length. They are stepped over, since one may hold a thumbnail with its own end.
    qsizetype at = startOfImage.size();
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes.sliced(at, 2) != startOfScan) {
        const bool isPadding = bytes[at + 1] == '\xFF';
        at += isPadding ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    }
    return bytes.indexOf(endOfImage, at) < 0;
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

QImage prepare(const QImage& source, Size naturalSize, const Rendition& rendition)
{
    const QSize pixels = pixelSize(rendition.size, rendition.scale);
    if (pixels.isEmpty() || source.isNull())
        return {};
    QImage image;
    if (rendition.fixedBorder > 0) {
        image = blankImage(rendition.size, rendition.scale);
        const QSizeF natural = QSizeF(naturalSize.width, naturalSize.height) * rendition.scale;
        drawPatches(image, smoothlyScaled(source, natural.toSize()), qRound(rendition.fixedBorder * rendition.scale));
    } else {
        image = smoothlyScaled(source, pixels);
    }

    // An opaque picture is copied instead of blended.
    const bool opaque = !source.hasAlphaChannel() && rendition.tint.alpha == 1;
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (rendition.tint != palette::white)
        applyTint(image, rendition.tint);
    return image;
}

/// Touches nothing of the engine, so any thread may call it.
QImage renderResource(const std::string& file, Size natural, const Rendition& rendition)
{
    const auto& [size, scale, tint, fixedBorder] = rendition;
    const double stretch = fixedBorder > 0 ? 1 : std::max(size.width / natural.width, size.height / natural.height);
    return prepare(readResource(variantFile(file, scale * stretch)), natural, rendition);
}

qsizetype bytesOf(const Rendition& rendition)
{
    const QSize pixels = pixelSize(rendition.size, rendition.scale);
    return qsizetype{sizeof(QRgb)} * pixels.width() * pixels.height();
}

std::optional<Size> sizeFromHeader(const std::string& file, const QByteArray& format = {})
{
    QImageReader reader(toQt(file), format);
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QSize size = reader.size();
    if (size.isEmpty())
        return std::nullopt;
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return turned ? Size{size.height(), size.width()} : Size{size.width(), size.height()};
}

}  // namespace

std::optional<Size> pictureSize(const std::string& path)
{
    return isResource(path) ? runtime().pictures().naturalSize(path) : sizeFromHeader(path);
}

bool isWholePicture(const std::string& file)
{
    QFile source(toQt(file));
    return !readPhoto(file).isNull() && source.open(QIODevice::ReadOnly) && !isTruncatedJpeg(source.readAll());
}

enum class Making : std::uint8_t {
    Now,    ///< By the caller, when it asks for the picture.
    Alone,  ///< On a worker of its own, at once.
    Later,  ///< With the rest of a batch, on the few workers that it is shared among.
};

struct PictureCache::Entries {
    using Task = std::packaged_task<QImage()>;

    std::unordered_map<std::string, std::optional<Size>> sizes;
    std::unordered_map<std::string, double> finestDensities;
    QCache<QString, std::shared_future<QImage>> renditions;
    std::vector<const Image*> expected;
    std::vector<std::shared_ptr<Task>> batch;
    std::vector<std::future<void>> workers;  // Last, so that they are done before the rest goes.

    std::shared_future<QImage> find(const std::string& file, Size natural, const Rendition& rendition, Making making)
    {
        const auto& [size, scale, tint, fixedBorder] = rendition;
        const QString key = QString::asprintf("%s %g %g %g %x %g", file.c_str(), size.width, size.height, scale,
                                              toQt(tint).rgba(), fixedBorder);
        if (const auto* known = renditions.object(key))
            return *known;

        const auto make = [file, natural, rendition] { return renderResource(file, natural, rendition); };
        std::shared_future<QImage> image;
        if (making == Making::Later) {
            batch.push_back(std::make_shared<Task>(make));
            image = batch.back()->get_future().share();
        } else {
            image = std::async(making == Making::Now ? std::launch::deferred : std::launch::async, make).share();
        }
        const double density = runtime().stage().density();
        renditions.setMaxCost(static_cast<qsizetype>(cacheBytesAtDensityOne * density * density));
        renditions.insert(key, new std::shared_future(image), bytesOf(rendition));
        return image;
    }

    void startBatch()
    {
        std::erase_if(workers, [](const auto& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const std::size_t shares = std::min(batch.size(), smallPictureWorkers);
        for (std::size_t share = 0; share < shares; ++share) {
            std::vector<std::shared_ptr<Task>> tasks;
            for (std::size_t at = share; at < batch.size(); at += shares)
                tasks.push_back(batch[at]);
            workers.push_back(std::async(std::launch::async, [tasks = std::move(tasks)] {
                for (const auto& task : tasks)
                    (*task)();
            }));
        }
        batch.clear();
    }
};

PictureCache::PictureCache(std::string resourceFolder)
    : folder_(std::move(resourceFolder) + '/'), entries_(std::make_unique<Entries>())
{
}

PictureCache::~PictureCache() = default;

std::optional<Size> PictureCache::naturalSize(const std::string& path)
{
    const auto [entry, isNew] = entries_->sizes.try_emplace(path);
    if (isNew)
        entry->second = sizeFromHeader(folder_ + path, resourceFormat);
    return entry->second;
}

QImage PictureCache::render(const std::string& path, const Rendition& rendition)
{
    startExpected();  // What this waits for may be among them.
    const auto natural = naturalSize(path);
    return natural ? entries_->find(folder_ + path, *natural, rendition, Making::Now).get() : QImage();
}

double PictureCache::finestScale(const std::string& path, Size size)
{
    const auto natural = naturalSize(path);
    if (!natural || size.width <= 0 || size.height <= 0)
        return 0;
    const auto [entry, isNew] = entries_->finestDensities.try_emplace(path);
    if (isNew)
        entry->second = finestDensity(folder_ + path);
    return entry->second * std::max(natural->width / size.width, natural->height / size.height);
}

void PictureCache::expect(const Image& image)
{
    if (isResource(image.path()))
        entries_->expected.push_back(&image);
}

void PictureCache::forget(const Image& image)
{
    std::erase(entries_->expected, &image);
}

void PictureCache::startExpected()
{
    for (const Image* image : std::exchange(entries_->expected, {})) {
        const Rendition rendition{image->size(), runtime().stage().density(), image->tint(), image->fixedBorder()};
        const auto natural = naturalSize(image->path());
        if (natural && !pixelSize(rendition.size, rendition.scale).isEmpty()) {
            const bool isLarge = bytesOf(rendition) >= largePictureBytes;
            entries_->find(folder_ + image->path(), *natural, rendition, isLarge ? Making::Alone : Making::Later);
        }
    }
    if (!entries_->batch.empty())
        entries_->startBatch();
}

struct Picture::Images {
    QImage photo;
    QImage shown;
};

Picture::Picture(std::string path) : path_(std::move(path)), images_(std::make_unique<Images>())
{
    if (!isResource(path_))
        images_->photo = readPhoto(path_);
    else if (!runtime().pictures().naturalSize(path_))
        runtime().missingResource.emit(path_);
}

Picture::~Picture() = default;

void Picture::draw(QPainter& painter, const Rect& target, Color tint, double fixedBorder)
{
    auto& [photo, shown] = *images_;
    Rendition wanted{target.size(), rasterScale(painter), tint, fixedBorder};
    // Zoomed in beyond its largest file, it is enlarged as it is drawn: ahead, that would cost a frame and memory.
    if (isResource(path_) && fixedBorder == 0) {
        if (const double finest = runtime().pictures().finestScale(path_, target.size()); finest > 0)
            wanted.scale = std::min(wanted.scale, std::max(finest, runtime().stage().density()));
    }
    if (rendition_ != wanted) {
        rendition_ = wanted;
        if (isResource(path_))
            shown = runtime().pictures().render(path_, wanted);
        else if (tint == palette::white && target.width * wanted.scale > photo.width())
            shown = photo;  // Enlarging it ahead would cost memory and gain nothing.
        else
            shown = prepare(photo, {photo.width(), photo.height()}, wanted);
    }
    if (!shown.isNull())
        blit(painter, shown, target);
}

}  // namespace engine
