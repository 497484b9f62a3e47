#pragma once

#include "engine/PictureWorker.h"

#include <optional>
#include <string_view>

class QImage;

namespace engine {

/// The pixels of a PNG file of eight-bit RGB or RGBA without interlacing, the two kinds that the art is stored in,
/// unpacked in one pass instead of the toolkit's few kilobytes at a time, which makes a backdrop about twice as fast.
/// RGB comes as opaque pixels and RGBA as premultiplied ones, as the engine draws them. Any other kind of file is left
/// to the toolkit: nothing. A damaged file is a null picture. Each step awaits its share of `pace`.
[[nodiscard]] std::optional<QImage> decodePng(std::string_view bytes, Pace pace = {});

}  // namespace engine
