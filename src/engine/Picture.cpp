#include "engine/Picture.h"

#include "engine/Image.h"
#include "engine/Painting.h"
#include "engine/PictureWorker.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/Timer.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace engine {
namespace {

constexpr double cacheBytesAtDensityOne = 3 * 1024 * 1024;  // As much as four screens.
constexpr qsizetype largePictureBytes = 1'500'000;
constexpr auto resourceFormat = "png";  // Naming it spares the start the loading of every picture plug-in.
constexpr QSize largestPhoto(2048, 2048);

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

/// What a step over the pixels of a picture is expected to cost on a worker, so that it starts only when the frame
/// has room for it. Converting and tinting touch each pixel once; scaling weighs several of the source's for each.
constexpr double convertingNanosecondsAPixel = 2;
constexpr double scalingNanosecondsAPixel = 8;

ProcessorTime stepCost(QSize pixels, double nanosecondsAPixel)
{
    return std::chrono::nanoseconds(static_cast<std::int64_t>(nanosecondsAPixel * pixels.width() * pixels.height()));
}

/// A file that the decoder reads at the pacer's pace, since it asks for a few kilobytes at a time.
class PacedFile : public QBuffer {
public:
    PacedFile(const QString& file, Pace pace) : pace_(pace)
    {
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            setData(source.readAll());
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

QImage readResource(const QString& file, Pace pace = {})
{
    std::optional<PacedFile> paced;
    if (pace.pacer)
        paced.emplace(file, pace);
    QImageReader reader;
    if (paced)
        reader.setDevice(&*paced);
    else
        reader.setFileName(file);
    reader.setFormat(resourceFormat);
    reader.setAutoDetectImageFormat(false);  // Else every plug-in is loaded to be asked whether it reads the format.
    QImage image = reader.read();
    image.setDevicePixelRatio(1);  // Qt takes one from a name such as "@2x", and would draw it that much smaller.
    if (image.hasAlphaChannel()) {
        pace.awaitShare(stepCost(image.size(), convertingNanosecondsAPixel));
        image.convertTo(QImage::Format_ARGB32_Premultiplied);  // In place, where scaling would make a copy.
    }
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

    // Each segment is a marker and a length. They are stepped over, since one may hold a thumbnail with its own
    // end.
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

/// Each step waits for the pacer's share, since none can be cut short.
QImage prepare(const QImage& source, Size naturalSize, const Rendition& rendition, Pace pace = {})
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

/// Touches nothing of the engine, so any thread may call it.
QImage renderResource(const std::string& file, Size natural, const Rendition& rendition, Pace pace)
{
    const auto& [size, scale, tint, fixedBorder] = rendition;
    const double stretch = fixedBorder > 0 ? 1 : std::max(size.width / natural.width, size.height / natural.height);
    return prepare(readResource(variantFile(file, scale * stretch), pace), natural, rendition, pace);
}

qsizetype bytesOf(const Rendition& rendition)
{
    const QSize pixels = pixelSize(rendition.size, rendition.scale);
    return qsizetype{sizeof(QRgb)} * pixels.width() * pixels.height();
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

/// Read from the first chunk of the file, which comes before the toolkit has found its reader among the plug-ins.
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

using Job = PacedJob<QImage>;

struct PictureCache::Entries {
    std::unordered_map<std::string, std::optional<Size>> sizes;
    std::unordered_map<std::string, double> finestDensities;
    QCache<QString, std::shared_ptr<Job>> renditions;
    std::vector<const Image*> expected;
    std::vector<std::pair<std::string, Size>> ahead;
    std::vector<std::pair<std::shared_ptr<Job>, std::weak_ptr<const std::function<void()>>>> awaited;
    std::vector<std::shared_ptr<Job>> making;    // What an image expected and is not made yet.
    std::vector<std::weak_ptr<Job>> unexpected;  // Queued with the smaller share, ahead of what comes next.
    bool painted = false;
    Pacer pacer;
    Workers workers;  // Last, so that they are done before the rest goes.

    Entries() = default;
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;
    ~Entries() { pacer.stop(); }

    /// A picture that is not known yet is made when it is taken, or else queued for the workers.
    std::shared_ptr<Job> find(const std::string& file, Size natural, const Rendition& rendition, bool queued)
    {
        const auto& [size, scale, tint, fixedBorder] = rendition;
        const QString key = QString::asprintf("%s %g %g %g %x %g", file.c_str(), size.width, size.height, scale,
                                              toQt(tint).rgba(), fixedBorder);
        if (const auto* known = renditions.object(key))
            return *known;

        auto job = std::make_shared<Job>(
            [file, natural, rendition](Pace pace) { return renderResource(file, natural, rendition, pace); }, pacer);
        if (queued)
            workers.add([job] { job->run(); });
        const double density = runtime().stage().density();
        renditions.setMaxCost(static_cast<qsizetype>(cacheBytesAtDensityOne * density * density));
        renditions.insert(key, new std::shared_ptr(job), bytesOf(rendition));
        return job;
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
        entry->second = resourceSize(folder_ + path);
    return entry->second;
}

QImage PictureCache::render(const std::string& path, const Rendition& rendition)
{
    startExpected();  // What this waits for may be among them.
    const auto natural = naturalSize(path);
    return natural ? entries_->find(folder_ + path, *natural, rendition, false)->take() : QImage();
}

std::optional<QImage> PictureCache::renderSoon(const std::string& path, const Rendition& rendition,
                                               const std::shared_ptr<const std::function<void()>>& ready)
{
    startExpected();
    const auto natural = naturalSize(path);
    if (!natural)
        return QImage();
    auto job = entries_->find(folder_ + path, *natural, rendition, true);
    if (job->isReady())
        return job->take();
    entries_->unexpected.push_back(job);
    auto& awaited = entries_->awaited;
    const bool isAwaited = std::ranges::any_of(awaited, [&](const auto& each) {
        return each.first == job && !each.second.owner_before(ready) && !ready.owner_before(each.second);
    });
    if (!isAwaited)
        awaited.emplace_back(std::move(job), ready);
    return std::nullopt;
}

void PictureCache::tellReady()
{
    if (!std::exchange(entries_->painted, false))
        entries_->pacer.startFrame(false);
    std::erase_if(entries_->making, [](const auto& job) { return job->isReady(); });
    std::vector<std::shared_ptr<const std::function<void()>>> calls;
    std::erase_if(entries_->awaited, [&](const auto& each) {
        if (!each.first->isReady() && !each.second.expired())
            return false;
        if (auto call = each.second.lock())
            calls.push_back(std::move(call));
        return true;
    });
    for (const auto& call : calls)
        (*call)();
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

void PictureCache::prepare(const std::string& path, Size size)
{
    entries_->ahead.emplace_back(path, size);
}

void PictureCache::startExpected()
{
    const double density = runtime().stage().density();
    struct Wanted {
        std::string path;
        Rendition rendition;
        bool expected;  ///< By an image; else asked for ahead.
    };
    std::vector<Wanted> wanted;
    for (auto& [path, size] : std::exchange(entries_->ahead, {}))
        wanted.push_back({std::move(path), Rendition{size, density}, false});
    for (const Image* image : std::exchange(entries_->expected, {}))
        wanted.push_back({image->path(), {image->size(), density, image->tint(), image->fixedBorder()}, true});
    // The largest first, since they take the most frames.
    std::ranges::stable_sort(wanted, std::greater{}, [](const auto& each) { return bytesOf(each.rendition); });
    for (const auto& [path, rendition, expected] : wanted) {
        const auto natural = naturalSize(path);
        if (!natural || !isResource(path) || pixelSize(rendition.size, rendition.scale).isEmpty())
            continue;
        auto job = entries_->find(folder_ + path, *natural, rendition, true);
        if (job->isReady())
            continue;
        if (!expected) {
            entries_->unexpected.push_back(std::move(job));
            continue;
        }
        // One worker makes them in turn: what was queued before it, it waits for, and that has the full share too.
        for (const auto& queued : std::exchange(entries_->unexpected, {})) {
            if (const auto before = queued.lock())
                before->expect();
        }
        job->expect();
        entries_->making.push_back(std::move(job));
    }
}

void PictureCache::paintingStarts()
{
    entries_->pacer.startPainting();
}

void PictureCache::framePainted()
{
    entries_->painted = true;
    entries_->pacer.startFrame(true);
}

void PictureCache::holdWorkersTillNextFrame()
{
    entries_->pacer.holdTillNextFrame();
}

bool PictureCache::isMakingExpected()
{
    startExpected();
    std::erase_if(entries_->making, [](const auto& job) { return job->isReady(); });
    return !entries_->making.empty();
}

struct Picture::Images {
    QImage photo;
    QImage shown;
    std::optional<QTransform> lastOnWindow;  ///< How it was drawn in the window's last painting of it.
    Timer settling;
};

/// A picture that is enlarged as it is drawn, as a zoomed board's paper is, costs a smoothed stretch of every pixel
/// that it covers. While it moves in the window, at each step of a drag or a pinch, it is stretched without smoothing,
/// which the eye cannot tell in motion, and the frame after it comes to rest draws it smoothly again. A picture taken
/// of the screen is always smooth.
bool Picture::isMovingEnlarged(const QPainter& painter, const Rect& target)
{
    Images& images = *images_;
    if (painter.device()->devType() != QInternal::Widget)
        return false;
    const QTransform toPixels = painter.combinedTransform();
    const bool moved = images.lastOnWindow && *images.lastOnWindow != toPixels;
    images.lastOnWindow = toPixels;
    const double pixels = std::sqrt(std::abs(toPixels.determinant()));
    const bool enlarged =
        target.width * pixels > images.shown.width() + 1 && target.height * pixels > images.shown.height() + 1;
    if (!moved || !enlarged)
        return false;
    images.settling.once(Duration{}, [changed = changed_] { (*changed)(); });
    return true;
}

Picture::Picture(std::string path, std::function<void()> changed)
    : path_(std::move(path)), images_(std::make_unique<Images>()),
      changed_(std::make_shared<const std::function<void()>>(std::move(changed)))
{
    if (!isResource(path_))
        images_->photo = readPhoto(path_);
    else if (!runtime().pictures().naturalSize(path_))
        runtime().missingResource.emit(path_);
}

Picture::~Picture() = default;

void Picture::draw(QPainter& painter, const Rect& target, Color tint, double fixedBorder)
{
    auto& photo = images_->photo;
    auto& shown = images_->shown;
    Rendition wanted{target.size(), rasterScale(painter), tint, fixedBorder};
    // Zoomed in beyond its largest file, it is enlarged as it is drawn: ahead, that would cost a frame and memory.
    if (isResource(path_) && fixedBorder == 0) {
        if (const double finest = runtime().pictures().finestScale(path_, target.size()); finest > 0)
            wanted.scale = std::min(wanted.scale, std::max(finest, runtime().stage().density()));
    }
    const auto isRezoomed = [&] {
        return rendition_ && !shown.isNull() && rendition_->size == wanted.size && rendition_->tint == wanted.tint &&
               rendition_->fixedBorder == wanted.fixedBorder;
    };
    if (rendition_ != wanted && isResource(path_) && isRezoomed()) {
        // One that is being zoomed is made anew on the workers, and is stretched as it is till then.
        if (auto image = runtime().pictures().renderSoon(path_, wanted, changed_)) {
            rendition_ = wanted;
            shown = std::move(*image);
        }
    } else if (rendition_ != wanted) {
        rendition_ = wanted;
        if (isResource(path_))
            shown = runtime().pictures().render(path_, wanted);
        else if (tint == palette::white && target.width * wanted.scale > photo.width())
            shown = photo;  // Enlarging it ahead would cost memory and gain nothing.
        else
            shown = prepare(photo, {photo.width(), photo.height()}, wanted);
    }
    if (!shown.isNull())
        blit(painter, shown, target, !isMovingEnlarged(painter, target));
}

}  // namespace engine
