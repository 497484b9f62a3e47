#pragma once

#include "engine/Color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QImage;
class QPainter;

namespace engine {

class Image;

/// How a picture is to look on the display.
struct Rendition {
    Size size;
    double scale = 1;  ///< Pixels a point.
    Color tint = palette::white;
    double fixedBorder = 0;

    friend bool operator==(const Rendition&, const Rendition&) = default;
};

/// The pictures of the resource folder, kept ready at the sizes they were last shown in.
class PictureCache {
public:
    explicit PictureCache(std::string resourceFolder);
    ~PictureCache();

    /// The size in points; nothing when there is no such picture.
    [[nodiscard]] std::optional<Size> naturalSize(const std::string& path);
    [[nodiscard]] QImage render(const std::string& path, const Rendition& rendition);

    /// The picture if it has been made; else it is made on the workers, and `ready` is called once it is, at a frame.
    /// Since nothing stands still for it, it has the smaller share of a frame, unless an image expects it too.
    [[nodiscard]] std::optional<QImage> renderSoon(const std::string& path, const Rendition& rendition,
                                                   const std::shared_ptr<const std::function<void()>>& ready);

    /// Calls those whose pictures have been made since the last frame, as a frame starts.
    void tellReady();

    /// A frame's time for the workers is counted from the end of its painting, since the events that come before the
    /// next painting belong to that frame; a frame that paints nothing counts from its start. What the workers have of
    /// it leaves room for its painting, which comes last.
    void paintingStarts();
    void framePainted();

    /// A frame that opens a screen has heavy work of its own, to which the workers' share would add: they wait for the
    /// next frame. What is wanted at once is still made at once.
    void holdWorkersTillNextFrame();

    /// The scale at which a picture of this size has as many pixels as its largest file; 0 when there is none.
    [[nodiscard]] double finestScale(const std::string& path, Size size);

    /// Has the picture of `image` made ready on the workers as soon as the event that added it is over, at the size,
    /// tint and border that it has then, so that the first frame of its screen finds it decoded.
    void expect(const Image& image);
    void forget(const Image& image);

    /// Has a picture that is about to be shown at `size` made ready in the same way, ahead of its image, but with the
    /// smaller share of a frame that nothing waits for till its image expects it.
    void prepare(const std::string& path, Size size);

    /// Queues what was expected since the last call for a few workers, which make them at a pace that leaves each frame
    /// time for its own work. One that is wanted before its turn is made at once.
    void startExpected();

    /// Whether some of what images expected is still being made.
    [[nodiscard]] bool isMakingExpected();

private:
    struct Entries;

    std::string folder_;
    std::unique_ptr<Entries> entries_;
};

/// One use of a picture. A resource is decoded when first drawn unless its image was expected; another file at once,
/// since it may not stay. A resource that is zoomed is made anew at the new scale on the workers, and `changed` is
/// called when it is there to be drawn.
class Picture {
public:
    Picture(std::string path, std::function<void()> changed);
    ~Picture();

    void draw(QPainter& painter, const Rect& target, Color tint = palette::white, double fixedBorder = 0);

private:
    struct Images;

    [[nodiscard]] bool isMovingEnlarged(const QPainter& painter, const Rect& target);

    std::string path_;
    std::optional<Rendition> rendition_;
    std::unique_ptr<Images> images_;
    std::shared_ptr<const std::function<void()>> changed_;
};

}  // namespace engine
