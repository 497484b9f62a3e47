#pragma once

#include "engine/Picture.h"
#include "engine/PictureWorker.h"

#include <cstdint>
#include <optional>
#include <string>

class QByteArray;
class QImage;

namespace engine {

/// Making the pixels of a picture: its file read at the workers' pace, then scaled, cut in nine patches or tinted as
/// its rendition asks. None of it touches the engine, so any thread may call it.

/// A picture of the resource folder, named by its path in it; any other is a file of the user's.
[[nodiscard]] bool isResource(const std::string& path);

/// The density of the largest variant of a resource that there is; 0 when there is none.
[[nodiscard]] double finestDensity(const std::string& file);

/// A resource at `rendition`, from the variant of its file that need not be enlarged. Each step awaits the pacer's
/// share, since none can be cut short.
[[nodiscard]] QImage renderResource(const std::string& file, Size natural, const Rendition& rendition, Pace pace);

/// `source`, whose size in points is `naturalSize`, at `rendition`.
[[nodiscard]] QImage prepare(const QImage& source, Size naturalSize, const Rendition& rendition, Pace pace = {});

/// What the picture of `rendition` holds in memory.
[[nodiscard]] std::int64_t bytesOf(const Rendition& rendition);

/// A user's picture, no larger than the largest that is kept.
[[nodiscard]] QImage readPhoto(const std::string& file);

/// The decoder does not fail on such a file: it makes up the rest in grey.
[[nodiscard]] bool isTruncatedJpeg(const QByteArray& bytes);

/// The size of a user's picture, turned as it is shown.
[[nodiscard]] std::optional<Size> sizeFromHeader(const std::string& file);

/// Read from the first chunk of the file, which comes before the toolkit has found its reader among the plug-ins.
[[nodiscard]] std::optional<Size> resourceSize(const std::string& file);

}  // namespace engine
