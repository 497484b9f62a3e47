#pragma once

#include "engine/Color.h"
#include "engine/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Picture;
class PictureCache;

/// A picture stretched to a size. A relative path names a resource, whose density variant is chosen for the display;
/// a missing one draws nothing and is reported to `Runtime::missingResource`. An absolute path names any other file.
class Image : public Box {
public:
    Image(std::string path, Size size, Point at = {}, Anchor anchor = anchor::Center);
    ~Image() override;

    [[nodiscard]] const std::string& path() const { return path_; }
    void setPath(std::string path);

    /// Multiplies the picture's colours; white leaves them as they are.
    void setTint(Color tint) { change(tint_, tint); }
    [[nodiscard]] Color tint() const { return tint_; }

    /// Stretches only the middle of the picture, so that `inset` points at each edge keep their shape.
    void setFixedBorder(double inset) { change(fixedBorder_, inset); }
    [[nodiscard]] double fixedBorder() const { return fixedBorder_; }

private:
    void paint(QPainter& painter) const override;

    std::string path_;
    std::unique_ptr<Picture> picture_;
    PictureCache& pictures_;  // Outlives every picture on the stage.
    Color tint_ = palette::white;
    double fixedBorder_ = 0;
};

/// The size of a resource in points, or of another file in pixels, from its header. Nothing when it is no picture.
[[nodiscard]] std::optional<Size> pictureSize(const std::string& path);

/// Whether a file that is no resource holds a picture to its end. This decodes it, so check its size first.
[[nodiscard]] bool isWholePicture(const std::string& file);

}  // namespace engine
