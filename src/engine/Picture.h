#pragma once

#include "engine/Color.h"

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

    /// The scale at which a picture of this size has as many pixels as its largest file; 0 when there is none.
    [[nodiscard]] double finestScale(const std::string& path, Size size);

    /// Has the picture of `image` made ready on the workers as soon as the event that added it is over, at the size,
    /// tint and border that it has then, so that the first frame of its screen finds it decoded.
    void expect(const Image& image);
    void forget(const Image& image);

    /// Starts what was expected since the last call: each large picture on a worker of its own, the small ones shared
    /// among a few.
    void startExpected();

private:
    struct Entries;

    std::string folder_;
    std::unique_ptr<Entries> entries_;
};

/// One use of a picture. A resource is decoded when first drawn unless its image was expected; another file at once,
/// since it may not stay.
class Picture {
public:
    explicit Picture(std::string path);
    ~Picture();

    void draw(QPainter& painter, const Rect& target, Color tint = palette::white, double fixedBorder = 0);

private:
    struct Images;

    std::string path_;
    std::optional<Rendition> rendition_;
    std::unique_ptr<Images> images_;
};

}  // namespace engine
