#include "engine/Picture.h"

#include "engine/Image.h"
#include "engine/Painting.h"
#include "engine/PictureWorker.h"
#include "engine/Renditions.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/Timer.h"

#include <QCache>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace engine {
namespace {

constexpr Duration settlingTime = 150ms;
constexpr double cacheBytesAtDensityOne = 3 * 1024 * 1024;  // As much as four screens.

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
/// which the eye cannot tell in motion, and once it has rested for `settlingTime` it is drawn smoothly again: a finger
/// often stops for a frame or two in the middle of a motion, and smoothing the picture at each of those stops would
/// cost each a heavy frame. A picture taken of the screen is always smooth.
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
    if (!enlarged)
        return false;
    if (moved)
        images.settling.once(settlingTime, [changed = changed_] { (*changed)(); });
    return images.settling.isActive();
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
