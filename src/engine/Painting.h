#pragma once

// What the engine's own sources share of their dealings with the toolkit.

#include "engine/Color.h"

#include <string_view>

class QColor;
class QFont;
class QImage;
class QPainter;
class QRectF;
class QSize;
class QString;
class QTransform;

namespace engine {

class DisplayObject;
struct Font;

[[nodiscard]] QColor toQt(Color color);
[[nodiscard]] QRectF toQt(const Rect& rect);
[[nodiscard]] QString toQt(std::string_view text);
[[nodiscard]] QTransform toQt(const Transform& transform);
[[nodiscard]] QFont toQt(const Font& font, double magnification);

/// Pixels a point at which to prepare a picture for this painter. It holds still while a tween shrinks or slightly
/// swells the object, so that a picture is prepared once and not for each frame.
[[nodiscard]] double rasterScale(const QPainter& painter);

/// The pixels for an area of `size` points; empty when that is absurdly large.
[[nodiscard]] QSize pixelSize(Size size, double scale);

/// A clear picture of that many pixels, or a null one.
[[nodiscard]] QImage blankImage(Size size, double scale);

/// Draws `image` over `target`. One that was prepared for this size is copied pixel for pixel, sharp and fast; another
/// is stretched, and smoothed unless `smooth` is false or the painter does not smooth, when each pixel is taken from
/// its nearest.
void blit(QPainter& painter, const QImage& image, const Rect& target, bool smooth = true);

/// Draws `area` with the painter's brush and no outline, without smoothing its edges, as `QPainter::drawRect` does.
/// The toolkit hands a fill of more than a few rows to its thread pool in thin slices and waits for them, which costs a
/// frame more than the fill itself; this fills the rows in bands thin enough to be filled in place.
void fillInBands(QPainter& painter, const QRectF& area);

/// What `object` shows within `area` of the stage.
[[nodiscard]] QImage renderImage(const DisplayObject& object, const Rect& area, double density);

/// The same, drawn over `canvas`, a blank image of the area at that density that was made ahead: making one of the
/// whole screen costs a heavy frame several milliseconds.
void renderOnto(QImage& canvas, const DisplayObject& object, const Rect& area, double density);

}  // namespace engine
