#pragma once

#include "engine/Color.h"

#include <memory>
#include <optional>
#include <string>

class QImage;
class QPainter;

namespace engine {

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

    /// Has a large picture made ready on another thread, while the rest of its screen is being built.
    void expect(const std::string& path, Size size);

private:
    struct Entries;

    std::string folder_;
    std::unique_ptr<Entries> entries_;
};

/// One use of a picture. A resource is decoded when first drawn; another file at once, since it may not stay.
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
